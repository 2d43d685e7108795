#include "engine/render/frame.h"

#include <bit>

#include "engine/log.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_scene.h"
#include "engine/render/screen.h"

namespace engine {

// Culls, sorts and draws the renderers of one view after another.
class FrameRecorder {
public:
    void Record(DrawList& list, const Rect& visible, std::uint32_t layers, bool overlays) {
        ++m_viewStamp;
        m_entries.clear();
        m_groupCount = 0;
        for (Renderer* renderer : m_scene.Renderers()) {
            const bool isInView = renderer->m_overlay == overlays && (layers >> renderer->m_listedObject->Layer() & 1);
            if (isInView && renderer->MayShowIn(visible)) {
                Add(*renderer);
            }
        }
        std::ranges::sort(m_entries, [](const Entry& a, const Entry& b) {
            return a.major != b.major ? a.major < b.major : a.minor < b.minor;
        });
        m_firstOfGroup.assign(m_groupCount + 1, 0);
        for (std::size_t i = m_entries.size(); i-- > 0;) {
            m_firstOfGroup[m_entries[i].Container()] = i;
        }
        DrawGroup(list, kNoGroup);
    }

private:
    static constexpr std::uint32_t kNoGroup = 0;

    // A renderer or a group, with its place in the order packed into two numbers.
    struct Entry {
        std::uint64_t major; // containing group, layer, order, queue
        std::uint64_t minor; // depth, serial
        Renderer* renderer;
        std::uint32_t group;

        std::uint32_t Container() const { return static_cast<std::uint32_t>(major >> 40); }
    };

    static std::uint64_t Major(std::uint64_t container, SortingLayer layer, int order, int queue) {
        const auto field = [](int value) {
            return static_cast<std::uint64_t>(std::clamp(value, -32768, 32767) + 32768);
        };
        return container << 40 | static_cast<std::uint64_t>(layer.Index()) << 32 | field(order) << 16 | field(queue);
    }

    // The bits of a float, turned so that a larger z gives a smaller number.
    static std::uint64_t Minor(const SceneObject& object, std::uint32_t serial) {
        const auto bits = std::bit_cast<std::uint32_t>(object.WorldMatrix()[3][2] + 0.0f);
        const std::uint32_t farFirst = (bits >> 31) != 0 ? bits : bits ^ 0x7FFF'FFFFu;
        return std::uint64_t{farFirst} << 32 | serial;
    }

    void Add(Renderer& renderer) {
        m_scene.FindAncestry(renderer);
        if (renderer.m_drawnByAncestor) {
            return;
        }
        const int queue = renderer.material ? renderer.material->renderQueue : Material::kDefaultQueue;
        const std::uint32_t container = NumberOf(renderer.m_group);
        m_entries.push_back({Major(container, renderer.sortingLayer, renderer.sortingOrder, queue),
                             Minor(*renderer.m_listedObject, renderer.m_serial), &renderer, kNoGroup});
    }

    // A group enters the view with its first visible member.
    std::uint32_t NumberOf(SortingGroup* group) {
        if (!group) {
            return kNoGroup;
        }
        if (group->m_viewStamp != m_viewStamp) {
            const std::uint32_t container = NumberOf(m_scene.GroupOf(group->m_listedObject->ParentPointer()));
            group->m_viewStamp = m_viewStamp;
            group->m_number = ++m_groupCount;
            m_entries.push_back({Major(container, group->sortingLayer, group->sortingOrder, Material::kDefaultQueue),
                                 Minor(*group->m_listedObject, group->m_serial), nullptr, group->m_number});
        }
        return group->m_number;
    }

    void DrawGroup(DrawList& list, std::uint32_t group) const {
        for (std::size_t i = m_firstOfGroup[group]; i < m_entries.size() && m_entries[i].Container() == group; ++i) {
            if (Renderer* renderer = m_entries[i].renderer) {
                Draw(list, *renderer);
            } else {
                DrawGroup(list, m_entries[i].group);
            }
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
    std::vector<Entry> m_entries;
    std::vector<std::size_t> m_firstOfGroup;
    std::uint32_t m_groupCount = 0;
    std::uint64_t m_viewStamp = 0;
};

void RecordFrame(DrawList& list) {
    static FrameRecorder recorder;
    Atlas::Instance().BeginFrame();
    list.Clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        const Rect visible = camera->VisibleRect();
        DrawList::View& view = list.BeginView(camera->WorldToScreen(), visible);
        view.background = camera->background;
        recorder.Record(list, visible, camera->cullingMask, false);
        camera->ImageRendered.Raise(view.imagePasses);
    }
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    list.BeginView({}, screen);
    recorder.Record(list, screen, ~0u, true);
}

} // namespace engine
