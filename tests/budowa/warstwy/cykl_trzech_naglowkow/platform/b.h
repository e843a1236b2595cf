#pragma once
#include "platform/c.h"
