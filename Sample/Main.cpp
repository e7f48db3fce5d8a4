/*
 * Prepares the standard streams and signals, then leaves everything else to RunCommandLine.
 */
#include <iostream>

#include "Sample/CommandLine.h"

int main(int argc, char** argv) {
    using namespace GravenfoldGames::ZAVT::Sample;
    KeepStandardStreamsTaken();
    LetRefusedWritesFail();
    return static_cast<int>(RunCommandLine({argv + 1, argv + argc}, {std::cout, std::cerr}));
}
