// Reading and writing the text of CustomJSONObject.

#include "core/formats/custom_json.h"
#include "engine/values/encoding.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/utf.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace {

// The outermost value has depth 0. The reader refuses a value at depth 129 and the two writers
// stop at depth 130, so whatever the reader builds can be written again.
constexpr int kMaxDepth = 128;
// How many characters of the failing line an error message quotes on either side of the failure.
constexpr size_t kSnippetReach = 10;
// The characters that are written with a backslash, and the letters that stand for them.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
// Paired with kEscaped by index, in both directions: a line feed is at index 4 there and 'n' is at
// index 4 here. A change to one string needs the same change in the other.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

// Walks a node depth first and appends its text to one shared buffer. The two Write overloads, for
// a node and for a member, let WriteEntries serve arrays and objects alike.
class Serializer {
public:
    explicit Serializer(bool toUnicodeString) : m_toUnicodeString(toUnicodeString) {}

    std::string builder;

    void Write(const CustomJSONObject& node, int depth) {
        // Nodes are handles that share values, so a list can be put inside itself; this bound ends
        // such a walk before the stack runs out.
        if (depth > kMaxDepth + 1)
            throw std::invalid_argument("JSON is nested too deeply, or holds itself");
        // The last branch is the Map, whose slots are private; its members are therefore taken
        // from node.Dict() and not from the visited value.
        std::visit(
            [&]<class T>(const T& value) {
                if constexpr (std::is_same_v<T, std::monostate>)
                    builder += "null";
                else if constexpr (std::is_same_v<T, bool>)
                    builder += value ? "true" : "false";
                else if constexpr (std::is_same_v<T, int64_t>)
                    builder += std::to_string(value);
                else if constexpr (std::is_floating_point_v<T>)
                    builder += engine::FloatText(value);
                else if constexpr (std::is_same_v<T, std::string>)
                    WriteString(value);
                else if constexpr (std::is_same_v<T, CustomJSONObject::Items>)
                    WriteEntries(value, "[]", depth);
                else
                    WriteEntries(node.Dict(), "{}", depth);
            },
            node.O());
    }

private:
    // The depth is passed on unchanged, because WriteEntries has already added the level.
    void Write(const CustomJSONObject::Member& member, int depth) {
        WriteString(member.first);
        builder += ':';
        Write(member.second, depth);
    }

    template <class Entries>
    void WriteEntries(const Entries& entries, std::string_view brackets, int depth) {
        builder += brackets[0];
        const char* separator = "";
        for (const auto& entry : entries) {
            // The exchange yields the empty text for the first entry and a comma from then on, so
            // [1,2] gets no leading or trailing comma.
            builder += std::exchange(separator, ",");
            Write(entry, depth + 1);
        }
        builder += brackets[1];
    }

    void WriteString(std::string_view text) {
        builder += '"';
        for (const char32_t c : engine::ToUtf32(text)) {
            // The range test must come before the cast: cut down to a char, U+0122 would become
            // 0x22 and be taken for a quote.
            const size_t special = c < 128 ? kEscaped.find(static_cast<char>(c)) : std::string_view::npos;
            if (special != std::string_view::npos) {
                builder += {'\\', kEscapeLetters[special]};
            } else if (m_toUnicodeString && (c < ' ' || c > '~')) {
                for (const char16_t unit : engine::ToUtf16(engine::ToUtf8(std::u32string(1, c))))
                    builder += fmt::format("\\u{:04x}", static_cast<int>(unit));
            } else {
                engine::AppendUtf8(builder, c);
            }
        }
        builder += '"';
    }

    bool m_toUnicodeString;
};

// Follows the same branches and depth limit as Serializer::Write, so a change to how one kind of
// value is written has to be made in both.
engine::Json JsonOf(const CustomJSONObject& node, int depth) {
    if (depth > kMaxDepth + 1)
        throw std::invalid_argument("JSON is nested too deeply, or holds itself");
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return engine::Json();
            } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int64_t>) {
                return engine::Json(value);
            } else if constexpr (std::is_floating_point_v<T>) {
                return engine::Json::Parse(engine::FloatText(value));
            } else if constexpr (std::is_same_v<T, std::string>) {
                return engine::Json(engine::RepairUtf8(value));
            } else if constexpr (std::is_same_v<T, CustomJSONObject::Items>) {
                engine::Json items = engine::Json::Array();
                for (const CustomJSONObject& item : value)
                    items.Add(JsonOf(item, depth + 1));
                return items;
            } else {
                engine::Json members = engine::Json::Object();
                for (const auto& [key, member] : node.Dict())
                    members.Set(engine::RepairUtf8(key), JsonOf(member, depth + 1));
                return members;
            }
        },
        node.O());
}

} // namespace

