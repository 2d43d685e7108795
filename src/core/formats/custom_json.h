#pragma once

#include "engine/values/ordered_map.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {
class Json;
}

// A node of the lenient JSON that match-3 files are written in. It is a handle: copies share one value, and a
// default-made one stands for a missing node, as does a JSON null.
//
//     if (const CustomJSONObject goals = level["goals"])
//         for (const CustomJSONObject& goal : goals.List()) total += goal.GetInt("num");
//
// A key asked of anything but an object, a position asked of anything but an array, and a conversion that cannot
// be made all throw.
class CustomJSONObject {
public:
    using Items = std::vector<CustomJSONObject>;
    using Member = std::pair<std::string, CustomJSONObject>;
    // The members of an object. A removal leaves a gap for the next new key.
    class Map {
        friend class CustomJSONObject;
        struct Slot;

        Slot* Find(std::string_view key);

        std::vector<Slot> m_slots;
        std::vector<size_t> m_gaps;
    };
    using Value = std::variant<std::monostate, bool, int64_t, float, double, std::string, Items, Map>;

    CustomJSONObject() = default;
    CustomJSONObject(std::nullptr_t) {}
    template <std::integral T>
    CustomJSONObject(T value) {
        if constexpr (std::is_same_v<T, bool>)
            *this = OfBool(value);
        else if constexpr (std::is_same_v<T, char>)
            *this = std::string(1, value);
        else
            *this = OfInteger(static_cast<int64_t>(value));
    }
    CustomJSONObject(float value);
    CustomJSONObject(double value);
    CustomJSONObject(std::string text);
    CustomJSONObject(const char* text) : CustomJSONObject(std::string(text)) {}
    template <class T>
    CustomJSONObject(const std::vector<T>& items) : CustomJSONObject(CreateList()) {
        for (const T& item : items)
            Add(item);
    }
    template <class Key, class T>
    CustomJSONObject(const engine::OrderedMap<Key, T>& map) : CustomJSONObject(CreateDict()) {
        for (const auto& [key, value] : map)
            Set(CustomJSONObject(key).S(), value);
    }

    static CustomJSONObject CreateDict();
    static CustomJSONObject CreateList();
    // A deep copy by way of the text, so a whole double comes back as an integer.
    CustomJSONObject Clone() const;

    explicit operator bool() const { return !IsNull(); }
    bool IsNull() const { return !m_value; }
    bool IsDict() const;
    bool IsList() const;
    bool IsString() const;
    const Value& O() const;
    // Empty for a node of another kind.
    std::vector<Member> Dict() const;
    Items List() const;
    // -1 unless it is an object or an array.
    int Count() const;

    // Reals round half to even, texts are parsed, and a missing node gives the empty text, false or 0.
    std::string S() const;
    bool B() const;
    int64_t L() const;
    int I() const;
    int16_t Si() const;
    double D() const;
    float F() const { return static_cast<float>(D()); }

    // Arrays. A position outside gives a missing node; setting one past the end pads with missing entries.
    const CustomJSONObject operator[](int index) const { return Get(index); }
    CustomJSONObject Get(int index) const;
    void Set(int index, CustomJSONObject item);
    void Add(CustomJSONObject item) { Set(Count(), std::move(item)); }
    void RemoveAt(int index);

    // Objects. Members keep their order; a new one takes the place of the one removed last.
    const CustomJSONObject operator[](std::string_view key) const { return Get(key); }
    CustomJSONObject Get(std::string_view key) const;
    bool TryGet(std::string_view key, CustomJSONObject& json) const;
    // True also for a member that is null.
    bool ContainsKey(std::string_view key) const;
    void Set(std::string_view key, CustomJSONObject value);
    void Add(std::string_view key, CustomJSONObject value) { Set(key, std::move(value)); }
    void Remove(std::string_view key);
    void ChangeKeyName(std::string_view beforeName, std::string_view newName);

    std::string GetString(std::string_view key, std::string_view def = {}) const;
    int GetInt(std::string_view key, int def = 0) const;
    int64_t GetLong(std::string_view key, int64_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    double GetDouble(std::string_view key, double def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;

    // The JSON text of an object or array, and S() of anything else.
    std::string ToString() const { return S(); }
    // Plain values of the same type compare by value; objects and arrays by identity.
    bool Equals(const CustomJSONObject& other) const;
    size_t GetHashCode() const;
    // Whether the two share one value.
    bool operator==(const CustomJSONObject& other) const;

private:
    template <class T>
    static CustomJSONObject Holding(T value);
    static CustomJSONObject OfBool(bool value);
    static CustomJSONObject OfInteger(int64_t value);
    Items& RequireList() const;
    Map& RequireDict() const;

    std::shared_ptr<Value> m_value;
};

struct CustomJSONObject::Map::Slot {
    Member member;
    bool used = true;
};

// The reader and writer of CustomJSONObject. The reader allows line comments ("#" or "/") and stray commas, and
// ignores whatever follows the first value.
class CustomJSON {
public:
    // Malformed structure gives a missing node with `omitError` and throws std::invalid_argument without.
    // A bad number or escape, or nesting too deep, always throws.
    static CustomJSONObject Deserialize(std::string_view jsonString, bool omitError = true);
    // Compact text; `toUnicodeString` escapes everything outside printable ASCII.
    static std::string Serialize(const CustomJSONObject& obj, bool toUnicodeString = true);
    // What reading Serialize(obj) as JSON gives, made without the text: numbers still pass through theirs, whose
    // fifteen digits may round a real one and make a whole one an integer, and strings are made valid UTF-8.
    static engine::Json ToJson(const CustomJSONObject& obj);

    class Parser {
    public:
        static CustomJSONObject Parse(std::string_view jsonString, bool omitError = true);

    private:
        enum class Token {
            None,
            Comments,
            CurlyOpen,
            CurlyClose,
            SquaredOpen,
            SquaredClose,
            Colon,
            Comma,
            String,
            Number,
            True,
            False,
            Null
        };

        Parser(std::string_view text, bool omitError) : m_text(text), m_omitError(omitError) {}

        Token NextToken();
        std::string_view NextWord();
        void SkipComment();
        CustomJSONObject ParseValue(Token token, int depth);
        CustomJSONObject ParseObject(int depth);
        CustomJSONObject ParseArray(int depth);
        CustomJSONObject ParseNumber();
        std::string ParseString();
        std::string ParseUnicodeEscapes();
        void ReportMalformed() const;
        [[noreturn]] void Fail() const;

        std::string_view m_text;
        size_t m_position = 0;
        bool m_omitError;
    };
};
