// The developer's log, and the reports of faulty resources that tests turn into failures. Thread-safe.
#pragma once

#include <functional>
#include <string_view>

namespace base {

enum class LogLevel { Debug, Info, Warning, Error };

void log(LogLevel level, std::string_view text);
void logDebug(std::string_view text);
void logInfo(std::string_view text);
void logWarning(std::string_view text);
void logError(std::string_view text);

// The default sink: prints warnings and errors to standard error.
void printLogLine(LogLevel level, std::string_view text);
// Takes the place of the default sink; an empty function brings that back.
void setLogSink(std::function<void(LogLevel, std::string_view)> sink);

enum class Problem { MissingFile, BadFile, MissingWidget, MissingString, BadFormat };

// Logs a fault in the resources as a warning. The program carries on without the resource.
void reportProblem(Problem problem, std::string_view what);
void setProblemObserver(std::function<void(Problem, std::string_view)> observer);

}  // namespace base
