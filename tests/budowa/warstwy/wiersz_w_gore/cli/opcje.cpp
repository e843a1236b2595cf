#include "cli/opcje.h"
#include "core/licz.h"
#include "platform/okno.h"
