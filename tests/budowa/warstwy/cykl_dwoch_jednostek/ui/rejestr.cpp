#include "ui/rejestr.h"
#include "ui/glowne.h"