CustomJSONObject CustomJSON::Deserialize(std::string_view jsonString, bool omitError) {
    // Empty text gets its own message, as there is no position to report. With `omitError` it goes
    // on to the parser, which finds no token and gives a missing node.
    if (jsonString.empty() && !omitError)
        throw std::invalid_argument("Invalid JSON: json string is null or empty.");
    return Parser::Parse(jsonString, omitError);
}

engine::Json CustomJSON::ToJson(const CustomJSONObject& obj) {
    return JsonOf(obj, 0);
}

std::string CustomJSON::Serialize(const CustomJSONObject& obj, bool toUnicodeString) {
    Serializer serializer(toUnicodeString);
    serializer.Write(obj, 0);
    // A member is not moved implicitly on return, so without std::move the whole text would be
    // copied.
    return std::move(serializer.builder);
}

CustomJSONObject CustomJSON::Parser::Parse(std::string_view jsonString, bool omitError) {
    Parser parser(jsonString, omitError);
    return parser.ParseValue(parser.NextToken(), 0);
}

// Commas, closing brackets and words are consumed here; every other token is left for its reader.
CustomJSON::Parser::Token CustomJSON::Parser::NextToken() {
    // At the end of the text the search gives npos, which is clamped to the size; later substr
    // calls need a position no greater than that.
    m_position = std::min(m_text.find_first_not_of(" \t\n\r", m_position), m_text.size());
    const char next = m_position < m_text.size() ? m_text[m_position] : '\0';
    if (next == '-' || next == '.' || (next >= '0' && next <= '9'))
        return Token::Number;
    switch (next) {
    case '"': return Token::String;
    case '#':
    case '/': return Token::Comments;
    case ':': return Token::Colon;
    case '[': return Token::SquaredOpen;
    case '{': return Token::CurlyOpen;
    case ',': ++m_position; return Token::Comma;
    case ']': ++m_position; return Token::SquaredClose;
    case '}': ++m_position; return Token::CurlyClose;
    default: break;
    }

    // The cases above deal with every character that ends a word, so the word is empty only at the
    // end of the text. That too counts as malformed, which is how an unclosed object or array is
    // noticed.
    const std::string_view word = NextWord();
    if (word == "true")
        return Token::True;
    if (word == "false")
        return Token::False;
    if (word == "null")
        return Token::Null;
    ReportMalformed();
    return Token::None;
}

// Leaves the ending character unread: from "12,5" it takes "12" and stays at the comma. Comment
// marks do not end a word, so "true#x" is one word and not the value true.
std::string_view CustomJSON::Parser::NextWord() {
    const size_t start = m_position;
    m_position = std::min(m_text.find_first_of(" \t\n\r{}[],:\"", start), m_text.size());
    return m_text.substr(start, m_position - start);
}

void CustomJSON::Parser::SkipComment() {
    m_position = std::min(m_text.find_first_of("\n\r", m_position), m_text.size());
}

// The caller has already read `token`. For an object, array, string or number the position is
// still at its first character, where the matching reader expects it.
CustomJSONObject CustomJSON::Parser::ParseValue(Token token, int depth) {
    if (depth > kMaxDepth)
        Fail();
    // A loop, because several comment lines may follow one another before the value.
    for (; token == Token::Comments; token = NextToken())
        SkipComment();
    switch (token) {
    case Token::CurlyOpen: return ParseObject(depth);
    case Token::SquaredOpen: return ParseArray(depth);
    case Token::String: return ParseString();
    case Token::Number: return ParseNumber();
    case Token::True: return true;
    case Token::False: return false;
    default: return nullptr;
    }
}

CustomJSONObject CustomJSON::Parser::ParseObject(int depth) {
    ++m_position;
    CustomJSONObject object = CustomJSONObject::CreateDict();
    while (true) {
        switch (NextToken()) {
        case Token::None: return nullptr;
        case Token::CurlyClose: return object;
        case Token::Comma: continue;
        case Token::Comments: SkipComment(); continue;
        default: break;
        }
        const std::string key = ParseString();
        // The colon must be the next token; even a comment between key and colon counts as
        // malformed. NextToken leaves the colon unread, hence the step below.
        if (NextToken() != Token::Colon) {
            ReportMalformed();
            return nullptr;
        }
        ++m_position;
        object.Set(key, ParseValue(NextToken(), depth + 1));
    }
}

