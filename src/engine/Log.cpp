/*
 * Each line goes through Write to one shared sink, or to stderr while that sink is empty.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {

namespace {
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

void Write(LogLevel level, std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", int(line.size()), line.data());
}
}  // namespace

void Log::Info(std::string_view line) { Write(LogLevel::Info, line); }
void Log::Error(std::string_view line) { Write(LogLevel::Error, line); }
void Log::SetSink(Sink sink) { CurrentSink() = std::move(sink); }

LogCapture::LogCapture() {
    Log::SetSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) ++errors;
        text.append(line);
        text.push_back('\n');
    });
}

// The sink holds a pointer to this object, so it must be removed before the object goes.
LogCapture::~LogCapture() { Log::SetSink({}); }

}  // namespace engine
