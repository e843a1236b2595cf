#pragma once
#include "platform/okno.h"
