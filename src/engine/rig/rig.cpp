/*
 * Plays clips on a rig's tracks and draws the bones that they move. `Update` moves the clocks,
 * raises signals and completions and starts queued clips, but works out no pose. Drawing and
 * questions about a bone go through `ComputePose`, which lays skin, attachments and then each
 * track's clip over one another and remakes the pose only when something it was made from has
 * changed. A serial number counts the poses made, and drawing uses it to tell whether pictures
 * kept from the last time still hold. A follower reads a bone's placement from the same pose and
 * moves its own object there.
 */
#include "engine/rig/rig.h"

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/values/random.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 100;

} // namespace

REGISTER_COMPONENT(Rig);
REGISTER_COMPONENT(RigGraphic);
REGISTER_COMPONENT(BoneFollower);

// `time` itself runs on past the length: at 5 in a clip of length 2, a looping one is at 1 and any
// other rests at 2.
float ClipPlay::ClipTime() const {
    return loop ? Repeat(time, length) : Clamp(time, 0, length);
}

void Rig::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("rig", m_data);
    fields.Add("skin", m_skin);
    fields.Add("clip", m_firstClip);
    fields.Add("loop", m_loopFirstClip);
    fields.Add("randomStart", m_randomStart);
    fields.Add("timeScale", timeScale);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("frozen", frozen);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
    fields.Add("unit", unit);
}

// The running plays are not shared with the copy: the clip now playing becomes its first clip,
// which `OnLoaded` starts anew.
void Rig::OnCopiedFrom(const Component& source) {
    const auto& other = static_cast<const Rig&>(source);
    m_attachments = other.m_attachments;
    Relooked();
    if (const Shared<ClipPlay> playing = other.Current()) {
        m_firstClip = playing->name;
        m_loopFirstClip = playing->loop;
    }
}

void Rig::OnLoaded() {
    // The skin comes first, since it also measures the rig at rest, without clips.
    SetSkin(m_skin);
    if (!m_firstClip.empty()) {
        static Random random(1);
        const Shared<ClipPlay> play = Play(m_firstClip, m_loopFirstClip);
        play->time = m_randomStart ? play->length * static_cast<float>(random.NextDouble()) : 0;
    }
}

// Attachments name bones by their index in the old data and plays point at its clips, so both go
// before the skin's name is looked up in the new data.
void Rig::SetData(Shared<RigData> data) {
    m_data = std::move(data);
    ClearTracks();
    m_attachments.clear();
    Relooked();
    SetSkin(m_skin);
}

// The skin's name is set before `SetData`, which looks it up. The clip starts over instead of
// taking on the other's time, and attachments are not carried over.
void Rig::CopyFrom(const Rig& other) {
    m_skin = other.m_skin;
    flipX = other.flipX;
    flipY = other.flipY;
    SetData(other.m_data);
    if (const Shared<ClipPlay> playing = other.Current()) {
        Play(playing->name, playing->loop);
    }
}

float Rig::ClipLength(std::string_view name) const {
    const RigData::Clip* clip = m_data ? m_data->FindClip(name) : nullptr;
    return clip ? clip->length : kUnknownClipLength;
}

Shared<ClipPlay> Rig::NewPlay(std::string_view name, bool loop, int track) const {
    auto play = MakeShared<ClipPlay>();
    play->name = name;
    play->loop = loop;
    play->track = track;
    play->m_data = m_data;
    play->m_clip = m_data ? m_data->FindClip(name) : nullptr;
    play->length = play->m_clip ? play->m_clip->length : kUnknownClipLength;
    play->mix = m_data ? m_data->mix : 0;
    return play;
}

// If B follows A and C replaces B before B's first advance, A stays the one that fades, now into
// C. This leaves `m_tracksPlaying` alone, so whoever fills an empty track must call
// `TracksChanged`.
void Rig::Begin(Track& track, Shared<ClipPlay> play) {
    // A clip that was never shown is nothing to fade from.
    if (track.current && track.current->m_started) {
        track.fading = track.current;
    }
    track.current = std::move(play);
}

// Drops what was queued on the track. The caller may still adjust the returned play, as `OnLoaded`
// does with its time.
Shared<ClipPlay> Rig::Play(std::string_view name, bool loop, int track) {
    Track& target = m_tracks.at(track);
    target.queue.clear();
    Begin(target, NewPlay(name, loop, track));
    TracksChanged();
    return target.current;
}

