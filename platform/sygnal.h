#pragma once

#include <functional>

namespace platforma {

// The system's default beep, for a refused key.
void Sygnal();

// While set, a beep calls this instead of sounding (tests count beeps this way).
void UstawSluchaczaSygnalu(std::function<void()> sluchacz);

}   // namespace platforma
