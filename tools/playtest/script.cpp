/*
 * Turns a script file into a flat list of lines, and splits a line into words that commands then
 * take in turn. ReadScript starts ReadInto, which calls itself for an `include` and appends to the
 * same list, so the lines come out in the order they run. The readers of Words share one position,
 * m_next, so they must be called in the order of the words. Failures leave as exceptions.
 */
#include "playtest/script.h"

#include <fstream>

namespace playtest {
namespace {

constexpr int kMaxIncludeDepth = 16;
constexpr std::pair<char, double> kTimeUnits[] = {{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};

// A `repeat` whose `end` has not come yet.
struct OpenRepeat {
    // An index into the output list, not a line number of the file.
    size_t firstLine;
    int count;
};

void ReadInto(std::vector<Line>& lines, const std::filesystem::path& file, int depth) {
    std::ifstream stream(file == "-" ? "/dev/stdin" : file);
    // The script itself has depth 0, so 16 nested includes pass and the 17th fails. This also
    // stops a file that includes itself.
    if (!stream || depth > kMaxIncludeDepth)
        Fail("cannot read {}", file.string());

    std::vector<OpenRepeat> repeats;
    int number = 0;
    for (std::string text; std::getline(stream, text);) {
        const Line line{fmt::format("{}:{}", file.string(), ++number), engine::Trim(text)};
        Words words(line.text);
        if (words.Accept("include")) {
            ReadInto(lines, file.parent_path() / words.Text(), depth + 1);
        } else if (words.Accept("repeat")) {
            repeats.push_back({lines.size(), words.Int()});
        } else if (!repeats.empty() && words.Accept("end")) {
            // Copied because the resize below drops the originals and an insert may move the
            // list's storage. Two lines with a count of 3 become six, and a count of 0 leaves
            // none.
            const std::vector<Line> body(lines.begin() + repeats.back().firstLine, lines.end());
            lines.resize(repeats.back().firstLine);
            for (int round = 0; round < repeats.back().count; ++round)
                lines.insert(lines.end(), body.begin(), body.end());
            repeats.pop_back();
        } else if (!words.AtEnd()) {
            // An `end` outside a repeat also lands here, as an ordinary line.
            lines.push_back(line);
        }
    }
    if (!repeats.empty())
        Fail("{}: a repeat has no end", file.string());
}

} // namespace

Words::Words(std::string_view line) {
    std::optional<Word> word;
    bool inQuotes = false;
    bool escaped = false;
    int brackets = 0;
    for (const char letter : line) {
        // Within quotes, a backslash makes the next letter, a quote mark or a backslash, stand for itself.
        if (escaped) {
            word->text += letter;
            escaped = false;
            continue;
        }
        if (inQuotes && letter == '\\') {
            escaped = true;
            continue;
        }
        // Only at the start of a word, so a#b stays whole.
        if (!word && letter == '#')
            break;
        if (!inQuotes && brackets == 0 && (letter == ' ' || letter == '\t')) {
            if (word)
                m_words.push_back(*std::exchange(word, std::nullopt));
            continue;
        }
        // The word exists before its quote mark is dropped, so "" still gives an empty, quoted
        // word.
        if (!word)
            word = Word{.quoted = letter == '"'};
        if (letter == '"')
            inQuotes = !inQuotes;
        else
            word->text += letter;
        if (!inQuotes)
            brackets += (letter == '[') - (letter == ']');
    }
    if (word)
        m_words.push_back(*word);
}

std::string_view Words::PeekKeyword() const {
    return AtEnd() || m_words[m_next].quoted ? std::string_view() : m_words[m_next].text;
}

bool Words::Accept(std::string_view keyword) {
    if (PeekKeyword() != keyword)
        return false;
    ++m_next;
    return true;
}

void Words::Require(std::string_view keyword) {
    if (!Accept(keyword))
        Fail("expected \"{}\"", keyword);
}

std::string Words::Text() {
    if (AtEnd())
        Fail("the line ends too soon");
    return m_words[m_next++].text;
}

int Words::Int() {
    return engine::ParseInt(Text());
}

float Words::Number() {
    return engine::ParseFloat(Text());
}

Vector2 Words::Pair() {
    const std::string text = Text();
    const std::vector<std::string> halves = engine::Split(text, ',');
    if (halves.size() != 2)
        Fail("\"{}\" is not a pair such as 3,4", text);
    return {engine::ParseFloat(halves[0]), engine::ParseFloat(halves[1])};
}

double Words::Duration() {
    const std::string text = Text();
    // "10m" gives 10 * 60 = 600, and a text without a unit falls through as plain seconds.
    for (const auto& [letter, seconds] : kTimeUnits) {
        if (text.ends_with(letter))
            return engine::ParseDouble(text.substr(0, text.size() - 1)) * seconds;
    }
    return engine::ParseDouble(text);
}

std::vector<Line> ReadScript(const std::filesystem::path& file) {
    std::vector<Line> lines;
    ReadInto(lines, file, 0);
    return lines;
}

} // namespace playtest
