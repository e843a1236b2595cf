// Compiles the precompiled header of the Qt-free libraries' suites; nothing else.
