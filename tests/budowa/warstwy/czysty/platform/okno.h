#pragma once
#include "core/licz.h"
