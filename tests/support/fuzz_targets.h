#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Json;
}

// One reader of data from outside the game. Whatever it is given, it returns or throws: it never crashes, hangs or
// allocates out of proportion.
struct FuzzTarget {
    std::string name;
    void (*read)(std::string_view input);
    // Good inputs made from the game's own content, beside those kept in tests/fuzz/corpus/<name>/.
    std::vector<std::string> (*makeSeeds)() = nullptr;

    // False when the reader refused the input by throwing.
    bool Accepts(std::string_view input) const;
};

const std::vector<FuzzTarget>& FuzzTargets();

// Each value with its kind, which Json's own comparison overlooks between whole numbers and reals.
std::string TypedJson(const engine::Json& value);
