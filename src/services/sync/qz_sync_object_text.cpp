// The text form of a sync tree: compact JSON in pure ASCII, whose numbers are all 32 bits wide.

#include "engine/values/numbers.h"
#include "engine/values/utf.h"
#include "services/sync/qz_sync_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

namespace {

// Characters with a short escape, and the letter that stands for each.
constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
// Matches kEscaped position by position: the newline and "n" are both at index 4. Writer and
// reader each look up one string and index the other, so the two must grow together.
constexpr std::string_view kEscapeLetters = "\"\\bfnrt";

constexpr std::string_view kWhitespace = " \t\n\r\f\v";
constexpr std::string_view kWordEnds = " \t\n\r\f\v{}[],:\"";

// Deeper text counts as malformed, so that no stored text can exhaust the stack.
constexpr int kMaxDepth = 128;

// Visits the variant of a SyncValue with one overload per kind and appends to a string that the
// caller owns. Nested values go into that same string, so a subtree needs none of its own.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : text(out) {}

    std::string& text;

    void operator()(std::monostate) { text += "null"; }
    void operator()(bool value) { text += value ? "true" : "false"; }
    void operator()(int value) { text += std::to_string(value); }
    void operator()(const SyncValue::Tree& tree) { (*this)(*tree); }

    // JSON has no word for infinity or NaN, and one stray word would cost the whole record: they go as strings.
    void operator()(float value) {
        if (std::isfinite(value)) {
            text += engine::RoundTripText(value);
        } else {
            (*this)(engine::RoundTripText(value));
        }
    }

    void operator()(const std::string& value) {
        text += '"';
        // Nearly every key and text is plain ASCII, which stands as it is.
        if (std::ranges::all_of(value, [](char c) { return c >= 32 && c < 127 && c != '"' && c != '\\'; })) {
            text += value;
            text += '"';
            return;
        }
        for (const char16_t unit : engine::ToUtf16(value)) {
            // The range test must come before the cast. Cut down to a char, unit 0x0122 would
            // become 0x22 and pass for a quotation mark.
            const std::size_t escape = unit < 127 ? kEscaped.find(static_cast<char>(unit)) : kEscaped.npos;
            if (escape != kEscaped.npos) {
                text += {'\\', kEscapeLetters[escape]};
            } else if (unit >= 32 && unit < 127) {
                text += static_cast<char>(unit);
            } else {
                text += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
            }
        }
        text += '"';
    }

    void operator()(const SyncValue::List& list) {
        text += '[';
        const char* separator = "";
        for (const SyncValue& element : *list) {
            text += std::exchange(separator, ",");
            std::visit(*this, element.data);
        }
        text += ']';
    }

    void operator()(const QzSyncObject& tree) {
        text += '{';
        const char* separator = "";
        for (const auto& [key, value] : tree.Entries()) {
            text += std::exchange(separator, ",");
            (*this)(key);
            text += ':';
            std::visit(*this, value.data);
        }
        text += '}';
    }
};

// Thrown at any depth of TextReader and caught in ReadFromJson, which turns it into false.
struct MalformedText {};

// A recursive-descent reader. m_rest is the unread part of the caller's text, and each step cuts
// what it has read off the front; the text itself must outlive the reader.
class TextReader {
public:
    explicit TextReader(std::string_view text) : m_rest(text) {}

    QzSyncObject ReadTree(int depth) {
        QzSyncObject tree;
        ReadElements('{', '}', [&] {
            std::string key = ReadString();
            Expect(':');
            tree.SetValue(std::move(key), ReadValue(depth + 1));
        });
        return tree;
    }

private:
    // Shared by objects and lists. Since each round starts by testing for the closing mark, "[1,]"
    // reads as one element, while "[1 2]" fails for want of a comma.
    template <class ReadElement>
    void ReadElements(char open, char close, ReadElement readElement) {
        Expect(open);
        while (!Accept(close)) {
            readElement();
            if (Peek() != close) {
                Expect(',');
            }
        }
    }

    SyncValue ReadValue(int depth) {
        // The outermost tree is depth 0 and its values are depth 1; a value at 128 is still read
        // and one at 129 is refused.
        if (depth > kMaxDepth) {
            throw MalformedText();
        }
        switch (Peek()) {
        case '{': return ReadTree(depth);
        case '[': return ReadList(depth);
        case '"': return ReadString();
        default: return ReadWord();
        }
    }

    std::vector<SyncValue> ReadList(int depth) {
        std::vector<SyncValue> list;
        ReadElements('[', ']', [&] { list.push_back(ReadValue(depth + 1)); });
        return list;
    }

    SyncValue ReadWord() {
        // At the end of the text the search gives npos, which the minimum turns into all that is
        // left.
        const std::string_view word = Take(std::min(m_rest.find_first_of(kWordEnds), m_rest.size()));
        if (word.empty()) {
            throw MalformedText();
        }
        if (word == "null") {
            return {};
        }
        // Must come before the float test, because both words contain an "e".
        if (word == "true" || word == "false") {
            return word == "true";
        }
        // Only floats have a point or an exponent; a float's shortest text may have the one without the other (1E-05).
        if (word.find_first_of(".eE") != word.npos) {
            return engine::TryParseFloat(word).value_or(0.0f);
        }
        // A word that is no number reads as 0 and does not fail the whole text.
        return engine::TryParseInt(word).value_or(0);
    }

    std::string ReadString() {
        Expect('"');
        std::string value;
        while (true) {
            if (m_rest.starts_with("\\u")) {
                value += ReadCodeUnits();
                continue;
            }
            const char next = Take(1).front();
            if (next == '"') {
                return value;
            }
            value += next == '\\' ? Unescape(Take(1).front()) : next;
        }
    }