// The track stops at once, without a fade or a notice of completion.
void Rig::ClearTrack(int track) {
    Track& target = m_tracks.at(track);
    target.current = nullptr;
    target.fading = nullptr;
    target.queue.clear();
    TracksChanged();
}

void Rig::ClearTracks() {
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        ClearTrack(static_cast<int>(i));
    }
}

// Keeps one past the last track that plays, not how many do: if only track 2 plays, this is 3.
void Rig::TracksChanged() {
    m_tracksPlaying = 0;
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        if (m_tracks[i].current) {
            m_tracksPlaying = static_cast<std::uint8_t>(i + 1);
        }
    }
}

// A delay above 0 is a time on the clock of the clip before; 0 or less counts from that clip's
// end. On an empty track the clip starts at once and the delay is ignored.
Shared<ClipPlay> Rig::Queue(std::string_view name, bool loop, float delay, int track) {
    Track& target = m_tracks.at(track);
    if (!target.current) {
        return Play(name, loop, track);
    }
    const ClipPlay& last = target.queue.empty() ? *target.current : *target.queue.back();
    // A looping clip ends with its present round: at time 5 with length 2 that is (2 + 1) * 2 = 6.
    const float lastEnd = last.loop ? (std::floor(last.time / last.length) + 1) * last.length : last.length;
    Shared<ClipPlay> play = NewPlay(name, loop, track);
    // With that end at 6, a delay of -0.5 gives 5.5, while -3 would give 3 and is held at the
    // present time, 5.
    play->m_delay = delay > 0 ? delay : std::max(lastEnd + delay, last.time);
    target.queue.push_back(play);
    return play;
}

// `frozen` stops this alone; a direct call of `Advance` still moves the clocks.
void Rig::Update() {
    if (!frozen) {
        Advance((unscaledTime ? Time::RealDelta() : Time::Delta()) * timeScale);
    }
}

void Rig::Advance(float seconds) {
    for (Track& track : m_tracks) {
        if (track.current) {
            AdvanceTrack(track, seconds);
        }
    }
}

// Listeners may play or clear anything, so the track is looked at afresh after each notice.
void Rig::AdvanceTrack(Track& track, float seconds) {
    // A reference of its own keeps the play alive when a listener replaces it on the track.
    const Shared<ClipPlay> play = track.current;
    const float from = play->time;
    play->time += seconds * play->timeScale;
    // The fade runs on the rig's time, not the clip's own time scale, and goes forward even when
    // time runs back. The fading clip's clock is not moved, so it holds the place where it was
    // left.
    play->m_mixElapsed += std::abs(seconds);
    if (track.fading && play->m_mixElapsed >= play->mix) {
        track.fading = nullptr;
    }
    // Must come before `m_started` is set, which is how a mark at the very start is told from one
    // already passed.
    RaiseSignals(play, from);
    play->m_started = true;

    // A loop completes when it enters a new round, and a step across several rounds reports once.
    // Any other clip reports once on reaching its end, and can do so again only after its time has
    // been set back.
    const bool completes = play->loop ? std::floor(play->time / play->length) > std::floor(from / play->length)
                                      : play->IsComplete() && !play->m_reportedEnd;
    play->m_reportedEnd = play->IsComplete();
    if (completes && track.current == play) {
        play->Completed.Raise();
        Completed.Raise(play);
    }
    // The delay was set on this play's clock, so it means nothing once a listener has put another
    // play here.
    if (track.current == play && !track.queue.empty() && play->time >= track.queue.front()->m_delay) {
        const Shared<ClipPlay> next = track.queue.front();
        track.queue.erase(track.queue.begin());
        // The next clip takes over the time left in this step: with a delay of 6 and a step from
        // 5.9 to 6.1 it begins at 0.1. Where the delay lies before the step, only the step itself
        // is handed on.
        next->time += (play->time - std::max(next->m_delay, from)) * next->timeScale;
        Begin(track, next);
    }
}

void Rig::RaiseSignals(const Shared<ClipPlay>& play, float from) {
    if (!play->m_clip) {
        return;
    }
    for (const RigData::Clip::Signal& signal : play->m_clip->signals) {
        // The latest time at which the clip has been at this mark.
        float at = signal.at * play->length;
        // In a loop of length 2, a mark at 0.25 is due at 0.5, 2.5, 4.5 and so on. At time 4.6
        // this picks 4.5, which is raised if the step began before it; earlier rounds within the
        // same step are not made up for.
        at += play->loop ? std::max(std::floor((play->time - at) / play->length), 0.0f) * play->length : 0;
        // A first step from 0 would miss a mark at 0, as `at > from` does not hold there.
        const bool isAtStart = !play->m_started && signal.at == 0;
        if (at <= play->time && (at > from || isAtStart)) {
            Signalled.Raise(signal.name);
        }
    }
}

