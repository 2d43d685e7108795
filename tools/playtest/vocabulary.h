#pragma once

#include "engine/values/json.h"
#include "playtest/script.h"

namespace playtest {

class Driver;
using engine::Json;

// What scripts can say. Each file of features/ adds to it by defining constants of the types below; `usage` begins with
// the word that the script uses, and `playtest --vocabulary` lists it with the summary.
template <class Kind, class Function>
class Entry {
public:
    Entry(std::string_view usage, std::string_view summary, Function* function)
        : usage(usage), summary(summary), function(function) {
        if (!Registry().emplace(usage.substr(0, usage.find_first_of(" [")), this).second)
            Fail("two features define \"{}\"", usage);
    }
    Entry(const Entry&) = delete;

    static const std::map<std::string_view, const Entry*>& All() { return Registry(); }
    // Null when there is none.
    static const Entry* Find(std::string_view word) { return All().contains(word) ? All().at(word) : nullptr; }

    const std::string_view usage;
    const std::string_view summary;
    Function* const function;

private:
    static std::map<std::string_view, const Entry*>& Registry() {
        static std::map<std::string_view, const Entry*> entries;
        return entries;
    }
};

// Something that a player, or the passing of time, could do.
using Command = Entry<struct CommandKind, void(Driver&, Words&)>;
// Something that no player could do, to set a situation up. A script must write `arrange` before it.
using Arrangement = Entry<struct ArrangementKind, void(Driver&, Words&)>;
// A way to name a place to tap or drag. It gives the screen point, in pixels from the lower left.
using Target = Entry<struct TargetKind, Vector2(Words&)>;
// A part of the game's state, for `print`, `expect` and `wait until`. It is asked at any time, also while the game
// loads, and gives null when there is nothing to tell.
using State = Entry<struct StateKind, Json()>;
// The same, for what takes an argument: `name[argument]`.
using Query = Entry<struct QueryKind, Json(const std::string& argument)>;

} // namespace playtest
