#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogLevel level;
    std::string message;  // UTF-8
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes to stdout (information) and stderr (warnings and errors).
class ConsoleLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Keeps every line, so a test can assert the exact texts.
class MemoryLogSink final : public LogSink {
public:
    void Write(const LogEntry& entry) override { entries.push_back(entry); }
    std::vector<std::string> Messages() const;
    std::vector<std::string> Messages(LogLevel level) const;
    bool Contains(std::string_view message) const;
    void Clear() { entries.clear(); }

    std::vector<LogEntry> entries;
};

// The engine log. Sinks are set by the driver or a test; lines below minimumLevel are dropped.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    static void ClearSinks();

    static inline LogLevel minimumLevel = LogLevel::Info;
};

}  // namespace engine