void Rig::SetSkin(std::string_view name) {
    // Callers pass `m_skin` itself, so the name is copied before the member is assigned.
    m_skin = std::string(name);
    m_setupRect = {};
    m_reach.known = false;
    Relooked();
    if (!m_data) {
        return;
    }
    const RigData::Skin* skin = m_data->FindSkin(m_skin);
    // An unknown name falls back to the first skin, but `m_skin` keeps the name for data that may
    // have it.
    m_skinIndex = skin ? skin - m_data->skins.data() : 0;

    // The rectangle around all that can be seen at rest, in the rig's pixels. Clear bones do not
    // count, and if nothing shows it stays empty, which `WorldReach` reports as having no size.
    std::optional<Rect> around;
    const Pose& pose = ComputePose(false);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (const Picture* picture = pose[i].picture; picture && pose[i].color.a > 0) {
            const Rect own = picture->RectAt(picture->Size() * kPixelsPerUnit);
            const Vector2 offset = m_data->bones[i].offset;
            const Rect rect = pose[i].placement.Around(Rect::FromMinMax(own.Min() + offset, own.Max() + offset));
            around = around ? around->Union(rect) : rect;
        }
    }
    m_setupRect = around.value_or(Rect{});
}

// A bone has one attachment at most, the latest. An empty picture name is kept as a null picture,
// which hides what the skin shows there; a clip's swap can still replace it.
void Rig::SetAttachment(std::string_view bone, std::string_view picture) {
    const int index = m_data ? m_data->FindBone(bone) : -1;
    if (index >= 0) {
        std::erase_if(m_attachments, [&](const auto& attachment) { return attachment.first == index; });
        m_attachments.emplace_back(index, picture.empty() ? nullptr : m_data->FindPicture(picture));
        Relooked();
    }
}

// Clips that play go on playing: only attachments and fades are dropped, so a clip in the middle
// of a fade shows fully at once.
void Rig::SetToSetupPose() {
    m_attachments.clear();
    Relooked();
    for (Track& track : m_tracks) {
        track.fading = nullptr;
    }
}

// Writes only the channels that the clip has keys for; the others keep what the setup or an
// earlier track left.
void Rig::ApplyClip(const ClipPlay& play, Pose& pose) {
    if (!play.m_clip) {
        return;
    }
    const float at = play.ClipTime() / play.length;
    for (const RigData::Clip::Motion& motion : play.m_clip->motions) {
        pose[motion.bone].channels[motion.channel] = motion.keys.Evaluate(at);
    }
    // Each swap whose place has come is applied in turn, so the last of them shows. Going back in
    // time needs no undoing, as every pose starts from the skin.
    for (const RigData::Clip::Swap& swap : play.m_clip->swaps) {
        if (swap.at <= at) {
            pose[swap.bone].picture = swap.picture.Get();
        }
    }
}

void Rig::ApplyTrack(const Track& track, Pose& pose) {
    const ClipPlay& play = *track.current;
    if (!track.fading || play.m_mixElapsed >= play.mix) {
        ApplyClip(play, pose);
        return;
    }
    // One buffer, reused by all rigs to spare an allocation for each fade, so poses must not be
    // worked out on two threads at once.
    static Pose before;
    // Both clips are laid over the same pose. If the old one holds a channel at 10 and the new one
    // leaves it at 0, a quarter of the way through the mix it is 7.5. Pictures do not mix: the new
    // clip's show from the start.
    before = pose;
    ApplyClip(*track.fading, before);
    ApplyClip(play, pose);
    for (std::size_t bone = 0; bone < pose.size(); ++bone) {
        for (int channel = 0; channel < RigData::kChannelCount; ++channel) {
            float& value = pose[bone].channels[channel];
            value = Lerp(before[bone].channels[channel], value, play.m_mixElapsed / play.mix);
        }
    }
}

