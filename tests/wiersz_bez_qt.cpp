// Compiles only while the command line's layer sees the core and the C library alone. A
// test builds this with brenvik_cli's include path and usage requirements.
#include "cli/deskryptory.h"
#include "cli/opcje.h"
#include "cli/polecenia.h"
#include "cli/strumien.h"

// The check below means something only if __has_include finds what is there.
#if !__has_include(<string>) || !__has_include("cli/opcje.h") || !__has_include(<unistd.h>)
#error "__has_include does not find headers that are on the include path"
#endif

#if __has_include(<QString>) || __has_include(<QtCore/QString>) || __has_include(<QtGlobal>) \
    || __has_include(<QtCore/qglobal.h>)
#error "a Qt header is reachable from the command line's layer"
#endif
