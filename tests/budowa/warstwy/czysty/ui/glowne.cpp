#include "ui/glowne.h"
#include "ui/rejestr.h"
#include "core/licz.h"
#include "ui/wygenerowany.h"
