#include "core/licz.h"
#include "platform/okno.h"
