#include "ui/rejestr.h"
