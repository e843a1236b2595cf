#pragma once
#include "ui/glowne.h"
