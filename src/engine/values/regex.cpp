/*
 * Runs ICU regular expressions, which work in UTF-16, over UTF-8 text. The constructor compiles
 * the pattern once and copies of a Regex share the result, while each search or replacement
 * converts its text and makes a matcher of its own. Match and Matches both go through Search,
 * which turns ICU's positions back into byte offsets. Check turns ICU's failures into exceptions.
 */
#include "engine/values/regex.h"

#include "engine/values/utf.h"

#include <unicode/regex.h>

#include <stdexcept>

namespace engine {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string converted;
    return text.toUTF8String(converted);
}

void Check(UErrorCode status) {
    if (U_FAILURE(status))
        throw std::invalid_argument(std::string("Regular expression failed: ") + u_errorName(status));
}

} // namespace

struct Regex::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;

    // The matcher refers to `subject`, which must outlive it.
    std::unique_ptr<icu::RegexMatcher> MatcherFor(const icu::UnicodeString& subject) const {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(subject, status));
        Check(status);
        return matcher;
    }
};

Regex::Regex(std::string_view pattern, Options options) {
    UErrorCode status = U_ZERO_ERROR;
    const uint32_t flags = options == Options::IgnoreCase ? UREGEX_CASE_INSENSITIVE : 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(ToIcu(pattern), flags, status));
    // Checked before m_compiled is set, so a constructed Regex has a compiled pattern behind it.
    Check(status);
    m_compiled = std::move(compiled);
}

std::string Regex::Escape(std::string_view text) {
    // The hyphen and ampersand matter inside ICU's bracketed sets, and # starts a comment in its
    // free-spacing mode.
    constexpr std::string_view Special = "\\^$.|?*+()[]{}-&#";
    std::string escaped;
    for (const char c : text) {
        if (Special.find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::optional<RegexMatch> Regex::Match(std::string_view text) const {
    auto matches = Search(text, 1);
    return matches.empty() ? std::nullopt : std::optional(std::move(matches.front()));
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
    return Search(text, SIZE_MAX);
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
    const icu::UnicodeString subject = ToIcu(text);
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString replaced = m_compiled->MatcherFor(subject)->replaceAll(ToIcu(replacement), status);
    Check(status);
    return FromIcu(replaced);
}

std::vector<RegexMatch> Regex::Search(std::string_view text, size_t limit) const {
    // Kept in a local that outlives the matcher, which reads from it without copying.
    const icu::UnicodeString subject = ToIcu(text);
    const auto matcher = m_compiled->MatcherFor(subject);
    UErrorCode status = U_ZERO_ERROR;
    std::vector<RegexMatch> matches;
    // Both counters only move forward, so finding the offsets walks the text once however many
    // matches there are. In "é😀x", a match on x starts at unit 3 (1 + 2) and byte 6 (2 + 4).
    size_t byte = 0;
    int unit = 0; // the same place, counted in UTF-16
    while (matches.size() < limit && matcher->find(status)) {
        while (unit < matcher->start(status) && byte < text.size())
            unit += U16_LENGTH(NextCodePoint(text, byte));
        RegexMatch& match = matches.emplace_back();
        match.Index = byte;
        for (int group = 0; group <= matcher->groupCount(); ++group)
            match.Groups.push_back(FromIcu(matcher->group(group, status)));
    }
    // An ICU error also makes find return false, so a search that broke off is told apart from one
    // that ran out of matches only here.
    Check(status);
    return matches;
}

} // namespace engine
