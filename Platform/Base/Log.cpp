#include "Platform/Base/Log.h"

#include <iostream>

namespace GravenfoldGames {

namespace {

void WriteToConsole(LogLevel level, std::string_view message) {
    switch (level) {
        case LogLevel::Info: std::cout << message << '\n'; break;
        case LogLevel::Warning: std::cerr << "warning: " << message << '\n'; break;
        case LogLevel::Error: std::cerr << "error: " << message << '\n'; break;
    }
}

}  // namespace

Log::Log(Sink destination) : sink(destination ? std::move(destination) : WriteToConsole) {}

}  // namespace GravenfoldGames
