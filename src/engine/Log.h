#pragma once
// The platform log: error and information lines. Tests can capture them.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    static void Info(std::string_view line);
    static void Error(std::string_view line);

    // Replaces the sink (stderr by default); an empty function restores it.
    using Sink = std::function<void(LogLevel, std::string_view)>;
    static void SetSink(Sink sink);
};

// Collects every line written while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int ErrorCount() const { return errors; }
    const std::string& Text() const { return text; }  // every line, each ending in '\n'
    bool Contains(std::string_view part) const { return text.find(part) != std::string::npos; }
    void Clear() { text.clear(); errors = 0; }

private:
    std::string text;
    int errors = 0;
};

}  // namespace engine
