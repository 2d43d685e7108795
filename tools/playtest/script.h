#pragma once

#include "engine/prelude.h"

namespace playtest {

// Ends the script, as failed. Any other exception from a command does too.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// The words of one line, taken from left to right. Each reader fails the script when its word is missing or wrong.
class Words {
public:
    // Spaces part words, except between double quotes or square brackets. A word that begins with # starts a comment.
    explicit Words(std::string_view line);

    bool AtEnd() const { return m_next == m_words.size(); }
    // Empty at the end, and for a quoted word, which is never a keyword.
    std::string_view PeekKeyword() const;
    // Takes the next word if it is this one.
    bool Accept(std::string_view keyword);
    void Require(std::string_view keyword);

    std::string Text();
    int Int();
    float Number();
    Vector2 Pair();    // "3,4"
    double Duration(); // "1.5" or "1.5s", "10m", "2h", "3d", in seconds

    template <class Enum>
    Enum Choice() {
        const std::string name = Text();
        if (const auto value = ParseEnum<Enum>(name, true))
            return *value;
        Fail("\"{}\" is no {}", name, engine::ReadableName(typeid(Enum)));
    }

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    std::vector<Word> m_words;
    size_t m_next = 0;
};

struct Line {
    std::string place; // file and number
    std::string text;
};

// The lines that hold commands, with `include` and `repeat` spelled out. "-" is the standard input.
std::vector<Line> ReadScript(const std::filesystem::path& file);

} // namespace playtest
