#include "platform/okno.h"
#include "ui/glowne.h"
