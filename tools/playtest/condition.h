#pragma once

#include "playtest/vocabulary.h"

namespace playtest {

// The value at a path such as `wallet.Premium`, `panels[0]` or `object[Shop/Close].active`; null where the path leads
// nowhere. `count` is the size of a list.
Json ReadState(std::string_view path);

// A test of the state: `[not] PATH [OPERATOR VALUE]`.
class Condition {
public:
    explicit Condition(Words& words);

    bool Holds() const;
    // What the path holds now, for a failure's message.
    std::string Actual() const;

private:
    using Comparison = bool(const Json& actual, const std::string& expected);

    bool m_negated;
    std::string m_path;
    Comparison* m_comparison = nullptr;
    std::string m_expected;
};

} // namespace playtest