CustomJSONObject CustomJSON::Parser::ParseArray(int depth) {
    ++m_position;
    CustomJSONObject array = CustomJSONObject::CreateList();
    while (true) {
        // Commas are passed over and not required: [1,,2] and [1 2] both give two items. A null is
        // an item of its own.
        switch (const Token token = NextToken()) {
        case Token::None: return nullptr;
        case Token::Colon: ReportMalformed(); return nullptr;
        case Token::SquaredClose: return array;
        case Token::Comma: break;
        case Token::Comments: SkipComment(); break;
        default: array.Add(ParseValue(token, depth + 1));
        }
    }
}

CustomJSONObject CustomJSON::Parser::ParseNumber() {
    const std::string_view word = NextWord();
    // The point alone decides the type: "2.0" becomes a double and "2" an int64_t. A word with a
    // point that cannot be read is not tried as an integer but goes on to Fail.
    if (word.find('.') != std::string_view::npos) {
        if (const auto real = engine::TryParseDouble(word))
            return *real;
    } else if (const auto integer = engine::TryParseLong(word)) {
        return *integer;
    }
    Fail();
}

// Expects the position at the opening quote and leaves it after the closing one. If the text ends
// first, what was gathered so far is returned.
std::string CustomJSON::Parser::ParseString() {
    m_position = std::min(m_position + 1, m_text.size());
    std::string text;
    while (m_position < m_text.size()) {
        if (m_text.substr(m_position).starts_with("\\u")) {
            text += ParseUnicodeEscapes();
            continue;
        }
        const char c = m_text[m_position++];
        if (c == '"')
            break;
        if (c != '\\') {
            text += c;
        } else if (m_position < m_text.size()) {
            const char letter = m_text[m_position];
            // Steps over the whole character, which may be several bytes long. An escape that is
            // not known, such as \q, is dropped together with its character.
            engine::NextCodePoint(m_text, m_position);
            // The slash stands apart from the table because it may be read escaped but is never
            // written so.
            if (letter == '/')
                text += letter;
            else if (const size_t special = kEscapeLetters.find(letter); special != std::string_view::npos)
                text += kEscaped[special];
        }
    }
    return text;
}

// Reads a whole run of escapes, so that the halves of a surrogate pair meet.
std::string CustomJSON::Parser::ParseUnicodeEscapes() {
    std::u16string units;
    for (; m_text.substr(m_position).starts_with("\\u"); m_position += 6) {
        // Four digits make two bytes, high byte first: "00e9" gives 0x00 and 0xe9, which join to
        // 0x00e9. Fewer digits at the end of the text fail the size test.
        const auto bytes = engine::FromHex(m_text.substr(m_position + 2, 4));
        if (!bytes || bytes->size() != 2)
            Fail();
        units += static_cast<char16_t>((*bytes)[0] << 8 | (*bytes)[1]);
    }
    return engine::ToUtf8(units);
}

// Returns only with `omitError`, so a caller must go on to give a missing node itself. Errors that
// ignore the flag call Fail directly.
void CustomJSON::Parser::ReportMalformed() const {
    if (!m_omitError)
        Fail();
}

void CustomJSON::Parser::Fail() const {
    int line = 1;
    size_t lastBreak = 0;
    for (size_t i = 0; i < m_position; ++i) {
        if (m_text[i] != '\r' && m_text[i] != '\n')
            continue;
        // A CR LF pair counts as one line: the CR has raised the number, and the LF only moves
        // lastBreak.
        const bool endsCrLf = m_text[i] == '\n' && i > 0 && m_text[i - 1] == '\r';
        line += endsCrLf ? 0 : 1;
        lastBreak = i;
    }
    const size_t column = m_position - lastBreak;
    const size_t end = std::min({m_text.find_first_of("\r\n", m_position), m_position + kSnippetReach, m_text.size()});
    // With a line break at 20 and a failure at 35, the column is 15 and the quote starts at 25;
    // with a failure at 24 it starts at 21, just after the break. The clamp to `end` keeps the
    // length from going below zero.
    const size_t start = std::min(lastBreak + (column > kSnippetReach ? column - kSnippetReach : 1), end);
    throw std::invalid_argument(
        fmt::format("Invalid JSON: ({}:{}) {}", line, column, m_text.substr(start, end - start)));
}
