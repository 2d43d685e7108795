#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig_data.h"

namespace engine {

// One playing of a clip on a track of a rig.
//
// What tells where the clip stands comes first, on one line of the processor's cache: a frame that stands still asks
// it of every rig it shows.
class ClipPlay {
public:
    bool loop = false;
    int track = 0;
    float length = 0;
    float time = 0; // seconds since its start, counting on through loops; set it to scrub
    float timeScale = 1;
    float mix = 0; // seconds to fade in from the clip before

private:
    friend class Rig;

    const RigData::Clip* m_clip = nullptr; // null for a name that the rig does not know
    float m_delay = 0;
    float m_mixElapsed = 0;
    bool m_started = false;
    bool m_reportedEnd = false;
    Shared<RigData> m_data;

public:
    std::string name;

    // Where it is within the clip, in seconds.
    float ClipTime() const;
    bool IsComplete() const { return time >= length; }

    // At its end, or at the end of every round of a loop. Not raised once another clip has replaced it.
    Event<> Completed;
};

// Shows a cut-out figure and plays its clips. A higher track holds over a lower one for whatever its clip moves; all
// else stands as set up. A clip that has ended keeps its last pose.
//
// A disabled rig is not drawn. To keep it on show without it moving, set `frozen`.
class Rig : public Renderer {
    // Where it may draw in the world, which culling asks about in every frame: kept while its object stays where it is
    // and its figure, unit and flips stand as they were when it was found. With the fields below it, it lies on the
    // line of the processor's cache that culling asks for after the renderer's own.
    struct Reach {
        Rect world;
        std::uint32_t placement = 0;
        float unit = 0;
        bool flipX = false;
        bool flipY = false;
        bool sized = false; // a figure whose setup pose shows something
        bool known = false;
    };
    mutable Reach m_reach;

public:
    static constexpr int kTrackCount = 3;
    // A clip that the rig lacks shows nothing and completes after this long.
    static constexpr float kUnknownClipLength = 0.25f;

    Rig() { ReadsPicturesAhead(); }

    void Describe(Fields& fields) override;

    float timeScale = 1;
    bool unscaledTime = false;
    bool frozen = false;
    bool flipX = false;
    bool flipY = false;
    float unit = 1; // local units for 100 design pixels

    const Shared<RigData>& Data() const { return m_data; }
    // Also clears the tracks and attachments.
    void SetData(Shared<RigData> data);
    // Takes the other's figure, skin, flips and the clip of its first track.
    void CopyFrom(const Rig& other);

    // Clips
    bool HasClip(std::string_view name) const { return m_data && m_data->FindClip(name); }
    float ClipLength(std::string_view name) const;
    // Replaces what the track plays and has queued.
    Shared<ClipPlay> Play(std::string_view name, bool loop = false, int track = 0);
    // Follows the track's last clip: `delay` seconds after that one's start or, for 0 and less, that long before its
    // end (the end of its current round, for a loop).
    Shared<ClipPlay> Queue(std::string_view name, bool loop = false, float delay = 0, int track = 0);
    Shared<ClipPlay> Current(int track = 0) const { return m_tracks.at(track).current; }
    // Empty when the track is clear.
    std::string ClipName(int track = 0) const { return Current(track) ? Current(track)->name : ""; }
    void ClearTrack(int track);
    void ClearTracks();
    // Moves the clips on by hand, with all their notices.
    void Advance(float seconds);

    // Completed and Signalled are below, after what drawing asks of the rig in every frame.

    // Looks
    const std::string& Skin() const { return m_skin; }
    bool HasSkin(std::string_view name) const { return m_data && m_data->FindSkin(name); }
    // An unknown or empty name shows the default skin.
    void SetSkin(std::string_view name);
    // Shows a picture of the rig's on a bone, or none for an empty name. An unknown bone is ignored.
    void SetAttachment(std::string_view bone, std::string_view picture);
    // Takes back the attachments and any fade from an earlier clip.
    void SetToSetupPose();

    // A bone as it is posed now: its origin in this object's space, and its axes at their scale in the rig.
    std::optional<Affine> BonePlacement(std::string_view bone) const;
    std::optional<Vector3> BoneWorldPosition(std::string_view bone) const;

