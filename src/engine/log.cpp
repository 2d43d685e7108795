/*
 * Sends log lines to the terminal, to files once opened, and to one optional observer. A thread
 * that has set a list through KeepLogOnThisThread bypasses all of these: its lines go into that
 * list until it sets null.
 */
#include "engine/log.h"

#include "engine/log_keeping.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine {
namespace {

// A file that would outgrow this is renamed and a new one begun, with two old ones kept: about 6
// MB in all.
constexpr size_t kLogFileBytes = 2 * 1024 * 1024;
constexpr size_t kOldLogFiles = 2;

struct Output {
    Output() {
        terminal->set_level(spdlog::level::warn);
        terminal->set_pattern("%^%l%$: %v");
        logger.set_level(spdlog::level::debug);
        // Every line reaches the file as it is written: a game killed or crashed keeps what led up to it.
        logger.flush_on(spdlog::level::info);
    }

    // Declared before the logger, whose initializer uses it. The _st sinks take no lock, so only
    // one thread at a time may write through them.
    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    spdlog::logger logger{"game", terminal};
    Log::Observer observer;
};

// Never destroyed, so that destructors running at exit can still log.
Output& TheOutput() {
    static auto& output = *new Output;
    return output;
}

spdlog::level::level_enum ToSpdlog(Log::Level level) {
    // Indexed by the value of Log::Level, so the order must match that enum's.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

// Not owned: the list must outlive its use here, until the thread sets another or null.
thread_local std::vector<LogLine>* keptLines = nullptr;

} // namespace

void Log::Write(Level level, std::string_view message) {
    if (keptLines) {
        keptLines->emplace_back(level, std::string(message));
        return;
    }
    Output& output = TheOutput();
    output.logger.log(ToSpdlog(level), message);
    if (output.observer)
        output.observer(level, message);
}

bool Log::OpenFile(const std::string& path) {
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kLogFileBytes, kOldLogFiles);
        file->set_level(spdlog::level::info);
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        // Adds a sink beside those already there, so a second call writes to both files.
        TheOutput().logger.sinks().push_back(std::move(file));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::SetTerminalLevel(Level level) {
    TheOutput().terminal->set_level(ToSpdlog(level));
}

void Log::SetObserver(Observer observer) {
    TheOutput().observer = std::move(observer);
}

void KeepLogOnThisThread(std::vector<LogLine>* lines) {
    keptLines = lines;
}

} // namespace engine
