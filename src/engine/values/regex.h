#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RegexMatch {
    // The whole match, then each group; a group that took no part is empty.
    std::vector<std::string> Groups;
    // Where the match begins, in bytes.
    size_t Index = 0;

    const std::string& Value() const { return Groups.front(); }
};

// A Unicode regular expression in ICU's syntax (\p{P}, \u4e00, look-around) over UTF-8 text.
class Regex {
public:
    enum class Options { None, IgnoreCase };

    // Throws std::invalid_argument for a malformed pattern.
    explicit Regex(std::string_view pattern, Options options = Options::None);

    // A pattern that matches exactly this text.
    static std::string Escape(std::string_view text);

    // These search: the match may lie anywhere in the text.
    bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
    std::optional<RegexMatch> Match(std::string_view text) const;
    std::vector<RegexMatch> Matches(std::string_view text) const;
    // Replaces every match; "$1" in the replacement stands for a group.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    std::vector<RegexMatch> Search(std::string_view text, size_t limit) const;

    struct Compiled;
    std::shared_ptr<const Compiled> m_compiled;
};

} // namespace engine