    void Draw(DrawList& list) override;
    // Changes where its pose, placement, flips, unit, colour or material, also in place, are not as they were drawn.
    std::uint64_t DrawnVersion() const override;
    // Around the setup pose, so that it does not quiver with the clips.
    Rect LocalRect() const override { return FromPixels().Around(m_setupRect); }
    bool MayShowIn(const Rect& world) const override;
    const Rect* CullingRect(KnownBounds& known) const override;

protected:
    // The pictures of its skin and its attachments.
    void ReadPicturesAhead() override;
    void OnLoaded() override;
    void OnCopiedFrom(const Component& source) override;

private:
    struct PosedBone {
        RigData::Channels channels;
        const Picture* picture;
        Affine placement;
        Color color;
        float flash;
    };
    using Pose = std::vector<PosedBone>;
    // What a track's clips make of the pose: the same clips at the same places within them, mixed alike, pose the
    // same, as a clip that has ended does while its time goes on.
    struct TrackAt {
        const RigData::Clip* clip = nullptr;
        float clipTime = 0, length = 0;
        bool playing = false;
        bool fades = false;
        float mix = 0, mixElapsed = 0;
        const RigData::Clip* fadingClip = nullptr;
        float fadingClipTime = 0, fadingLength = 0;

        bool operator==(const TrackAt&) const = default;
    };
    using PoseKey = std::array<TrackAt, kTrackCount>;
    struct Track {
        mutable TrackAt posed; // where the pose that the rig holds was worked out, which clearing the track keeps
        Shared<ClipPlay> current;
        Shared<ClipPlay> fading;
        std::vector<Shared<ClipPlay>> queue;
    };

    void Update() override;

    Shared<ClipPlay> NewPlay(std::string_view name, bool loop, int track) const;
    static void Begin(Track& track, Shared<ClipPlay> play);
    void AdvanceTrack(Track& track, float seconds);
    void RaiseSignals(const Shared<ClipPlay>& play, float from);

    Affine FromPixels() const;
    const Reach& WorldReach() const;
    const RigData::Skin& ShownSkin() const { return m_data->skins[m_skinIndex]; }
    // The setup pose is valid until any rig is next posed; the pose with the clips is this rig's own, and is worked
    // out again only when its clips have moved or its looks have changed.
    const Pose& ComputePose(bool withClips) const;
    void PoseInto(Pose& pose, bool withClips) const;
    PoseKey KeyOfPose() const;
    bool PoseHolds() const;
    // Past the last track that plays, none does.
    void TracksChanged();
    // Its skin, its attachments or its figure have changed, and with them the pose.
    void Relooked() { m_poseMade = false; }
    static void ApplyClip(const ClipPlay& play, Pose& pose);
    static void ApplyTrack(const Track& track, Pose& pose);

    // What its last drawing was made from, which drawn again draws the same.
    struct DrawnFrom {
        const RigData* data = nullptr;
        std::uint32_t pose = 0;
        std::uint32_t placement = 0;
        float unit = 0;
        bool flipX = false;
        bool flipY = false;
        Color color;
        const Material* material = nullptr;

        bool operator==(const DrawnFrom&) const = default;
    };
    DrawnFrom DrawingNow() const;

    // What a frame that stands still asks of every rig it shows, whether it draws as it was drawn, lies together from
    // here on: the copy of the material drawn with, and the first track with where its pose was worked out.
    Shared<RigData> m_data;
    std::uint64_t m_drawnVersion = 0;
    DrawnFrom m_drawnFrom;
    mutable std::uint32_t m_poseSerial = 0; // counts the poses worked out
    mutable bool m_poseMade = false;
    std::uint8_t m_tracksPlaying = 0;              // up to the last track that plays
    mutable std::uint8_t m_tracksPlayingPosed = 0; // as it was when the pose was worked out
    std::optional<Material> m_drawnMaterial;       // its fields, which change in place
    std::array<Track, kTrackCount> m_tracks;

    std::string m_skin;
    std::string m_firstClip;
    bool m_loopFirstClip = true;
    bool m_randomStart = false;

    std::size_t m_skinIndex = 0;
    Rect m_setupRect;
    std::vector<std::pair<int, Shared<Picture>>> m_attachments;
    mutable Pose m_pose;

    // What drawing each bone keeps, for a frame in which the rig, its pose and its object stand as they did: it holds
    // for the pose, flips and unit that it was drawn with.
    struct KeptFor {
        std::uint32_t pose = 0;
        float unit = 0;
        bool flipX = false;
        bool flipY = false;

        bool operator==(const KeptFor&) const = default;
    };
    std::vector<KeptPicture> m_keptBones;
    KeptFor m_keptFor;

public:
    Event<const Shared<ClipPlay>&> Completed;
    // A clip has passed one of its <Signal> marks.
    Event<const std::string&> Signalled;
};

// A rig for use in a canvas, where a unit is one design pixel.
class RigGraphic : public Rig {
public:
    RigGraphic() { unit = 100; }
};

// Keeps its object on a bone of a rig.
class BoneFollower : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Rig> rig;
    std::string bone;
    bool followRotation = true;
    bool followScale = false;

    // Moves there now, without waiting for the late update.
    void Follow();

private:
    void LateUpdate() override { Follow(); }
};

} // namespace engine
