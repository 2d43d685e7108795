// Reading and writing JSON text. This is the one file that sees the JSON library.

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/utf.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace engine {
namespace {

// Builds a Json from the parser's events.
class TreeBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put(Json()); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(int64_t value) override { return Put(value); }
    // nlohmann reports an integer without a minus sign here, and one with a minus sign through
    // number_integer.
    bool number_unsigned(uint64_t value) override { return Put(value); }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        // The name waits here until its value is finished. In {"a":{"b":1}} the inner object gets
        // an entry of its own, so "a" is still in the outer entry when the inner object closes.
        m_open.back().key = std::move(name);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::detail::exception& cause) override {
        error = cause.what();
        return false;
    }

private:
    struct Container {
        Json value;
        std::string key; // of the member being read
    };

    // Hands a finished value to whatever encloses it: the innermost open array, the innermost open
    // object under its waiting key, or root when nothing is open. Returning true tells the parser
    // to go on.
    bool Put(Json value) {
        if (m_open.empty())
            root = std::move(value);
        else if (Container& parent = m_open.back(); parent.value.IsArray())
            parent.value.Add(std::move(value));
        else
            parent.value.Set(parent.key, std::move(value));
        return true;
    }

    bool Open(Json container) {
        // The test comes before the push, so 128 containers may be open at once and the 129th is
        // refused. Returning false stops the parser, and TryParse then passes this message on.
        if (m_open.size() >= Json::MaxDepth) {
            error = "JSON is nested too deeply";
            return false;
        }
        m_open.push_back({std::move(container), {}});
        return true;
    }

    // The entry has to be popped before Put runs, because Put takes the back of m_open as the
    // parent. The outermost container finds the stack empty and so becomes root.
    bool Close() {
        Json finished = std::move(m_open.back().value);
        m_open.pop_back();
        return Put(std::move(finished));
    }

    // Open containers, outermost first. Each is owned here and joins its parent only when closed,
    // so no pointer into a half-built tree is needed.
    std::vector<Container> m_open;
};

class Writer {
public:
    explicit Writer(int indent) : m_indent(indent) {}

    std::string text;

    void Write(const Json& value, int depth) {
        switch (value.GetKind()) {
        case Json::Kind::Null: text += "null"; break;
        case Json::Kind::Bool: text += value.AsBool() ? "true" : "false"; break;
        case Json::Kind::Integer: text += value.AsString(); break;
        case Json::Kind::Real: WriteReal(value.AsDouble()); break;
        case Json::Kind::String: WriteString(value.AsString()); break;
        case Json::Kind::Array: WriteEntries(value.Items(), "[]", depth); break;
        case Json::Kind::Object: WriteEntries(value.Members(), "{}", depth); break;
        }
    }

private:
    // Lets WriteEntries treat items and members alike, as overloading picks this for a member. The
    // depth already counts the enclosing object, so it is passed on unchanged.
    void Write(const Json::MemberMap::value_type& member, int depth) {
        WriteString(member.first);
        text += m_indent > 0 ? ": " : ":";
        Write(member.second, depth);
    }

    template <class Entries>
    void WriteEntries(const Entries& entries, std::string_view brackets, int depth) {
        text += brackets[0];
        const char* separator = "";
        for (const auto& entry : entries) {
            // Yields the old separator and leaves a comma for the next round, so the first entry
            // gets none: [1,2] is written as "1", then ",", then "2".
            text += std::exchange(separator, ",");
            BreakLine(depth + 1);
            Write(entry, depth + 1);
        }
        // An empty container stays "[]" or "{}" on one line even when indenting.
        if (!entries.empty())
            BreakLine(depth);
        text += brackets[1];
    }

    // RoundTripText gives "3" for 3.0, and the added ".0" makes it parse as a real again, not an
    // integer. "1E+20" already shows that it is real and is left alone.
    void WriteReal(double value) {
        const std::string digits = RoundTripText(value);
        if (!std::isfinite(value))
            WriteString(digits); // JSON has no such number; the text reads back as one
        else
            text += digits.find_first_of(".E") == std::string::npos ? digits + ".0" : digits;
    }

    // The runs of characters between those escaped are copied whole: character by character, a long text, such as a
    // crowded garden's record within a message, took some sixteen instructions a character.
    void WriteString(std::string_view value) {
        // The two strings pair up by position: a newline is at index 4 of Special, and index 4 of
        // Escapes is 'n'. Any change must keep them aligned.
        constexpr std::string_view Special = "\"\\\b\f\n\r\t";
        constexpr std::string_view Escapes = "\"\\bfnrt";
        const std::string repaired = IsValidUtf8(value) ? std::string() : RepairUtf8(value);
        // This may view `repaired`, which therefore has to live until the last append.
        const std::string_view valid = repaired.empty() ? value : std::string_view(repaired);
        text += '"';
        size_t run = 0;
        for (size_t at = 0; at < valid.size(); ++at) {
            // Where char is signed, a byte of a multi-byte character would be negative and count
            // as a control character. Unsigned, it is above ' ' and is copied as it stands.
            const auto c = static_cast<unsigned char>(valid[at]);
            if (c >= ' ' && c != '"' && c != '\\')
                continue;
            // Writes what has gathered since the last escape. For a"b this appends a, then the
            // escaped quote, and run moves to 2, so that the append after the loop adds b.
            text.append(valid.substr(run, at - run));
            if (const size_t special = Special.find(valid[at]); special != std::string_view::npos)
                text += {'\\', Escapes[special]};
            else
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            run = at + 1;
        }
        text.append(valid.substr(run));
        text += '"';
    }

    void BreakLine(int depth) {
        if (m_indent > 0)
            text.append("\n").append(static_cast<size_t>(depth) * m_indent, ' ');
    }

    int m_indent;
};

} // namespace

Json Json::Parse(std::string_view text) {
    std::string error;
    auto parsed = TryParse(text, &error);
    if (!parsed)
        throw JsonError(error);
    // `*parsed` is an lvalue, so without the move the whole tree would be copied.
    return std::move(*parsed);
}

std::optional<Json> Json::TryParse(std::string_view text, std::string* error) {
    // Makes anything but white space or comments after the value an error.
    constexpr bool WholeText = true;
    constexpr bool AllowComments = true;
    TreeBuilder builder;
    if (nlohmann::ordered_json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                          WholeText, AllowComments))
        return std::move(builder.root);
    if (error)
        *error = builder.error;
    return std::nullopt;
}

std::string Json::Dump(int indent) const {
    Writer writer(indent);
    writer.Write(*this, 0);
    return std::move(writer.text);
}

} // namespace engine
