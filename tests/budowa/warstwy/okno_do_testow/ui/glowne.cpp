#include "tests/pomoc.h"
