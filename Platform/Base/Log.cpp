/*
 * Supplies the default sink, so that a Log built with an empty function still has one to call.
 */
#include "Platform/Base/Log.h"

#include <iostream>

namespace GravenfoldGames {

Log::Sink Log::StreamSink(std::ostream& out, std::ostream& err) {
    // The streams are captured by reference and must outlive the sink.
    return [&out, &err](LogLevel level, std::string_view message) {
        switch (level) {
            case LogLevel::Info: out << message << '\n'; break;
            case LogLevel::Warning: err << "warning: " << message << '\n'; break;
            case LogLevel::Error: err << "error: " << message << '\n'; break;
        }
    };
}

Log::Log(Sink destination) : sink(destination ? std::move(destination) : StreamSink(std::cout, std::cerr)) {}

}  // namespace GravenfoldGames