// Poses are worked out only when someone looks, so a rig out of view costs no more than its clocks; and one whose
// clips stand still, as a finished clip or a frozen rig does, or that is looked at twice in a frame, is posed once.
const Rig::Pose& Rig::ComputePose(bool withClips) const {
    if (!withClips) {
        // Shared by all rigs: the result holds only until the next setup pose is asked for.
        static Pose setup;
        PoseInto(setup, false);
        return setup;
    }
    if (!PoseHolds()) {
        PoseInto(m_pose, true);
        const PoseKey key = KeyOfPose();
        for (std::size_t i = 0; i < m_tracks.size(); ++i) {
            m_tracks[i].posed = key[i];
        }
        m_tracksPlayingPosed = m_tracksPlaying;
        m_poseMade = true;
        ++m_poseSerial;
    }
    return m_pose;
}

// As `KeyOfPose()` being where each track was posed, track by track, without making the key: most rigs play one clip
// on one track, and a frame that stands still asks this of every rig it shows. Past the last track that plays now and
// did then, none plays nor did.
bool Rig::PoseHolds() const {
    if (!m_poseMade || m_tracksPlayingPosed != m_tracksPlaying) {
        return false;
    }
    for (std::size_t i = 0; i < m_tracksPlaying; ++i) {
        const Track& track = m_tracks[i];
        const TrackAt& at = track.posed;
        if (!track.current) {
            if (at.playing) {
                return false;
            }
            continue;
        }
        const ClipPlay& play = *track.current;
        // The clip's time is compared, not the running clock: a finished clip of length 2 is at 2
        // whether its clock says 3 or 4, and its pose holds.
        if (!at.playing || at.clip != play.m_clip || at.clipTime != play.ClipTime() || at.length != play.length) {
            return false;
        }
        // A key that does not fade holds the fading fields as they start.
        const bool fades = track.fading && play.m_mixElapsed < play.mix;
        if (fades != at.fades) {
            return false;
        }
        if (fades) {
            const ClipPlay& fading = *track.fading;
            if (at.fadingClip != fading.m_clip || at.fadingClipTime != fading.ClipTime() ||
                at.fadingLength != fading.length || at.mix != play.mix || at.mixElapsed != play.m_mixElapsed) {
                return false;
            }
        }
    }
    return true;
}

// Whatever clips bring to a pose must be both recorded here and compared in `PoseHolds`, or a
// changed pose would pass for the old one.
Rig::PoseKey Rig::KeyOfPose() const {
    PoseKey key;
    for (std::size_t i = 0; i < m_tracks.size(); ++i) {
        const Track& track = m_tracks[i];
        if (!track.current) {
            continue;
        }
        const ClipPlay& play = *track.current;
        TrackAt& at = key[i];
        at = {.clip = play.m_clip, .clipTime = play.ClipTime(), .length = play.length, .playing = true};
        if (track.fading && play.m_mixElapsed < play.mix) {
            const ClipPlay& fading = *track.fading;
            at.fadingClip = fading.m_clip;
            at.fadingClipTime = fading.ClipTime();
            at.fadingLength = fading.length;
            at.fades = true;
            at.mix = play.mix;
            at.mixElapsed = play.m_mixElapsed;
        }
    }
    return key;
}

// Needs `m_data`. Pictures are settled in rising order of weight: skin, attachment, then the swaps
// of each track, later tracks last.
void Rig::PoseInto(Pose& pose, bool withClips) const {
    const std::vector<RigData::Bone>& bones = m_data->bones;
    pose.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        pose[i].channels = RigData::kUnchanged;
        pose[i].channels[RigData::kAlpha] = bones[i].alpha;
        pose[i].picture = ShownSkin().looks[i].picture.Get();
    }
    for (const auto& [bone, picture] : m_attachments) {
        pose[bone].picture = picture.Get();
    }
    for (const Track& track : m_tracks) {
        if (withClips && track.current) {
            ApplyTrack(track, pose);
        }
    }
    // Turns channels into placements down the tree. A parent must stand before its children in the
    // list, since its finished placement, color and flash are read here.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const RigData::Bone& bone = bones[i];
        PosedBone& posed = pose[i];
        // The names follow the order of the channels in `RigData`, and must change with it.
        const auto [x, y, rotation, scaleX, scaleY, red, green, blue, alpha, flash] = posed.channels;
        posed.placement = Affine::Place(bone.position + Vector2(x, y), bone.rotation + rotation,
                                        bone.scale * Vector2(scaleX, scaleY));
        posed.color = {red, green, blue, Clamp01(alpha)};
        posed.flash = Clamp01(flash);
        if (bone.parent >= 0) {
            const PosedBone& parent = pose[bone.parent];
            posed.placement = parent.placement * posed.placement;
            posed.color = parent.color * posed.color;
            // Colors multiply down the tree, but flash takes the stronger: 0.3 above 0.8 gives
            // 0.8.
            posed.flash = std::max(parent.flash, posed.flash);
        }
    }
}

