#pragma once
// Printing a widget on one page at the size it has on a 96-pixels-per-inch screen:
// the printing system asked from a worker thread (systemdruku.h), the print dialog
// (dialogdruku.h), painting and handing over the page (wydruk.h).

#include "platform/bladdruku.h"
#include "platform/dialogdruku.h"
#include "platform/systemdruku.h"
#include "platform/wydruk.h"
