#include "engine/render/frame.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#include <span>

#include "engine/log.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

bool& CheckingDrawnVersions() {
#ifdef NDEBUG
    static bool checking = false;
#else
    static bool checking = true;
#endif
    return checking;
}

} // namespace

// What one view of a frame takes: the part of the world that it shows, and which renderers may be in it.
struct ViewCut {
    Rect visible;
    std::uint32_t layers;
    bool overlays;

    bool operator==(const ViewCut&) const = default;
};

// What drawing a sprite as it kept its last drawing takes, found as it is listed, so that drawing it reads nothing
// of the sprite: its place in the scene's table of what sprites keep, which holds its paint, or none for a renderer
// that draws itself, and the placement version that what it keeps must have been made at.
struct KeptDraw {
    int at = -1;
    std::uint32_t placement = 0;
};

// A renderer that a view may show, with its object, and for a filed sprite what culling filed of it, which is all that
// listing one that has not changed reads.
struct Shown {
    Renderer* renderer;
    SceneObject* object;
    RenderScene::Filed* filed = nullptr;

    // Whether two frames show the same, which marks the same objects seen.
    bool SameSight(const Shown& other) const { return renderer == other.renderer && object == other.object; }
};

// Where a renderer that culling walks goes in a view's drawing order, but for the number that its group has there;
// or that the canvas above it draws it. With its object's placement version, which when it changes tells at once that
// it draws otherwise.
struct WalkedKey {
    Renderer* renderer;
    SortingGroup* group = nullptr;
    std::uint64_t order = 0; // its sorting layer, order and material's queue, as `Major` packs them
    std::uint64_t minor = 0;
    std::uint32_t placement = 0;
    bool drawnByAncestor = false;

    bool operator==(const WalkedKey&) const = default;
};

// The same for a sorting group that a view shows, with the group around it.
struct GroupKey {
    SortingGroup* group;
    SortingGroup* container;
    std::uint64_t order;
    std::uint64_t minor;

    bool operator==(const GroupKey&) const = default;
};

