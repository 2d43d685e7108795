#pragma once

#include <string>
#include <string_view>

namespace engine {

// The empty text, for those that keep a pointer to a kept one and have none.
inline const std::string kNoText;

// The one copy of a text that is kept for the whole run, shared by everything that names it: for the few texts that
// thousands of objects repeat, such as tags and the names of scenes, each of which would otherwise hold a string of its
// own. Nothing kept is let go, so it is only for texts drawn from a small set. Safe on any thread.
const std::string& SharedText(std::string_view text);

} // namespace engine
