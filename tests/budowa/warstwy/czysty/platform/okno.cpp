#include "platform/okno.h"
