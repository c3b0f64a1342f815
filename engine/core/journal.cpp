/*
 * Keeps the run's log lines, faults and service events in three capped lists behind one lock. Log
 * functions go through Write, which stores the line and then hands it to the sink; a fault is
 * stored in its own list and logged as an error too.
 */
#include "engine/core/journal.h"

#include <mutex>

namespace recess {
namespace {

constexpr std::size_t kMostEntries = 4000;

/// Lines may come from more than one thread: the renderer is made on one of its own.
struct Pages {
    // Recursive because RecordFault still holds it when Log::Error reaches Write, which locks
    // again on the same thread.
    std::recursive_mutex Lock;
    std::deque<LogLine> Lines;
    std::deque<std::string> Faults;
    std::deque<ServiceEvent> Events;
    std::function<void(const LogLine&)> Sink;
};

Pages& ThePages() {
    static Pages pages;
    return pages;
}

template <class Entry>
const Entry& Append(std::deque<Entry>& entries, Entry entry) {
    // Makes room first, so the 4001st entry pushes out the oldest and the list stays at 4000.
    if (entries.size() == kMostEntries) entries.pop_front();
    return entries.emplace_back(std::move(entry));
}

void Write(LogLevel level, std::string text) {
    const std::scoped_lock lock(ThePages().Lock);
    const LogLine& line = Append(ThePages().Lines, {level, std::move(text)});
    // Called under the lock, so lines reach the sink in stored order and other threads wait for
    // it.
    if (ThePages().Sink) ThePages().Sink(line);
}

}

namespace Journal {

const std::deque<LogLine>& Lines() {
    return ThePages().Lines;
}
const std::deque<std::string>& Faults() {
    return ThePages().Faults;
}
const std::deque<ServiceEvent>& Events() {
    return ThePages().Events;
}

void Record(ServiceEvent event) {
    const std::scoped_lock lock(ThePages().Lock);
    Append(ThePages().Events, std::move(event));
}

void RecordFault(std::string text) {
    const std::scoped_lock lock(ThePages().Lock);
    Log::Error("Engine fault: " + Append(ThePages().Faults, std::move(text)));
}

void Clear() {
    const std::scoped_lock lock(ThePages().Lock);
    // The sink stays in place.
    ThePages().Lines.clear();
    ThePages().Faults.clear();
    ThePages().Events.clear();
}

void SetSink(std::function<void(const LogLine&)> sink) {
    const std::scoped_lock lock(ThePages().Lock);
    ThePages().Sink = std::move(sink);
}

}

namespace Log {

void Info(std::string text) {
    Write(LogLevel::Info, std::move(text));
}
void Warning(std::string text) {
    Write(LogLevel::Warning, std::move(text));
}
void Error(std::string text) {
    Write(LogLevel::Error, std::move(text));
}

}

}