    // A whole run of \u escapes, since a character may take two of them.
    std::string ReadCodeUnits() {
        std::u16string units;
        while (m_rest.starts_with("\\u")) {
            const std::string_view digits = m_rest.substr(2, 4);
            std::uint16_t unit = 0;
            const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
            if (end - digits.data() != 4) {
                // Not a MalformedText, so it passes through ReadFromJson to the caller.
                throw std::invalid_argument("A \\u escape needs four hexadecimal digits");
            }
            units += static_cast<char16_t>(unit);
            Take(6);
        }
        return engine::ToUtf8(units);
    }

    // An unlisted letter stands for itself, so \/ gives a slash.
    static char Unescape(char letter) {
        const std::size_t escape = kEscapeLetters.find(letter);
        return escape == kEscapeLetters.npos ? letter : kEscaped[escape];
    }

    // Also the bounds check for the other methods: npos from a failed search exceeds the size and
    // throws.
    std::string_view Take(std::size_t count) {
        if (count > m_rest.size()) {
            throw MalformedText();
        }
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    // Skips whitespace for good, then shows the next character without taking it. With nothing but
    // whitespace left Take throws, so front never meets an empty view.
    char Peek() {
        Take(m_rest.find_first_not_of(kWhitespace));
        return m_rest.front();
    }

    bool Accept(char token) {
        if (Peek() != token) {
            return false;
        }
        Take(1);
        return true;
    }

    void Expect(char token) {
        if (!Accept(token)) {
            throw MalformedText();
        }
    }

    std::string_view m_rest;
};

} // namespace

// A string comes without quotes here, but a string or bool inside a tree or list takes its JSON
// form, such as true for True.
std::string SyncValue::ToString() const {
    if (const auto* text = std::get_if<std::string>(&data)) {
        return *text;
    }
    if (const auto* flag = std::get_if<bool>(&data)) {
        return *flag ? "True" : "False";
    }
    if (const auto* real = std::get_if<float>(&data)) {
        return engine::RoundTripText(*real);
    }
    std::string text;
    if (!IsNull()) {
        std::visit(TextWriter(text), data);
    }
    return text;
}

std::string QzSyncObject::WriteToJson() const {
    std::string text;
    TextWriter{text}(*this);
    return text;
}

// --- Writing as the entries come ---

struct TreeTextWriter::Frame {
    // Where this object's hashes start in m_keys; they run to its end while the object is the
    // innermost.
    std::size_t firstKey;
    bool empty = true;
    // An open-addressed set of the object's key hashes, once it has too many keys to look through.
    std::vector<std::uint64_t> table;
};

namespace {

constexpr std::size_t kSearchedUpTo = 32;

// Zero marks a free slot of a table.
std::uint64_t KeyHash(std::string_view key) {
    // Hash 0 becomes 1, so at worst two different keys count as a repeat, which costs a rebuild
    // but no data.
    const std::uint64_t hash = std::hash<std::string_view>{}(key);
    return hash == 0 ? 1 : hash;
}

// Puts `hash` into the table, unless it is there already.
bool InsertHash(std::vector<std::uint64_t>& table, std::uint64_t hash) {
    // The mask needs a size that is a power of two. Probing ends because Note leaves free slots.
    const std::size_t mask = table.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        if (table[slot] == hash) {
            return false;
        }
        if (table[slot] == 0) {
            table[slot] = hash;
            return true;
        }
    }
}

} // namespace

TreeTextWriter::TreeTextWriter() = default;
TreeTextWriter::~TreeTextWriter() = default;

void TreeTextWriter::BeginObject() {
    m_text += '{';
    m_frames.push_back({m_keys.size()});
}

void TreeTextWriter::Key(const std::string& key) {
    Frame& frame = m_frames.back();
    if (!std::exchange(frame.empty, false)) {
        m_text += ',';
    }
    if (Note(KeyHash(key))) {
        m_repeated = true;
    }
    TextWriter{m_text}(key);
    m_text += ':';
}

// Keys inside a tree given here are not noted: a tree cannot hold one twice.
void TreeTextWriter::Value(const SyncValue& value) {
    std::visit(TextWriter(m_text), value.data);
}

void TreeTextWriter::EndObject() {
    // Drops the hashes of the closed object, so that m_keys again ends with those of the object
    // around it. The frame must still be there to say where they start.
    m_keys.resize(m_frames.back().firstKey);
    m_frames.pop_back();
    m_text += '}';
}

// Whether the innermost object has had a key of this hash before.
bool TreeTextWriter::Note(std::uint64_t hash) {
    Frame& frame = m_frames.back();
    const std::size_t count = m_keys.size() - frame.firstKey;
    if (count < kSearchedUpTo) {
        const bool seen = std::find(m_keys.begin() + frame.firstKey, m_keys.end(), hash) != m_keys.end();
        m_keys.push_back(hash);
        return seen;
    }
    // Kept at most half full.
    if (frame.table.size() < 2 * (count + 1)) {
        // Leaves room to grow: the 33rd key gets 256 slots, which last until the 129th asks for
        // 1024.
        frame.table.assign(std::bit_ceil(4 * (count + 1)), 0);
        for (std::size_t i = frame.firstKey; i < m_keys.size(); ++i) {
            InsertHash(frame.table, m_keys[i]);
        }
    }
    // m_keys stays complete, since a larger table is refilled from it.
    m_keys.push_back(hash);
    return !InsertHash(frame.table, hash);
}

bool QzSyncObject::ReadFromJson(std::string_view json) {
    // The new tree replaces this one only once it is read whole, so a failure leaves this cleared
    // tree.
    Clear();
    try {
        *this = TextReader(json).ReadTree(0);
        return true;
    } catch (const MalformedText&) {
        return false;
    }
}
