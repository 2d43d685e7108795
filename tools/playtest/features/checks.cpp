// Waiting, looking and expecting.

#include "playtest/condition.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

// Script commands that let the game run or look at it. A handler takes its arguments from Words in
// the order of its calls, so that order is the command's grammar. Waiting drives frames through
// Driver, while expecting and printing read the state as it stands.
constexpr double kPatienceSeconds = 60;

void Wait(Driver& driver, Words& words) {
    if (!words.Accept("until")) {
        // The number is read before its unit is known: `wait 3 frames` yields 3 here, and the word
        // after it turns that into a frame count.
        const double length = words.Duration();
        if (words.Accept("frames") || words.Accept("frame"))
            return driver.RunFrames(engine::RoundToInt(length));
        return driver.RunFor(length);
    }
    // Parsed once, before `within` is looked for, since both take from the same words; RunUntil
    // then asks Holds about this one object.
    const Condition condition(words);
    const double patience = words.Accept("within") ? words.Duration() : kPatienceSeconds;
    if (!driver.RunUntil([&] { return condition.Holds(); }, patience))
        Fail("after {} s, {}", patience, condition.Actual());
}

void Expect(Driver&, Words& words) {
    if (const Condition condition(words); !condition.Holds())
        Fail("{}", condition.Actual());
}

void Print(Driver&, Words& words) {
    std::vector<std::string> paths;
    while (!words.AtEnd())
        paths.push_back(words.Text());
    if (paths.empty()) {
        for (const auto& [name, state] : State::All())
            paths.emplace_back(name);
    }
    // One line for each, which is still JSON but far shorter than indenting every level.
    std::vector<std::string> members;
    for (const std::string& path : paths)
        members.push_back(fmt::format("{}: {}", Json(path).Dump(), ReadState(path).Dump()));
    // The outer doubled braces print as literal ones, so two members come out as {"a": 1,\n "b":
    // 2}.
    fmt::print("{{{}}}\n", engine::Join(",\n ", members));
}

const Command kCommands[] = {
    {"wait TIME | N frames | until CONDITION [within TIME]", "Lets the game run", Wait},
    {"expect CONDITION", "Fails unless the condition holds now", Expect},
    {"expect-error TEXT", "Allows, and requires, a logged error that contains the text",
     [](Driver& driver, Words& words) { driver.ExpectError(words.Text()); }},
    {"print [PATH...]", "Prints the state, or parts of it, as JSON", Print},
    {"screenshot FILE.png", "Draws the screen to a file",
     [](Driver& driver, Words& words) { driver.Screenshot(words.Text()); }},
};

} // namespace
} // namespace playtest