// Culls, sorts and draws the renderers of one view after another.
//
// A frame in which nothing that a list shows has changed takes the list as it was. The scene hears of every change to
// a filed sprite, its colour, picture, sorting, placement or listing, and the recording holds what the materials of
// the sprites drawn as they were kept were then, and what each view's camera was; all of that is compared before the
// rest. Of everything else, which may draw anything, the recording holds what it drew, each in a list of its own, and
// it is drawn again so in every frame that would take the list again: the list is taken only where each draws the same
// to the byte, in the same place in the order. Those drawings are made in the frame after one in which all the rest
// stood still, and once they are found changed, not again for a while: drawing them twice costs a frame of play that
// is not still.
class FrameRecorder {
public:
    // Whether `list` still holds what recording it afresh would put there, when the views are these. If it does, each
    // view's background and image passes are taken afresh, and the list is left as it is.
    bool TakeAgain(DrawList& list, std::span<const ViewCut> views, std::span<const Ref<Camera>> cameras) {
        m_capturing = false;
        if (m_captureWait > 0) {
            --m_captureWait;
        }
        // Until live drawings are made again, nothing can be taken again.
        if ((!m_held.captured && m_captureWait > 0) || !StandsStill(list, views, cameras)) {
            return false;
        }
        if (!m_held.captured) {
            m_capturing = true;
            return false;
        }
        if (!LiveDrawsStand(list)) {
            m_captureWait = m_captureBackoff;
            m_captureBackoff = std::min(2 * m_captureBackoff, kMostCaptureWait);
            return false;
        }
        m_captureBackoff = 1;
        SceneObject::BeginSighting(false);
        for (const DrawList::View& view : list.Views()) {
            for (const DrawList::Command& command : view.commands) {
                if (command.state.sheet != Atlas::kSharedSheet) {
                    Atlas::Instance().KeepSheet(command.state.sheet);
                }
            }
        }
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            DrawList::View& view = list.ViewAt(i);
            view.imagePasses.clear();
            cameras[i]->ImageRendered.Raise(view.imagePasses);
        }
        return true;
    }

    // Keeps what tells whether the list just recorded holds in a later frame.
    void Hold(DrawList& list) {
        m_held.recording = ++m_lastRecording;
        list.SetRecording(m_held.recording);
        m_held.structure = SceneObject::StructureVersion();
        m_held.changes = m_scene.Changes();
        m_held.ancestry = m_scene.AncestryVersion();
        m_held.generation = Atlas::Instance().Generation();
        m_held.screen = Screen::Size();
        std::ranges::sort(m_keptMaterials); // only so that each is held once
        const auto [end, last] = std::ranges::unique(m_keptMaterials);
        m_keptMaterials.erase(end, last);
        m_held.materials.clear();
        for (const Material* material : m_keptMaterials) {
            if (material) {
                m_held.materials.emplace_back(material, *material);
            }
        }
        m_held.captured = m_capturing && !m_captureFailed;
    }

    // Finds the renderers that each view may show: the filed sprites in the squares that it reaches, and then the
    // renderers that are walked in every frame.
    void Cull(std::span<const ViewCut> views) {
        m_shown.swap(m_shownBefore);
        m_shown.resize(views.size());
        for (std::vector<Shown>& shown : m_shown) {
            shown.clear();
        }
        m_scene.FileChanged();
        m_held.views.resize(views.size());
        m_scene.BeginLooksNear();
        for (std::size_t view = 0; view < views.size(); ++view) {
            if (!views[view].overlays) {
                LookUp(views[view], m_shown[view]);
                m_scene.ReadAheadNear(views[view].visible, Near(views[view].visible), views[view].layers);
            }
            m_held.views[view].cut = views[view];
        }
        CullWalked(views, m_shown);
        MarkSeen();
    }

    // The renderers that culling walks, added to what each view shows, as many views at a time as a set has room for.
    void CullWalked(std::span<const ViewCut> views, std::vector<std::vector<Shown>>& shown) {
        for (std::size_t first = 0; first < views.size(); first += kMostViews) {
            CullFor(views.subspan(first, std::min(kMostViews, views.size() - first)), first, shown);
        }
    }

    // Marks the objects of what the views show as seen, unless they show what they showed in the frame before, in
    // the same hierarchy, whose marks then hold: so a frame that stands still writes to none of its objects.
    void MarkSeen() {
        const auto same = [](const std::vector<Shown>& now, const std::vector<Shown>& before) {
            if (now.size() != before.size()) {
                return false;
            }
            for (std::size_t i = 0; i < now.size(); ++i) {
                if (!now[i].SameSight(before[i])) {
                    return false;
                }
            }
            return true;
        };
        const bool afresh =
            std::exchange(m_sightedStructure, SceneObject::StructureVersion()) != SceneObject::StructureVersion() ||
            !std::ranges::equal(m_shown, m_shownBefore, same);
        SceneObject::BeginSighting(afresh);
        if (!afresh) {
            return;
        }
        for (const std::vector<Shown>& shown : m_shown) {
            for (std::size_t i = 0, count = shown.size(); i < count; ++i) {
                if (i + 8 < count) {
                    shown[i + 8].object->PrefetchState();
                }
                shown[i].object->MarkSeen();
            }
        }
    }

    // The filed sprites that a view shows, which count as seen.
    void LookUp(const ViewCut& view, std::vector<Shown>& shown) const {
        m_scene.VisitFiled(view.visible, [&](RenderScene::Filed& sprite) {
            if (sprite.layer < kLayers && (view.layers >> sprite.layer & 1) != 0 &&
                sprite.world.Overlaps(view.visible)) {
                shown.push_back({sprite.renderer, sprite.object, &sprite});
            }
        });
    }

    // The renderers that are walked are walked once for all views, with their objects asked for well before they are
    // read. Of a sprite, only the line that culling reads is asked for, and of any other renderer all of it; of its
    // object the line that tells whether it has moved: a renderer whose object and own rectangle are as they were
    // keeps the bounds that were found for it before, and only a moved one's matrices are asked for. Which views take
    // a renderer's layer is known before its bounds are looked at, so that each is measured only against the views
    // that could show it, and what lies near each view is worked out once. This is for as many views as a set has
    // room for, the first of which is `firstView`.
    void CullFor(std::span<const ViewCut> views, std::size_t firstView, std::vector<std::vector<Shown>>& shown) {
        // By whether a renderer is an overlay and by its object's layer, a bit for each view that may show it.
        std::array<std::array<ViewSet, kLayers>, 2> takers{};
        for (std::size_t view = 0; view < views.size(); ++view) {
            for (unsigned layer = 0; layer < kLayers; ++layer) {
                if ((views[view].layers >> layer & 1) != 0) {
                    takers[views[view].overlays ? 1 : 0][layer] |= ViewSet{1} << view;
                }
            }
        }
        std::array<Rect, kMostViews> near;
        for (std::size_t view = 0; view < views.size(); ++view) {
            near[view] = Near(views[view].visible);
        }
        const std::vector<Renderer*>& renderers = m_scene.Walked();
        const std::vector<SceneObject*>& objects = m_scene.WalkedObjects();
        std::vector<KnownBounds>& bounds = m_scene.WalkedBounds();
        // An object is asked for first, and its parent, whose matrix a moved object's own is made from, later.
        constexpr std::size_t kAhead = 8;
        for (std::size_t i = 0, count = renderers.size(); i < count; ++i) {
            if (i + 2 * kAhead < count) {
                PrefetchCulled(*renderers[i + 2 * kAhead]);
                objects[i + 2 * kAhead]->PrefetchState();
            }
            if (i + kAhead < count) {
                const SceneObject& ahead = *objects[i + kAhead];
                const bool sprite = renderers[i + kAhead]->m_isSprite;
                if (!sprite) {
                    Prefetch(*renderers[i + kAhead]);
                }
                if (!bounds[i + kAhead].known || ahead.PlacementVersion() != bounds[i + kAhead].version) {
                    ahead.Prefetch();
                    if (const SceneObject* parent = ahead.ParentPointer()) {
                        parent->Prefetch();
                    }
                }
            }
            Renderer& renderer = *renderers[i];
            // A layer that no mask has room for is in no view.
            const auto layer = static_cast<unsigned>(objects[i]->Layer());
            ViewSet maybe = layer < kLayers ? takers[renderer.m_overlay ? 1 : 0][layer] : 0;
            if (maybe == 0) {
                continue;
            }
            const Rect* world = renderer.m_isSprite
                                    ? &SpriteBounds(static_cast<const Sprite&>(renderer), *objects[i], bounds[i])
                                    : renderer.CullingRect(bounds[i]);
            const ViewSet takers = maybe;
            bool seen = false;
            for (; maybe != 0; maybe &= maybe - 1) {
                const auto view = static_cast<std::size_t>(std::countr_zero(maybe));
                if (world ? world->Overlaps(views[view].visible) : renderer.MayShowIn(views[view].visible)) {
                    shown[firstView + view].push_back({&renderer, objects[i]});
                    seen = true;
                }
            }
            if (!seen && (renderer.m_readsAhead || renderer.m_isSprite)) {
                ReadAheadIfNear(renderer, world, std::span(near).first(views.size()), takers);
            }
        }
    }

    // Begins a frame's recording, after `TakeAgain` has found that the list does not hold.
    void BeginRecording() {
        m_held.recording = 0;
        m_keptMaterials.clear();
        m_lastKeptMaterial = nullptr;
        m_captureFailed = false;
        if (m_capturing) {
            m_liveCommands.clear();
            m_liveVertices.clear();
            m_liveIndices.clear();
        }
    }

    void Record(DrawList& list, std::size_t view) {
        ++m_viewStamp;
        m_recordingView = view;
        HeldView& held = m_held.views[view];
        held.walked.clear();
        held.groups.clear();
        held.live.clear();
        m_entries.clear();
        m_arrivals.clear();
        m_keptDraws.clear();
        m_groupCount = 0;
        const std::vector<Shown>& shown = m_shown[view];
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Of a filed sprite, culling has just read all that listing it takes; of any other renderer, what listing
            // reads of it is asked for, and later its object.
            if (i + 16 < shown.size() && !shown[i + 16].filed) {
                PrefetchForListing(*shown[i + 16].renderer);
            }
            if (i + 8 < shown.size() && !shown[i + 8].filed) {
                shown[i + 8].object->Prefetch();
            }
            shown[i].filed ? AddFiled(shown[i]) : Add(*shown[i].renderer);
        }
        Sort(view);
        m_firstOfGroup.assign(m_groupCount + 1, 0);
        for (std::size_t i = m_entries.size(); i-- > 0;) {
            m_firstOfGroup[m_entries[i].Container()] = i;
        }
        DrawGroup(list, kNoGroup);
    }

