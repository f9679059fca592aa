/*
 * Writes tagged lines and key-value pairs to a size-limited log file. startCrashLog opens the
 * logger and then redirects the general log, so that each line is still printed and those above
 * debug level are also passed to crashLog. The logger and the values live in one shared CrashLog,
 * and the public functions hold its mutex while they touch them. The sink does no locking of its
 * own and depends on that.
 */
#include "platform/crash_log.h"

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <map>
#include <mutex>

#include "base/lifetime.h"
#include "base/log.h"

namespace platform {
namespace {

// With the current file and two older ones of 1 MiB each, the log takes about 3 MiB of disk at
// most.
constexpr size_t kFileBytes = 1 << 20;
constexpr size_t kOlderFiles = 2;

// An entry is one line of the file, whatever text from the server it carries: line breaks and the other
// control characters, but for the tab, are written as escapes.
std::string oneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, the bytes of UTF-8 text from 0x80 up are negative and would count
        // as control characters below.
        const auto byte = static_cast<unsigned char>(character);
        if (character == '\n') {
            line += "\\n";
        } else if (character == '\r') {
            line += "\\r";
        } else if ((byte < ' ' && character != '\t') || byte == 0x7f) {
            line += fmt::format("\\x{:02x}", byte);
        } else {
            line += character;
        }
    }
    return line;
}

struct CrashLog {
    std::mutex mutex;
    std::unique_ptr<spdlog::logger> logger;
    std::map<std::string, std::string, std::less<>> values;

    void write(CrashLevel level, std::string_view line) {
        // CrashLevel is the index, so the order here must follow the numbers of that enum.
        constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info,
                                                         spdlog::level::warn, spdlog::level::err};
        // The text is passed as a finished message and not as a format string, so braces in it are
        // kept as they are.
        if (logger) logger->log(kLevels[static_cast<int>(level)], oneLine(line));
    }
};

CrashLog& theLog() {
    return *base::singleton<CrashLog>();
}

std::unique_ptr<spdlog::logger> openLogger(std::string_view applicationId, const std::string& path) {
    spdlog::file_event_handlers events;
    // Runs at the first opening and after each rotation, both while the caller holds the mutex.
    // Locking it here would deadlock, as std::mutex is not recursive.
    events.after_open = [](const std::string&, std::FILE* file) {
        for (const auto& [key, value] : theLog().values)
            fmt::print(file, "{} = {}\n", oneLine(key), oneLine(value));
    };
    auto sink =
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, kOlderFiles, false, events);
    auto logger = std::make_unique<spdlog::logger>(std::string(applicationId), std::move(sink));
    logger->set_level(spdlog::level::debug);
    logger->flush_on(spdlog::level::debug);  // the last lines before a crash matter most
    return logger;
}

void copyToCrashLog(base::LogLevel level, std::string_view text) {
    base::printLogLine(level, text);
    // The cast carries the bare number over, so both enums have to number these levels alike.
    if (level > base::LogLevel::Debug) crashLog("log", text, static_cast<CrashLevel>(level));
}

}  // namespace

void startCrashLog(std::string_view applicationId, const std::string& folder) {
    try {
        // The lock ends with the try block. The warning in the handler may come back through
        // copyToCrashLog, which takes the same mutex.
        const std::lock_guard lock(theLog().mutex);
        theLog().logger = openLogger(applicationId, folder + "/logs/client.log");
    } catch (const spdlog::spdlog_ex& error) {
        base::logWarning(fmt::format("no crash log: {}", error.what()));
        return;
    }
    base::setLogSink(copyToCrashLog);
}

void crashLog(std::string_view tag, std::string_view text, CrashLevel level) {
    const std::lock_guard lock(theLog().mutex);
    theLog().write(level, fmt::format("[{}] {}", tag, text));
}

void setCrashValue(std::string_view key, std::string_view value) {
    const std::lock_guard lock(theLog().mutex);
    // Stored before the line is written, because that write may rotate the file, whose new head
    // should already show this value.
    theLog().values[std::string(key)] = value;
    theLog().write(CrashLevel::Info, fmt::format("{} = {}", key, value));
}

std::string crashValue(std::string_view key) {
    const std::lock_guard lock(theLog().mutex);
    const auto found = theLog().values.find(key);
    // An unknown key and an empty value look the same to the caller.
    return found != theLog().values.end() ? found->second : "";
}

}  // namespace platform
