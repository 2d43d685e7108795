#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's log: the terminal always, and a file once the application has chosen its folders.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    using Observer = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    // Something that should never happen in a sound game. An unexpected error fails a play script.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(Level level, std::string_view message);

    // Also writes to `path` from now on. False when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    // The lowest level that reaches the terminal; warnings by default.
    static void SetTerminalLevel(Level level);
    // Lets a test see every message. An empty observer removes it.
    static void SetObserver(Observer observer);
};

} // namespace engine
