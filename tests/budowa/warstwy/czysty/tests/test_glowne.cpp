#include "ui/glowne.h"
#include "tests/pomoc.h"
#include "test_glowne.moc"
