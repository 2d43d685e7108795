#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cloud {

// Turns a chat line into another language.
class Translator {
public:
    virtual ~Translator() = default;
    // `target` is the game's language code ("en", "de", "zh-Hans", ...). Nothing when this translator cannot.
    virtual std::optional<std::string> Translate(std::string_view text, std::string_view target) = 0;
};

} // namespace cloud
