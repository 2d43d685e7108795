#pragma once

#include <memory>

namespace engine {

class Texture;

// Keeps what is being read ahead of `texture` for as long as `holder` lives, however long it waits to be shown, where
// it is otherwise let go of once it has waited a while unshown: for a small picture of a display whose parts show as
// the game comes to need them. Nothing where it is not being read ahead.
void KeepReadingWhile(Texture& texture, const std::shared_ptr<const void>& holder);

} // namespace engine
