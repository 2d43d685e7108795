#pragma once

#include "engine/async/task.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/rig/rig_data.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Picture;
class SceneObject;
class Texture;

// The pictures that a copy of a template shows are read on workers before it first shows, so that the frame that
// shows it need not stop for them: these find what a tree of objects may show, read it and wait for it.

// The pictures that the images, sprites and rigs active under `root`, or all of them, may show, with those of every
// particle system under it: a rig's default and chosen skins, and those that its clips swap in.
std::vector<Texture*> PicturesUnder(const SceneObject& root, bool inactiveToo = false);
// What a rig may show in `skins`, and the pictures that its clips swap in, each given to `add`.
void ForEachRigPicture(const RigData& data, std::span<const RigData::Skin* const> skins,
                       const std::function<void(const Shared<Picture>&)>& add);
// Starts reading those pictures, unless they have their places already.
void ReadPicturesUnder(const SceneObject& root, bool inactiveToo = false);
// True unless the picture is being read ahead and is not read yet.
bool IsReadByNow(const Texture& texture);
// Waits here for those of the textures still being read, for a moment at most, timed as a wait.
void AwaitRead(std::vector<const Texture*> textures);
// A few frames of a screen, in milliseconds.
constexpr double kMostMillisecondsUnseen = 80;
// For a copy still unseen, so that the frame that first shows it need not read its pictures itself: waits while the
// pictures that `root` shows, and `others`, are not read yet, having first asked for those that have come to show
// under `root` since it was read. On a screen it waits a frame at a time, for at most `kMostMillisecondsUnseen` on the
// clock on the wall, a time rather than a count of frames, since a frame may be quick while the readers wait for a
// busy processor. Where late results are waited for, it waits here for the readers, timed as a wait, so that a run
// takes the same frames on any machine.
Task<> WaitUntilPicturesRead(Ref<SceneObject> root, std::vector<std::shared_ptr<Texture>> others = {});

} // namespace engine
