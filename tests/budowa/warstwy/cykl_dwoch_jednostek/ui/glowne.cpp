#include "ui/glowne.h"
#include "ui/rejestr.h"