private:
    static constexpr std::uint32_t kNoGroup = 0;
    // The most frames that pass, after live drawings were found changed, before they are made again. The wait doubles
    // from one frame each time that they are found changed, until the list is taken again: a scene whose creatures
    // idle draws them twice in some four seconds.
    static constexpr int kMostCaptureWait = 256;

    // What a renderer that the scene does not watch drew on its own, at these ends of the recorder's tables, and the
    // version that it told for that drawing, if any.
    struct LiveDraw {
        Renderer* renderer;
        std::size_t commandsEnd, verticesEnd, indicesEnd;
        std::uint64_t version;
    };
    // What a view was recorded from: its part of the world, the walked renderers that it showed and the groups, and
    // what was drawn live there.
    struct HeldView {
        ViewCut cut{};
        std::vector<WalkedKey> walked;
        std::vector<GroupKey> groups;
        std::vector<LiveDraw> live;
    };
    // What the last recording was made from.
    struct Held {
        std::uint64_t recording = 0; // as the list was given it; 0 for none
        std::uint64_t structure = 0;
        std::uint64_t changes = 0;
        std::uint32_t ancestry = 0;
        std::uint32_t generation = 0;
        Vector2 screen{0, 0};
        std::vector<std::pair<const Material*, Material>> materials; // of the sprites drawn as they were kept
        std::vector<HeldView> views;
        bool captured = false; // whether `live` holds what each live drawing drew
    };

    // All of the recording but what was drawn live is as it was: the views, the scene's changes and the materials,
    // the sorting groups shown, and the walked renderers that each view shows and their places in the order.
    bool StandsStill(const DrawList& list, std::span<const ViewCut> views, std::span<const Ref<Camera>> cameras) {
        const Held& held = m_held;
        if (held.recording == 0 || list.Recording() != held.recording || views.size() != held.views.size() ||
            list.Views().size() != views.size() || held.structure != SceneObject::StructureVersion() ||
            held.changes != m_scene.Changes() || held.ancestry != m_scene.AncestryVersion() ||
            held.generation != Atlas::Instance().Generation() || held.screen != Screen::Size() ||
            Atlas::Instance().TakesStock()) {
            return false;
        }
        for (std::size_t i = 0; i < views.size(); ++i) {
            const DrawList::View& view = list.Views()[i];
            const bool camera = i < cameras.size();
            if (!(held.views[i].cut == views[i]) ||
                !(view.worldToScreen == (camera ? cameras[i]->WorldToScreen() : Affine{})) ||
                (camera && view.background != cameras[i]->background)) {
                return false;
            }
        }
        for (const auto& [material, look] : held.materials) {
            if (!material->LooksLike(look)) {
                return false;
            }
        }
        for (const HeldView& view : held.views) {
            for (const GroupKey& group : view.groups) {
                if (!(KeyOf(*group.group) == group)) {
                    return false;
                }
            }
        }
        m_checked.resize(views.size());
        for (std::vector<Shown>& shown : m_checked) {
            shown.clear();
        }
        CullWalked(views, m_checked);
        for (std::size_t i = 0; i < views.size(); ++i) {
            const std::vector<WalkedKey>& walked = held.views[i].walked;
            if (m_checked[i].size() != walked.size()) {
                return false;
            }
            for (std::size_t at = 0; at < walked.size(); ++at) {
                if (!(KeyOf(*m_checked[i][at].renderer, &walked[at]) == walked[at])) {
                    return false;
                }
            }
        }
        return true;
    }

    // Each renderer drawn live draws the same now, alone, as it drew when the list was recorded: one that tells that
    // it does is believed, and the others are drawn again. One found to draw the same tells its version afresh.
    bool LiveDrawsStand(const DrawList& list) {
        std::size_t commands = 0, vertices = 0, indices = 0;
        for (std::size_t i = 0; i < m_held.views.size(); ++i) {
            const DrawList::View& view = list.Views()[i];
            for (LiveDraw& live : m_held.views[i].live) {
                const bool told = live.version != 0 && live.renderer->DrawnVersion() == live.version;
                if (told && !CheckingDrawnVersions()) {
                    commands = live.commandsEnd;
                    vertices = live.verticesEnd;
                    indices = live.indicesEnd;
                    continue;
                }
                if (!DrawAlone(*live.renderer, view.worldToScreen, m_held.views[i].cut.visible)) {
                    return false;
                }
                const DrawList& alone = m_alone;
                const std::vector<DrawList::Command>& drawn = alone.Views().front().commands;
                const auto sameCommand = [](const DrawList::Command& a, const DrawList::Command& b) {
                    return a.state == b.state && a.firstIndex == b.firstIndex && a.indexCount == b.indexCount &&
                           a.hasDistanceFields == b.hasDistanceFields && a.hasColorMixes == b.hasColorMixes &&
                           a.levelsByCard == b.levelsByCard;
                };
                const auto sameBytes = [](const auto& span, const auto& held, std::size_t from, std::size_t to) {
                    return span.size() == to - from &&
                           std::memcmp(span.data(), held.data() + from, span.size_bytes()) == 0;
                };
                if (drawn.size() != live.commandsEnd - commands ||
                    !std::equal(drawn.begin(), drawn.end(),
                                m_liveCommands.begin() + static_cast<std::ptrdiff_t>(commands), sameCommand) ||
                    !sameBytes(alone.Vertices(), m_liveVertices, vertices, live.verticesEnd) ||
                    !sameBytes(alone.Indices(), m_liveIndices, indices, live.indicesEnd)) {
                    if (told) {
                        Log::Error("{} told that it draws as it did, but draws otherwise",
                                   live.renderer->Object()->Path());
                    }
                    return false;
                }
                live.version = live.renderer->DrawnVersion();
                commands = live.commandsEnd;
                vertices = live.verticesEnd;
                indices = live.indicesEnd;
            }
        }
        return true;
    }

    // Draws a renderer into a list of its own, as the view would at the top of its order; false where it fails.
    bool DrawAlone(Renderer& renderer, const Affine& worldToScreen, const Rect& visible) {
        m_alone.Clear();
        m_alone.BeginView(worldToScreen, visible);
        try {
            renderer.Draw(m_alone);
        } catch (const std::exception&) {
            return false; // and the frame recorded afresh tells of it
        }
        return true;
    }

    // Notes a renderer drawn live in the view being recorded, with what it draws alone when the recording is to be
    // held so.
    void HoldDrawn(const DrawList& list, Renderer& renderer) {
        HeldView& held = m_held.views[m_recordingView];
        if (!m_capturing || m_captureFailed) {
            return;
        }
        if (!DrawAlone(renderer, list.Views().back().worldToScreen, held.cut.visible)) {
            m_captureFailed = true;
            return;
        }
        const DrawList& alone = m_alone;
        const std::vector<DrawList::Command>& commands = alone.Views().front().commands;
        m_liveCommands.insert(m_liveCommands.end(), commands.begin(), commands.end());
        m_liveVertices.insert(m_liveVertices.end(), alone.Vertices().begin(), alone.Vertices().end());
        m_liveIndices.insert(m_liveIndices.end(), alone.Indices().begin(), alone.Indices().end());
        held.live.push_back(
            {&renderer, m_liveCommands.size(), m_liveVertices.size(), m_liveIndices.size(), renderer.DrawnVersion()});
    }

    using ViewSet = std::uint64_t;
    static constexpr std::size_t kMostViews = 64;
    static constexpr unsigned kLayers = 32; // as many as a view's mask has bits

    // Near a view is within half its size of it on every side: an elf walking or a view panning at speed comes into
    // it a few dozen frames later, by when its pictures have been read.
    static Rect Near(const Rect& visible) {
        return {visible.x - visible.width / 2, visible.y - visible.height / 2, 2 * visible.width, 2 * visible.height};
    }
    // For a renderer walked in every frame that reads its pictures ahead, or a sprite, whose one picture is read
    // ahead unless it has its place, once it lies near a view that takes it: `near` is what lies near each view.
    static void ReadAheadIfNear(Renderer& renderer, const Rect* world, std::span<const Rect> near, ViewSet takers) {
        for (; takers != 0; takers &= takers - 1) {
            const Rect& by = near[static_cast<std::size_t>(std::countr_zero(takers))];
            if (world ? world->Overlaps(by) : renderer.MayShowIn(by)) {
                if (!renderer.m_isSprite) {
                    renderer.ReadPicturesAhead();
                } else if (const Shared<Picture>& picture = static_cast<Sprite&>(renderer).Picture();
                           picture && picture->texture) {
                    Atlas::Instance().ReadAhead(*picture->texture);
                }
                return;
            }
        }
    }

    // A renderer or a group, with its place in the order packed into two numbers, which no two share.
    struct Entry {
        std::uint64_t major; // containing group, layer, order, queue
        std::uint64_t minor; // depth, serial
        Renderer* renderer;
        std::uint32_t group;
        std::uint32_t arrival; // its place among the entries as they were added

        std::uint32_t Container() const { return static_cast<std::uint32_t>(major >> 40); }
        bool operator<(const Entry& other) const {
            return major != other.major ? major < other.major : minor < other.minor;
        }
    };
    // How a view's entries came and the order that sorting found for them, as places among them.
    struct SortedBefore {
        std::vector<const void*> arrivals;
        std::vector<std::uint32_t> order;
    };

    static std::uint64_t Major(std::uint64_t container, SortingLayer layer, int order, int queue) {
        const auto field = [](int value) {
            return static_cast<std::uint64_t>(std::clamp(value, -32768, 32767) + 32768);
        };
        return container << 40 | static_cast<std::uint64_t>(layer.Index()) << 32 | field(order) << 16 | field(queue);
    }

    static std::uint32_t FarFirst(const SceneObject& object) { return RenderScene::FarFirst(object); }
    static std::uint64_t Minor(std::uint32_t farFirst, std::uint32_t serial) {
        return std::uint64_t{farFirst} << 32 | serial;
    }

    // Mostly the same renderers come in the same order as in the view's frame before, and few have changed their place
    // in the drawing order since: the order found then is taken again, and put right by insertion, which costs next
    // to nothing while so few have moved. Where too many have, or the entries are others, they are sorted afresh.
    void Sort(std::size_t view) {
        if (m_sortedBefore.size() <= view) {
            m_sortedBefore.resize(view + 1);
        }
        SortedBefore& before = m_sortedBefore[view];
        const std::size_t count = m_entries.size();
        bool sorted = false;
        if (before.arrivals == m_arrivals) {
            // Built up rather than made its size first, which would clear each entry that it then overwrites.
            m_arranged.clear();
            for (std::size_t i = 0; i < count; ++i) {
                m_arranged.push_back(m_entries[before.order[i]]);
            }
            m_entries.swap(m_arranged);
            sorted = PutRightByInsertion(m_entries, count);
        } else if (ArrangeAsBefore(before)) {
            sorted = PutRightByInsertion(m_entries, count);
        }
        if (!sorted) {
            std::sort(m_entries.begin(), m_entries.end());
        }
        before.arrivals.swap(m_arrivals);
        before.order.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            before.order[i] = m_entries[i].arrival;
        }
    }

    // Where the entries are mostly the same renderers as in the view's frame before, but some have come, gone or
    // been filed elsewhere, as sprites are that move from square to square, their arrivals are walked together with
    // those of the frame before: each found again within a few places takes the place in the order that it had
    // then, and the others, sorted among themselves, are merged in. False where too many are new to be worth it.
    bool ArrangeAsBefore(const SortedBefore& before) {
        constexpr std::size_t kLookAhead = 8;
        constexpr std::uint32_t kNone = ~std::uint32_t{0};
        const std::size_t count = m_entries.size();
        const std::size_t was = before.arrivals.size();
        if (was == 0) {
            return false;
        }
        m_rankBefore.resize(was);
        for (std::size_t rank = 0; rank < was; ++rank) {
            m_rankBefore[before.order[rank]] = static_cast<std::uint32_t>(rank);
        }
        m_byRankBefore.assign(was, kNone);
        m_newcomers.clear();
        std::size_t next = 0; // in the arrivals of the frame before
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t end = std::min(next + kLookAhead, was);
            std::size_t found = next;
            while (found < end && before.arrivals[found] != m_arrivals[i]) {
                ++found;
            }
            if (found < end) {
                m_byRankBefore[m_rankBefore[found]] = static_cast<std::uint32_t>(i);
                next = found + 1;
            } else {
                m_newcomers.push_back(m_entries[i]);
            }
        }
        if (4 * m_newcomers.size() > count) {
            return false;
        }
        m_arranged.clear();
        for (const std::uint32_t at : m_byRankBefore) {
            if (at != kNone) {
                m_arranged.push_back(m_entries[at]);
            }
        }
        std::sort(m_newcomers.begin(), m_newcomers.end());
        m_entries.clear();
        std::merge(m_arranged.begin(), m_arranged.end(), m_newcomers.begin(), m_newcomers.end(),
                   std::back_inserter(m_entries));
        return true;
    }

    // Sorts entries that are nearly in order, or gives up after moving them `budget` places in all, leaving them all
    // there in some order.
    static bool PutRightByInsertion(std::vector<Entry>& entries, std::size_t budget) {
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (!(entries[i] < entries[i - 1])) {
                continue;
            }
            const Entry moving = entries[i];
            std::size_t hole = i;
            do {
                entries[hole] = entries[hole - 1];
                --hole;
            } while (hole > 0 && moving < entries[hole - 1] && --budget > 0);
            entries[hole] = moving;
            if (budget == 0) {
                return false;
            }
        }
        return true;
    }

    void Enter(const Entry& entry, const void* who, const KeptDraw& kept = {}) {
        m_entries.push_back(entry);
        m_entries.back().arrival = static_cast<std::uint32_t>(m_arrivals.size());
        m_arrivals.push_back(who);
        m_keptDraws.push_back(kept);
    }

    static int QueueOf(const Renderer& renderer) {
        return renderer.m_material ? renderer.m_material->renderQueue : Material::kDefaultQueue;
    }

    // The depth that the object's matrix gives, found again only when the object has moved.
    static std::uint32_t DepthOf(RenderScene::Kept& kept, const SceneObject& object, std::uint32_t placement) {
        if (!kept.depthKnown || kept.depthPlacement != placement) {
            kept.depth = FarFirst(object);
            kept.depthPlacement = placement;
            kept.depthKnown = true;
        }
        return kept.depth;
    }

    // A renderer that is walked, read as it stands.
    void Add(Renderer& renderer) {
        const WalkedKey key = KeyOf(renderer);
        m_held.views[m_recordingView].walked.push_back(key);
        if (key.drawnByAncestor) {
            return;
        }
        // It draws itself, as a sprite draws what it keeps, and so is drawn again when the list may be taken again.
        const std::uint32_t container = NumberOf(key.group);
        Enter({std::uint64_t{container} << 40 | key.order, key.minor, &renderer, kNoGroup}, &renderer);
    }

    // Where a walked renderer goes in the drawing order, but for the number of its group in the view. Given the key
    // that it had, the depth that the key holds stands while its object has not moved, and its matrix is not read.
    WalkedKey KeyOf(Renderer& renderer, const WalkedKey* before = nullptr) {
        m_scene.FindAncestry(renderer);
        const SceneObject& object = *renderer.m_listedObject;
        const std::uint32_t placement = object.PlacementVersion();
        if (renderer.m_drawnByAncestor) {
            return {.renderer = &renderer, .placement = placement, .drawnByAncestor = true};
        }
        std::uint32_t depth = 0;
        if (before && before->renderer == &renderer && !before->drawnByAncestor && before->placement == placement) {
            depth = static_cast<std::uint32_t>(before->minor >> 32);
        } else if (renderer.m_isSprite && static_cast<const Sprite&>(renderer).IsKeptWhole()) {
            depth = DepthOf(m_scene.Keep(renderer), object, placement);
        } else {
            depth = FarFirst(object);
        }
        return {&renderer,
                renderer.m_group,
                Major(0, renderer.m_sortingLayer, renderer.m_sortingOrder, QueueOf(renderer)),
                Minor(depth, renderer.m_serial),
                placement,
                false};
    }

    // A filed sprite, from what culling filed of it, whose listing is found again from the sprite after a change.
    void AddFiled(const Shown& shown) {
        RenderScene::Filed& filed = *shown.filed;
        if (filed.ancestry != m_scene.AncestryVersion()) {
            Relist(*shown.renderer, filed);
        }
        if (filed.drawnByAncestor) {
            return;
        }
        Enter({std::uint64_t{NumberOf(filed.group)} << 40 | filed.order, Minor(filed.depth, filed.serial),
               shown.renderer, kNoGroup},
              shown.renderer, filed.keptWhole ? KeptDraw{filed.kept, filed.placement} : KeptDraw{});
    }

    void Relist(Renderer& renderer, RenderScene::Filed& filed) const {
        m_scene.FindAncestry(renderer);
        RenderScene::Kept& kept = m_scene.KeptAt(filed.kept);
        kept.color = renderer.m_color;
        kept.material = renderer.m_material.Get();
        filed.group = renderer.m_group;
        filed.order = Major(0, renderer.m_sortingLayer, renderer.m_sortingOrder, QueueOf(renderer));
        filed.serial = renderer.m_serial;
        filed.ancestry = m_scene.AncestryVersion();
        filed.keptWhole = static_cast<const Sprite&>(renderer).IsKeptWhole();
        filed.drawnByAncestor = renderer.m_drawnByAncestor;
    }

    // A group enters the view with its first visible member.
    std::uint32_t NumberOf(SortingGroup* group) {
        if (!group) {
            return kNoGroup;
        }
        if (group->m_viewStamp != m_viewStamp) {
            const GroupKey key = KeyOf(*group);
            m_held.views[m_recordingView].groups.push_back(key);
            const std::uint32_t container = NumberOf(key.container);
            group->m_viewStamp = m_viewStamp;
            group->m_number = ++m_groupCount;
            Enter({std::uint64_t{container} << 40 | key.order, key.minor, nullptr, group->m_number}, group);
        }
        return group->m_number;
    }

    GroupKey KeyOf(SortingGroup& group) const {
        return {&group, m_scene.GroupOf(group.m_listedObject->ParentPointer()),
                Major(0, group.sortingLayer, group.sortingOrder, Material::kDefaultQueue),
                Minor(FarFirst(*group.m_listedObject), group.m_serial)};
    }

    // A sprite drawn as it kept its last drawing reads only what its listing found and its place in the scene's table;
    // one that must draw itself is asked for ahead, with its object.
    void DrawGroup(DrawList& list, std::uint32_t group) {
        for (std::size_t i = m_firstOfGroup[group]; i < m_entries.size() && m_entries[i].Container() == group; ++i) {
            if (i + 16 < m_entries.size() && m_entries[i + 16].renderer &&
                m_keptDraws[m_entries[i + 16].arrival].at < 0) {
                Prefetch(*m_entries[i + 16].renderer);
            }
            if (i + 8 < m_entries.size() && m_entries[i + 8].renderer) {
                const KeptDraw& ahead = m_keptDraws[m_entries[i + 8].arrival];
                if (ahead.at >= 0) {
                    const auto* kept = reinterpret_cast<const char*>(&m_scene.KeptAt(ahead.at));
                    __builtin_prefetch(kept);
                    __builtin_prefetch(kept + sizeof(RenderScene::Kept) - 1);
                } else {
                    m_entries[i + 8].renderer->m_listedObject->Prefetch();
                }
            }
            const Entry& entry = m_entries[i];
            if (Renderer* renderer = entry.renderer) {
                const KeptDraw& kept = m_keptDraws[entry.arrival];
                if (kept.at < 0) {
                    Draw(list, *renderer);
                    HoldDrawn(list, *renderer);
                } else {
                    RenderScene::Kept& keeping = m_scene.KeptAt(kept.at);
                    if (!list.AddKept(keeping.picture, kept.placement, {keeping.color, keeping.material})) {
                        Draw(list, *renderer);
                        HoldDrawn(list, *renderer);
                    }
                    // Whether it showed or not: a change of its material in place may show it.
                    if (keeping.material != m_lastKeptMaterial) {
                        m_lastKeptMaterial = keeping.material;
                        m_keptMaterials.push_back(keeping.material);
                    }
                }
            } else {
                DrawGroup(list, entry.group);
            }
        }
    }

    static void PrefetchCulled(const Renderer& renderer) { __builtin_prefetch(&renderer.m_listedObject); }

    // The world rectangle that a sprite covers, as its `MayShowIn` finds it, found again only when its object has
    // moved or its own rectangle has changed.
    static const Rect& SpriteBounds(const Sprite& sprite, const SceneObject& object, KnownBounds& known) {
        const Rect local = sprite.LocalRect();
        const std::uint32_t version = object.PlacementVersion();
        if (!known.known || known.version != version || known.local != local) {
            known = {local, static_cast<const Renderer&>(sprite).ToWorld().Around(local), version, true};
        }
        return known.world;
    }

    // What listing reads of a renderer lies past its component's own fields: its colour, material and order, what it
    // knows of the groups above it and its object, and a sprite's picture and how it is drawn.
    static void PrefetchForListing(const Renderer& renderer) {
        const auto* bytes = reinterpret_cast<const char*>(&renderer);
        for (std::size_t offset = sizeof(Component); offset < sizeof(Renderer) + 64; offset += 64) {
            __builtin_prefetch(bytes + offset);
        }
    }

    // The whole of a renderer is asked for: what culling and drawing read lies in its subclass's fields too.
    static void Prefetch(const Renderer& renderer) {
        const auto* bytes = reinterpret_cast<const char*>(&renderer);
        for (std::size_t offset = 0; offset < sizeof(Renderer) + 64; offset += 64) {
            __builtin_prefetch(bytes + offset);
        }
    }

    static void Draw(DrawList& list, Renderer& renderer) {
        try {
            renderer.Draw(list);
        } catch (const std::exception& error) {
            Log::Error("Cannot draw {}: {}", renderer.Object()->Path(), error.what());
        }
    }

    RenderScene& m_scene = RenderScene::Instance();
    Held m_held;
    std::uint64_t m_lastRecording = 0;
    std::size_t m_recordingView = 0;
    // The materials of the filed sprites drawn as they kept their last drawing, some more than once, which their
    // sprites hold while the scene hears of no change.
    std::vector<const Material*> m_keptMaterials;
    const Material* m_lastKeptMaterial = nullptr;
    // Whether this recording draws what is drawn live a second time, alone, to hold it; and whether that failed.
    bool m_capturing = false;
    bool m_captureFailed = false;
    int m_captureWait = 0;
    int m_captureBackoff = 1;
    DrawList m_alone; // where a renderer is drawn alone
    std::vector<DrawList::Command> m_liveCommands;
    std::vector<DrawList::Vertex> m_liveVertices;
    std::vector<std::uint32_t> m_liveIndices;
    std::vector<std::vector<Shown>> m_checked;            // the walked renderers that each view shows now
    std::vector<std::vector<Shown>> m_shown;              // by view, in the order of the live renderers
    std::vector<std::vector<Shown>> m_shownBefore;        // in the frame before
    std::uint64_t m_sightedStructure = ~std::uint64_t{0}; // the hierarchy's version when objects were last marked
    std::vector<Entry> m_entries;
    std::vector<const void*> m_arrivals; // the renderer or group of each entry, in the order they came
    std::vector<KeptDraw> m_keptDraws;   // in the same order
    std::vector<Entry> m_arranged;
    std::vector<Entry> m_newcomers;            // the entries that the frame before did not have where they came
    std::vector<std::uint32_t> m_rankBefore;   // the place in the order before, by arrival before
    std::vector<std::uint32_t> m_byRankBefore; // the entry now, by its place in the order before
    std::vector<SortedBefore> m_sortedBefore;  // by view
    std::vector<std::size_t> m_firstOfGroup;
    std::uint32_t m_groupCount = 0;
    std::uint64_t m_viewStamp = 0;
};

void SetCheckingDrawnVersions(bool checking) {
    CheckingDrawnVersions() = checking;
}

void RecordFrame(DrawList& list) {
    static FrameRecorder recorder;
    static std::vector<ViewCut> cuts;
    Atlas::Instance().BeginFrame();
    const std::vector<Ref<Camera>> cameras = Camera::All();
    cuts.clear();
    for (const Ref<Camera>& camera : cameras) {
        cuts.push_back({camera->VisibleRect(), camera->cullingMask, false});
    }
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    cuts.push_back({screen, ~0u, true});
    if (recorder.TakeAgain(list, cuts, cameras)) {
        return;
    }
    list.Clear();
    recorder.BeginRecording();
    recorder.Cull(cuts);
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        const Camera& camera = *cameras[i];
        DrawList::View& view = list.BeginView(camera.WorldToScreen(), cuts[i].visible);
        view.background = camera.background;
        recorder.Record(list, i);
        camera.ImageRendered.Raise(view.imagePasses);
    }
    list.BeginView({}, screen);
    recorder.Record(list, cameras.size());
    recorder.Hold(list);
}

} // namespace engine