// With a unit of 1, 250 pixels become 2.5. Flips are negative scales, so they mirror about the
// rig's origin.
Affine Rig::FromPixels() const {
    const float scale = unit / kPixelsPerUnit;
    return Affine::Scale(flipX ? -scale : scale, flipY ? -scale : scale);
}

std::optional<Affine> Rig::BonePlacement(std::string_view bone) const {
    const int index = m_data ? m_data->FindBone(bone) : -1;
    if (index < 0) {
        return std::nullopt;
    }
    // Undoes the scale of `FromPixels` on the axes but not on the origin: with a unit of 2, 0.02 *
    // 50 = 1. A bone at its natural size thus has axes of length 1, and flips remain.
    const float toPixels = kPixelsPerUnit / unit;
    return FromPixels() * ComputePose(true)[index].placement * Affine::Scale(toPixels, toPixels);
}

std::optional<Vector3> Rig::BoneWorldPosition(std::string_view bone) const {
    const std::optional<Affine> placement = BonePlacement(bone);
    return placement ? std::optional(Object()->TransformPoint(Vector3(placement->Origin(), 0))) : std::nullopt;
}

bool Rig::MayShowIn(const Rect& world) const {
    if (!m_data) {
        return false;
    }
    // One that shows nothing at rest may be any size.
    const Reach& reach = WorldReach();
    return !reach.sized || reach.world.Overlaps(world);
}

// Tells culling the placement that the rectangle was found at, as every renderer's own does.
const Rect* Rig::CullingRect(KnownBounds& known) const {
    if (!m_data) {
        return nullptr;
    }
    // Must run before the version is read, as it brings the placement up to date.
    const Reach& reach = WorldReach();
    known.version = reach.placement;
    known.known = true;
    return reach.sized ? &reach.world : nullptr;
}

// Kept until the placement, unit or a flip changes; `SetSkin` marks it unknown when the rectangle
// at rest is measured anew.
const Rig::Reach& Rig::WorldReach() const {
    const std::uint32_t placement = PlacementVersion();
    Reach& reach = m_reach;
    if (!reach.known || reach.placement != placement || reach.unit != unit || reach.flipX != flipX ||
        reach.flipY != flipY) {
        // Clips may carry the pictures well outside the setup pose.
        const float side = std::max(m_setupRect.width, m_setupRect.height);
        // A square about the middle of the rig at rest: 100 by 200 pixels with a reach of 50 gives
        // sides of 2 * (200 + 50) = 500.
        const Rect roomy = Rect::FromCenter(m_setupRect.Center(), Vector2(2 * (side + m_data->reach)));
        reach = {(ToWorld() * FromPixels()).Around(roomy), placement, unit, flipX, flipY, side != 0, true};
    }
    return reach;
}

// Covers what the skin and attachments show; pictures that only a clip swaps in are not asked for.
void Rig::ReadPicturesAhead() {
    if (!m_data || m_data->skins.empty()) {
        return;
    }
    const Atlas& atlas = Atlas::Instance();
    for (const RigData::Look& look : ShownSkin().looks) {
        if (look.picture && look.picture->texture) {
            atlas.ReadAhead(*look.picture->texture);
        }
    }
    for (const auto& [bone, picture] : m_attachments) {
        if (picture && picture->texture) {
            atlas.ReadAhead(*picture->texture);
        }
    }
}

Rig::DrawnFrom Rig::DrawingNow() const {
    // Brings the pose up to date first, so that the serial below belongs to what will be drawn.
    ComputePose(true);
    const Material* material = (GetMaterial() ? GetMaterial() : Material::Default()).Get();
    return {m_data.Get(), m_poseSerial, Object()->PlacementVersion(), unit, flipX, flipY, GetColor(), material};
}

