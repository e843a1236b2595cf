// Compiles the precompiled header of the Qt Widgets headers; nothing else.
