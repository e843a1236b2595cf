#include "core/licz.h"
