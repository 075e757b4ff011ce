/*
 * Sends each log entry to the registered sinks, with one mutex guarding both the list and the
 * writes. Entries therefore reach the sinks one at a time. A sink must not log or change the sink
 * list from inside its Write, because std::mutex isn't recursive.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
// Function-local statics are built on first use, so logging works even during static
// initialisation elsewhere.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::shared_ptr<LogSink>>& Sinks() {
    static std::vector<std::shared_ptr<LogSink>> sinks;
    return sinks;
}
}  // namespace

void ConsoleLogSink::Write(const LogEntry& entry) {
    // Indexed by the level's numeric value, so the order must follow LogLevel.
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    FILE* out = entry.level == LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "%s%s\n", kPrefix[static_cast<int>(entry.level)], entry.message.c_str());
    // Flushed at once because std::abort, which follows a failed assertion, need not flush
    // buffers.
    std::fflush(out);
}

std::vector<std::string> MemoryLogSink::Messages() const {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.message);
    return out;
}

std::vector<std::string> MemoryLogSink::Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : entries)
        if (e.level == level) out.push_back(e.message);
    return out;
}

bool MemoryLogSink::Contains(std::string_view message) const {
    // Compares whole messages, not substrings.
    return std::any_of(entries.begin(), entries.end(),
                       [&](const LogEntry& e) { return e.message == message; });
}

void Log::Write(LogLevel level, std::string_view message) {
    if (level < minimumLevel) return;
    LogEntry entry{level, std::string(message)};
    std::lock_guard lock(SinkMutex());
    for (auto& sink : Sinks()) sink->Write(entry);
}

void Log::AddSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard lock(SinkMutex());
    Sinks().push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    std::lock_guard lock(SinkMutex());
    auto& s = Sinks();
    // Removes every entry for this sink if it was added twice, and does nothing if it is absent.
    s.erase(std::remove(s.begin(), s.end(), sink), s.end());
}

void Log::ClearSinks() {
    std::lock_guard lock(SinkMutex());
    Sinks().clear();
}

}  // namespace engine
