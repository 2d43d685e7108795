/*
 * Evaluates the tests that a script makes of the game's state. A Condition parses its words once
 * and keeps the path as text; each check passes that path to ReadState, which splits it into
 * steps, takes a value from a State or a Query and follows the remaining steps into it. The value
 * then goes to the comparison picked from a table, or to IsTrue where no operator was written.
 */
#include "playtest/condition.h"

namespace playtest {
namespace {

constexpr double kTolerance = 1e-4;

// "a.b[c.d]" is a, b and c.d.
std::vector<std::string> StepsOf(std::string_view path) {
    std::vector<std::string> steps;
    while (!path.empty()) {
        const bool bracketed = path.starts_with('[');
        if (bracketed || path.starts_with('.'))
            path.remove_prefix(1);
        // Without a closing bracket, the step runs to the end of the path; the clamp below keeps
        // the skipped "]" from overrunning it.
        const size_t end = std::min(path.find_first_of(bracketed ? "]" : ".["), path.size());
        steps.emplace_back(path.substr(0, end));
        path.remove_prefix(std::min(end + bracketed, path.size()));
    }
    return steps;
}

Json Follow(const Json& value, const std::string& step) {
    // A member's own name comes first, so a key called "count" hides the size.
    if (value.Has(step))
        return value[step];
    if (step == "count" && (value.IsArray() || value.IsObject()))
        return value.Count();
    const std::optional<int> index = engine::TryParseInt(step);
    // A negative index counts from the end: -1 in a list of three reads item 2.
    return index ? value[*index < 0 ? *index + value.Count() : *index] : Json();
}

// NaN unless both are numbers, which fails every comparison.
double Difference(const Json& actual, const std::string& expected) {
    const auto number = engine::TryParseDouble(expected);
    return actual.IsNumber() && number ? actual.TryDouble().value() - *number : NAN;
}

bool Equals(const Json& actual, const std::string& expected) {
    // Only equality has the tolerance: 1.00005 passes both "== 1" and "> 1".
    if (actual.IsNumber())
        return std::abs(Difference(actual, expected)) <= kTolerance;
    return (actual.IsString() ? actual.AsString() : actual.Dump()) == expected;
}

bool Has(const Json& actual, const std::string& expected) {
    if (actual.IsString())
        return engine::Contains(actual.AsString(), expected);
    return actual.Has(expected) ||
           std::ranges::any_of(actual.Items(), [&](const Json& item) { return Equals(item, expected); });
}

bool IsTrue(const Json& value) {
    if (value.IsString())
        return !value.AsString().empty();
    // Groups as number ? nonzero : (true or non-empty).
    return value.IsNumber() ? value.AsDouble() != 0 : value.AsBool() || value.Count() > 0;
}

// Null fails "!=" and "lacks", so that a mistyped path cannot pass for either.
const std::pair<std::string_view, bool (*)(const Json&, const std::string&)> kComparisons[] = {
    {"==", Equals},
    {"!=", [](const Json& a, const std::string& b) { return !a.IsNull() && !Equals(a, b); }},
    {"<", [](const Json& a, const std::string& b) { return Difference(a, b) < 0; }},
    {"<=", [](const Json& a, const std::string& b) { return Difference(a, b) <= 0; }},
    {">", [](const Json& a, const std::string& b) { return Difference(a, b) > 0; }},
    {">=", [](const Json& a, const std::string& b) { return Difference(a, b) >= 0; }},
    {"has", Has},
    {"lacks", [](const Json& a, const std::string& b) { return !a.IsNull() && !Has(a, b); }},
};

} // namespace

Json ReadState(std::string_view path) {
    const std::vector<std::string> steps = StepsOf(path);
    const std::string name = steps.empty() ? "" : steps.front();
    const State* state = State::Find(name);
    // A query takes the second step as its argument, so it needs two steps, and following starts
    // at the third.
    const Query* query = steps.size() > 1 ? Query::Find(name) : nullptr;
    if (!state && !query)
        Fail("there is no state \"{}\"; see --vocabulary", name);

    Json value = state ? state->function() : query->function(steps[1]);
    for (size_t i = state ? 1 : 2; i < steps.size(); ++i)
        value = Follow(value, steps[i]);
    return value;
}

// "not" is consumed before the path because the header declares m_negated first.
Condition::Condition(Words& words) : m_negated(words.Accept("not")), m_path(words.Text()) {
    for (const auto& [symbol, comparison] : kComparisons) {
        if (words.Accept(symbol)) {
            m_comparison = comparison;
            m_expected = words.Text();
            break;
        }
    }
}

bool Condition::Holds() const {
    const Json actual = ReadState(m_path);
    // Negation comes last, so "not PATH != 3" holds for null.
    return (m_comparison ? m_comparison(actual, m_expected) : IsTrue(actual)) != m_negated;
}

std::string Condition::Actual() const {
    return fmt::format("{} is {}", m_path, ReadState(m_path).Dump());
}

} // namespace playtest
