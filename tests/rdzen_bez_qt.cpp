// Must not compile: the core sees the standard library only. A test builds this
// against brenvik_core's usage requirements and expects Qt's header to be missing.
#include "clsKalkulator.h"

#include <QString>
