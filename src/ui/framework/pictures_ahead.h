#pragma once

#include "engine/prelude.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Picture;
class Texture;
} // namespace engine

// The pictures of a panel or cover are read on workers before its first showing, so that the frame that shows it need
// not stop for them.
namespace pictures_ahead {

// Reads ahead the pictures of the images, sprites and rigs that are active under `root`, and of its particle systems.
void Read(const SceneObject& root);
// The same for all of them, shown or not, as for a display whose parts show as the game comes to need them.
void ReadAll(const SceneObject& root);
// The same, keeping what is read of its small pictures for as long as `holder` lives, however long they wait to show,
// where what is read ahead is otherwise let go of once it has waited a while unshown: for the heads-up display, whose
// buttons show as the game opens them to the player, minutes after it came in.
void ReadAllKeptWhile(const SceneObject& root, const std::shared_ptr<const void>& holder);
// Reads ahead the pictures that the template at `address` names, its parameters worked in, and those of the templates
// that it refers to, without building any: for a copy that is to be made later, as the game comes to need it. What
// each template names is kept, so that asking again costs a look-up. True where it was worked out now, which costs
// some hundred thousand instructions a template.
bool ReadNamedBy(std::string_view address);
// The same, keeping what is read of its small pictures for as long as `holder` lives, as `ReadAllKeptWhile` does: for
// what a garden may make at any moment while it is up, such as the orbs that rewards come home in.
bool ReadNamedByKeptWhile(std::string_view address, const std::shared_ptr<const void>& holder);
// Whether those are read, as `AreRead` tells of a copy's.
bool AreReadNamedBy(std::string_view address);
// Waits here, on the calling thread, while those of the templates at `addresses` are still being read, for a moment
// at most, timed as a wait: for a caller that is about to make copies of them and may stop for their pictures.
void AwaitReadNamedBy(std::span<const std::string> addresses);
// Whether those pictures are read, so that the first frame that shows them need not wait.
bool AreRead(const SceneObject& root);
// For a panel or an icon still unseen, so that the frame that first shows it need not read its pictures itself: waits
// while the pictures that `root` shows, or that the template at `address` names, are not read yet, having first asked
// for those that have come to show under `root` since it was read. On a screen it
// waits a frame at a time, for at most `engine::kMostMillisecondsUnseen` on the clock on the wall, a time rather than a
// count of frames, since a frame may be quick while the readers wait for a busy processor. Where late results are
// waited for, it waits here for the readers, timed as a wait, so that a run takes the same frames on any machine.
Task<> WaitUntilRead(Ref<SceneObject> root);
// The pictures of the rows that a panel adds in the frames after it shows, such as a shop's cards that come from a pool
// one at a time, or the pictures that it gives its rows: read ahead with the panel's own while it is still unseen,
// so that the frames that add the rows need not read them.
class Rows {
public:
    // Those that the template at `address` names, as `ReadNamedBy` finds them.
    void Template(std::string_view address);
    // The picture at `path`, as `engine::Picture::Find` finds it; none where there is no such picture.
    void Picture(std::string_view path);
    void Picture(const Shared<engine::Picture>& picture);
    // Those that `root` and its parts show, active or not, as `ReadAll` finds them.
    void Under(const SceneObject& root);
    // Starts reading them all.
    void Read() const;
    // The same, keeping the small ones read while `holder` lives, as `ReadAllKeptWhile` does.
    void ReadKeptWhile(const std::shared_ptr<const void>& holder) const;
    bool AreRead() const;
    const std::vector<std::shared_ptr<engine::Texture>>& All() const { return m_textures; }

private:
    std::vector<std::shared_ptr<engine::Texture>> m_textures;
};
// The same as `WaitUntilRead`, waiting for `rows` too.
Task<> WaitUntilRead(Ref<SceneObject> root, Rows rows);
Task<> WaitUntilReadNamedBy(std::string address);
// The same for those of several templates, within the one time.
Task<> WaitUntilReadNamedBy(std::vector<std::string> addresses);
// The same where late results are waited for, in the calling frame; elsewhere nothing.
void AwaitReadIfLateResultsWaited(const SceneObject& root);
// Keeps the pictures of every image under `root` ready for good, for a cover that must show at once whenever it is
// called for.
void Keep(const SceneObject& root);
// Keeps the pictures that the template at `address` names ready for good, as `ReadNamedBy` finds them: for an effect
// that the game sets off at any moment, such as the motes of a merge, whose copy shows in the frame that makes it. True
// where they were worked out now.
bool KeepNamedBy(std::string_view address);

} // namespace pictures_ahead
