#pragma once

#include <memory>

namespace engine {

class Texture;

// Keeps what is being read ahead of `texture` for as long as `holder` lives, however long it waits to be shown, where
// it is otherwise let go of once it has waited a while unshown: for a small picture of a display whose parts show as
// the game comes to need them. One that has its place already is read ahead again, and kept so, should the atlas
// start afresh meanwhile, as it does once its pages fill up. Kept so by several, it is kept while any of them lives.
void KeepReadingWhile(Texture& texture, const std::shared_ptr<const void>& holder);
// Reads again those kept so whose pictures are neither being read ahead nor placed: for an atlas that has forgotten
// their places.
void ReadKeptAgain();
// `Texture::ForgetStaleReadings`, for a frame: it looks only once a reading was asked for, taken, kept or let go of
// since it last looked, once one may have waited its while, and every half second for those whose keepers went
// meanwhile, which nothing tells it of.
void ForgetStaleReadingsWhenDue();

} // namespace engine
