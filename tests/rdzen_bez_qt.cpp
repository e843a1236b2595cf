// Compiles only while the core sees the standard library alone. A test builds this
// with brenvik_core's include path and usage requirements.
#include "core/clsKalkulator.h"
#include "core/liczby.h"
#include "core/profil.h"
#include "core/wyniki.h"

// The check below means something only if __has_include finds what is there.
#if !__has_include(<string>) || !__has_include("core/clsKalkulator.h")
#error "__has_include does not find headers that are on the include path"
#endif

#if __has_include(<QString>) || __has_include(<QtCore/QString>) || __has_include(<QtGlobal>) \
    || __has_include(<QtCore/qglobal.h>)
#error "a Qt header is reachable from the core"
#endif
