#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace recess {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel Level;
    std::string Text;
};

/// A call to something outside the game: analytics, ads, a haptic, a sound, a link.
struct ServiceEvent {
    std::string Service;
    std::string Kind;
    std::string Name;
    std::variant<std::monostate, double, std::string> Value;
    std::map<std::string, std::string> Values;
};

/// What has happened in this run, oldest first. Only the latest entries are kept, so a long run does not grow.
namespace Journal {

const std::deque<LogLine>& Lines();
const std::deque<std::string>& Faults();
const std::deque<ServiceEvent>& Events();

void Record(ServiceEvent event);
/// Also logged as an error.
void RecordFault(std::string text);
void Clear();
/// Hands every log line on as well, for the rest of the process.
void SetSink(std::function<void(const LogLine&)> sink);

}

namespace Log {

void Info(std::string text);
void Warning(std::string text);
void Error(std::string text);

}

}
