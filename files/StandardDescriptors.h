#pragma once

// The three standard descriptors of a program that was started with one of them closed.
class CStandardDescriptors {
public:
    // Call first in main, before anything opens a file. A standard descriptor closed
    // before the start would go to the next file opened (Qt's own, the history, a
    // settings, exercise or output file), and what is written to the stream into that
    // file. Each closed one is held by /dev/null opened the other way round, so that it
    // stays taken and every use of it fails as that of a closed descriptor does (EBADF).
    // Without /dev/null the program ends with status 1, saying so as the program named.
    static void HoldClosed(const char* program);
};
