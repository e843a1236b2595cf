// Starts a program and reports how long it took until its first top-level window was
// mapped, as the X server saw it, and the program's peak resident memory by then.
//
//     bench_mapa PROGRAM [ARG...]     prints "milliseconds kilobytes"
//
// The window is seen from outside: the root window's substructure events carry the
// MapNotify of every top-level window (or of the frame the window manager puts around
// it), with no polling in between.
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long SzczytPamieci(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string wiersz; std::getline(status, wiersz);)
        if (wiersz.rfind("VmHWM:", 0) == 0)
            return std::strtol(wiersz.c_str() + 6, nullptr, 10);
    return -1;
}

void Zakoncz(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}   // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARG...]\n", argv[0]);
        return 2;
    }
    int numerEkranu = 0;
    xcb_connection_t* x = xcb_connect(nullptr, &numerEkranu);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "%s: cannot connect to the X server\n", argv[0]);
        return 1;
    }
    xcb_screen_iterator_t ekrany = xcb_setup_roots_iterator(xcb_get_setup(x));
    for (int i = 0; i < numerEkranu; ++i)
        xcb_screen_next(&ekrany);
    const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Checked, so the selection is in force before the program starts.
    xcb_generic_error_t* blad = xcb_request_check(
        x, xcb_change_window_attributes_checked(x, ekrany.data->root, XCB_CW_EVENT_MASK, &maska));
    if (blad) {
        std::fprintf(stderr, "%s: cannot watch the root window\n", argv[0]);
        return 1;
    }

    const auto poczatek = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }

    // Waits on the connection in short slices, so a program that dies or hangs before
    // its window appears ends the measurement instead of leaving it waiting.
    pollfd polaczenie{xcb_get_file_descriptor(x), POLLIN, 0};
    while (std::chrono::steady_clock::now() - poczatek < std::chrono::seconds(20)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: %s ended before showing a window\n", argv[0], argv[1]);
            return 1;
        }
        poll(&polaczenie, 1, 100);
        while (xcb_generic_event_t* zdarzenie = xcb_poll_for_event(x)) {
            const bool zmapowane = (zdarzenie->response_type & 0x7f) == XCB_MAP_NOTIFY
                && !reinterpret_cast<xcb_map_notify_event_t*>(zdarzenie)->override_redirect;
            std::free(zdarzenie);
            if (!zmapowane)
                continue;
            const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now()
                                                                      - poczatek)
                                .count();
            // Whatever the program does right after its window appears (the first
            // paint) belongs to its start.
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            const long kb = SzczytPamieci(pid);
            Zakoncz(pid);
            std::printf("%.1f %ld\n", ms, kb);
            return 0;
        }
        if (xcb_connection_has_error(x))
            break;
    }
    Zakoncz(pid);
    std::fprintf(stderr, "%s: no window of %s was mapped\n", argv[0], argv[1]);
    return 1;
}