// As `DrawingNow() == m_drawnFrom`, without working out a pose that has changed, which the drawing that follows does:
// a pose that holds keeps its serial.
std::uint64_t Rig::DrawnVersion() const {
    // Returns 0 if anything differs or nothing was drawn yet. The order matters: the kept material
    // pointer is followed only after it has proved to be the present material, as the old one may
    // be gone.
    const DrawnFrom& drawn = m_drawnFrom;
    if (!m_data || m_drawnVersion == 0 || drawn.data != m_data.Get() || drawn.unit != unit || drawn.flipX != flipX ||
        drawn.flipY != flipY || drawn.placement != Object()->PlacementVersion() || !(drawn.color == GetColor()) ||
        drawn.material != (GetMaterial() ? GetMaterial() : Material::Default()).Get() || !PoseHolds() ||
        drawn.pose != m_poseSerial || !drawn.material->LooksLike(*m_drawnMaterial)) {
        return 0;
    }
    return m_drawnVersion;
}

void Rig::Draw(DrawList& list) {
    if (!m_data) {
        return;
    }
    const Affine toWorld = ToWorld() * FromPixels();
    const Material& shared = GetMaterial() ? *GetMaterial() : *Material::Default();
    // The material is compared by its look as well as its address, since it can be altered in
    // place; that is why a copy is kept.
    if (const DrawnFrom from = DrawingNow();
        m_drawnVersion == 0 || !(from == m_drawnFrom) || !shared.LooksLike(*m_drawnMaterial)) {
        m_drawnFrom = from;
        m_drawnMaterial = shared;
        ++m_drawnVersion;
    }
    const Pose& pose = ComputePose(true);
    // A bone drawn as it was kept is copied from its last drawing, which holds while the object stays where it is.
    const KeptFor keptFor{m_poseSerial, unit, flipX, flipY};
    if (m_keptBones.size() != pose.size() || !(m_keptFor == keptFor)) {
        m_keptBones.assign(pose.size(), KeptPicture{});
        m_keptFor = keptFor;
    }
    const std::uint32_t placement = Object()->PlacementVersion();
    // The drawing order is a list of its own, as the bones are ordered by parentage.
    for (const int index : m_data->drawOrder) {
        const PosedBone& posed = pose[index];
        if (!posed.picture || posed.color.a <= 0) {
            continue;
        }
        const RigData::Bone& bone = m_data->bones[index];
        Rect where = posed.picture->RectAt(posed.picture->Size() * kPixelsPerUnit);
        where.x += bone.offset.x;
        where.y += bone.offset.y;

        Paint paint{GetColor(), &shared};
        const Color tint = posed.color * ShownSkin().looks[index].tint;
        // `paint.material` may point at this, so it must outlive the call that adds the picture.
        std::optional<Material> changed;
        if (bone.additive || posed.flash > 0 || shared.colorVary) {
            paint.material = &changed.emplace(shared);
            changed->additive |= bone.additive;
            changed->flash = std::max(shared.flash, posed.flash);
            // On this path the tint goes into the material and the paint keeps the rig's own
            // color; on the other path the paint carries both. Putting it in both places would
            // tint the bone twice.
            changed->color = shared.color * tint;
            // A material made for this drawing alone is prepared afresh: a kept one is told from another by its place.
            list.AddPicture(*posed.picture, toWorld * posed.placement, where, paint);
            continue;
        }
        paint.color = GetColor() * tint;
        KeptPicture& kept = m_keptBones[static_cast<std::size_t>(index)];
        // If the kept drawing cannot be used, the picture is added afresh and `kept` is handed
        // over to be filled for next time.
        if (!list.AddKept(kept, placement, paint)) {
            list.AddPicture(*posed.picture, toWorld * posed.placement, where, paint, kept, placement);
        }
    }
}

void BoneFollower::Describe(Fields& fields) {
    fields.Add("rig", rig);
    fields.Add("bone", bone);
    fields.Add("followRotation", followRotation);
    fields.Add("followScale", followScale);
}

// Without a rig or a bone of that name the object stays where it is.
void BoneFollower::Follow() {
    const std::optional<Affine> placement = rig ? rig->BonePlacement(bone) : std::nullopt;
    if (!placement) {
        return;
    }
    const Affine world = Affine::From(rig->Object()->WorldMatrix()) * *placement;
    // Only x and y follow; the object keeps its own depth.
    Object()->SetPosition(Vector3(world.Origin(), Object()->Position().z));
    if (followRotation) {
        Object()->SetEulerAngles({0, 0, std::atan2(world.xy, world.xx) * kRadiansToDegrees});
    }
    if (followScale) {
        // Taken from the placement within the rig, so the scale of the rig's object is left out.
        // Lengths have no sign, so a flip does not mirror the follower.
        Object()->SetLocalScale({Length(placement->Direction({1, 0})), Length(placement->Direction({0, 1})), 1});
    }
}

} // namespace engine
