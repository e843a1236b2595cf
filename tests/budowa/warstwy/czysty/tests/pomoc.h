#pragma once
#include "ui/rejestr.h"
