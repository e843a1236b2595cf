// Compiles the window suites' precompiled header; nothing else.
