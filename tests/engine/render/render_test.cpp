#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/particles/particle_system.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/kept_reading.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/rig/rig.h"
#include "engine/system/window.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"
#include "support/world_aside.h"

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <numeric>
#include <random>
#include <ranges>
#include <set>
#include <thread>
#include <tuple>

namespace engine {
namespace {

using testing::ElementsAre;

// A 100 x 100 screen that shows the world from -5 to 5 on black.
class RenderTest : public EngineTest {
protected:
    RenderTest() {
        Screen::SetSize(100, 100);
        camera->background = Color::Black();
        // Frames that nothing drew, as before the first of a process, after any that an earlier test here drew.
        Tick(2);
    }
    // What the test made goes with it, its camera too, so that a later test in this process draws its own alone, and
    // what an earlier one left up, such as a game, which slept through the test so that it drew nothing here, wakes.
    ~RenderTest() override {
        for (const Ref<SceneObject>& root : World::Roots()) {
            if (!engine::Contains(m_rootsBefore, root))
                DestroyNow(root);
        }
    }

    static Ref<SceneObject> Show(const std::string& objects) {
        static int count = 0;
        const std::string address = fmt::format("render_test/{}", ++count);
        Templates::AddText(address, "<Template>" + objects + "</Template>");
        return Instantiate(address);
    }

    // The first few baked pictures smaller than four units across, to tell sprites apart by.
    static std::vector<Shared<Picture>> SmallBakedPictures(std::size_t count) {
        std::vector<Shared<Picture>> baked;
        for (const std::string& path : Picture::List("")) {
            const Shared<Picture> picture = Picture::Get(path);
            if (picture->texture->IsBaked() && picture->Size().x < 4 && baked.size() < count)
                baked.push_back(picture);
        }
        return baked;
    }

    // The quads of a frame in drawing order, each by the x of its centre.
    std::vector<int> DrawnOrder() {
        RecordFrame(list);
        std::vector<int> order;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
            order.push_back(RoundToInt((list.Vertices()[i].x + list.Vertices()[i + 2].x) / 2));
        return order;
    }

    // What `drawn` gives once a frame takes the list again while `telling` holds, from one frame to the next.
    template <class Drawn>
    auto TakenAgain(const Drawn& drawn, const std::function<bool()>& telling, const char* change) {
        auto held = drawn();
        for (int frame = 0; frame < 600; ++frame) {
            const std::uint64_t recording = list.Recording();
            Tick();
            held = drawn();
            if (list.Recording() == recording && telling())
                return held;
        }
        ADD_FAILURE() << "not taken again before " << change;
        return held;
    }

    // Before the camera, which is made next.
    const std::vector<Ref<SceneObject>> m_rootsBefore = World::Roots();
    const WorldAside m_aside;
    Ref<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    DrawList list;
};

TEST_F(RenderTest, SortsByLayerOrderDepthAndCreationAndCulls) {
    Show(R"(<Object position="4,0,9"><Sprite picture="white" sortingLayer="Fog" sortingOrder="-5"/></Object>
            <Object position="3,0,9"><Sprite picture="white" sortingOrder="1"/></Object>
            <Object position="2,0,-1"><Sprite picture="white"/></Object>
            <Object position="0,0,0"><Sprite picture="white"/></Object>
            <Object position="1,0,0"><Sprite picture="white"/></Object>
            <Object position="-1,0,2"><Sprite picture="white"/></Object>
            <Object position="-2,0,0"><Sprite picture="white" sortingOrder="-1"/></Object>
            <Object position="6,0"><Sprite picture="white"/></Object>
            <Object position="-3,0" layer="UI"><Sprite picture="white"/></Object>)");
    camera->cullingMask = ~Layers::MaskOf("UI");
    EXPECT_THAT(DrawnOrder(), ElementsAre(-2, -1, 0, 1, 2, 3, 4));
}

// Culling remembers where a still sprite lies, and finds it again when its object, a parent, its picture, its size
// or its flip moves it, and for whatever renderer takes the place of one that goes.
TEST_F(RenderTest, CullingFollowsWhatMovesASprite) {
    const auto scene = Show(R"(<Object name="Parent">
                                 <Object name="Near" position="5.6,0"><Sprite picture="white"/></Object>
                               </Object>)");
    const Ref<SceneObject> near = scene->Find("Parent/Near");
    const Ref<Sprite> sprite = near->GetComponent<Sprite>();
    const Picture& white = *sprite->Picture();
    const auto quads = [&] {
        RecordFrame(list);
        return list.Vertices().size() / 4;
    };
    // The view ends at 5, and the sprite's unit square begins just beyond it.
    const std::tuple<const char*, std::function<void()>, std::size_t> steps[] = {
        {"still, out of view", [] {}, 0},
        {"wider", [&] { sprite->SetSize(Vector2(12, 1)); }, 1},
        {"as it was", [&] { sprite->SetSize(std::nullopt); }, 0},
        {"its pivot at its left edge",
         [&] {
             sprite->SetPicture(
                 white.Cut({0, 0, white.PixelSize().x, white.PixelSize().y}, {0, 0.5f}, white.pixelsPerUnit));
         },
         0},
        {"flipped", [&] { sprite->SetFlipX(true); }, 1},
        {"not flipped", [&] { sprite->SetFlipX(false); }, 0},
        {"moved in", [&] { near->SetLocalPosition({4, 0, 0}); }, 1},
        {"its parent moved away", [&] { scene->Find("Parent")->SetLocalPosition({-20, 0, 0}); }, 0},
        {"its parent moved back", [&] { scene->Find("Parent")->SetLocalPosition({0, 0, 0}); }, 1},
        {"its own picture again", [&] { sprite->SetPicture(Picture::White()); }, 1},
    };
    for (const auto& [step, change, expected] : steps) {
        change();
        EXPECT_EQ(quads(), expected) << step;
    }
    // Another sprite is listed in the place of one that goes, out of view where that one was in it.
    Destroy(near);
    Tick();
    Show(R"(<Object position="30,0"><Sprite picture="white"/></Object>)");
    EXPECT_EQ(quads(), 0u);
}

// Culling keeps where a rig may draw while it stands, and finds it again as its object or a parent moves, its unit
// changes or it flips: it is drawn just where a rig that kept nothing would be found in the view.
TEST_F(RenderTest, CullingFollowsWhatMovesOrGrowsARig) {
    const std::string elf = R"(<Object name="Parent"><Object name="Elf" scale="0.01,0.01,1">
                                 <Rig rig="_radiant_elf; picture=garden/objects/GardenElf_003_Lv4" clip="idle"/>
                               </Object></Object>)";
    const auto scene = Show(elf);
    const Ref<SceneObject> parent = scene->Find("Parent");
    const Ref<Rig> rig = scene->Find("Parent/Elf")->GetComponent<Rig>();
    const auto drawn = [&] {
        RecordFrame(list);
        return !list.Vertices().empty();
    };
    // The same rig made afresh where this one stands, on a layer that the camera leaves out.
    camera->cullingMask = ~Layers::MaskOf("UI");
    const auto foundAfresh = [&] {
        const Ref<SceneObject> other = Show(elf);
        other->Find("Parent")->SetLocalPosition(parent->LocalPosition());
        other->Find("Parent/Elf")->SetLocalPosition(rig->Object()->LocalPosition());
        other->Find("Parent/Elf")->SetLayer(Layers::Of("UI"));
        const Ref<Rig> fresh = other->Find("Parent/Elf")->GetComponent<Rig>();
        fresh->unit = rig->unit;
        fresh->flipX = rig->flipX;
        fresh->flipY = rig->flipY;
        const bool found = fresh->MayShowIn(camera->VisibleRect());
        DestroyNow(other);
        return found;
    };
    // Just beyond the right of the view.
    float out = 5;
    for (; foundAfresh() && out < 50; out += 0.25f)
        rig->Object()->SetLocalPosition({out, 0, 0});
    ASSERT_LT(out, 50);
    std::set<bool> seen;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"still, out of view", [] {}},
        {"moved in", [&] { rig->Object()->SetLocalPosition({out - 0.5f, 0, 0}); }},
        {"its parent moved it out", [&] { parent->SetLocalPosition({0.5f, 0, 0}); }},
        {"its parent moved back", [&] { parent->SetLocalPosition({0, 0, 0}); }},
        {"moved out again", [&] { rig->Object()->SetLocalPosition({out, 0, 0}); }},
        {"a larger unit", [&] { rig->unit = 3; }},
        {"flipped across", [&] { rig->flipX = true; }},
        {"flipped up and down", [&] { rig->flipY = true; }},
        {"its unit again", [&] { rig->unit = 1; }},
        {"moved far below", [&] { rig->Object()->SetLocalPosition({0, -40, 0}); }},
        {"not flipped",
         [&] {
             rig->flipX = false;
             rig->flipY = false;
         }},
    };
    for (const auto& [step, change] : steps) {
        change();
        const bool expected = foundAfresh();
        seen.insert(expected);
        EXPECT_EQ(drawn(), expected) << step;
    }
    EXPECT_EQ(seen.size(), 2U);
}

// Culling reads a label's rectangle, with whatever of its words stands out of it, in every frame, and the label keeps
// it while its layout stands: after each change of its words, its looks or its box it is that of a label made afresh.
TEST_F(RenderTest, ALabelsRectangleFollowsItsWordsLooksAndBox) {
    const auto scene = Show(R"(<Text name="Words" size="2,1" fontSize="0.5" text="Hi"/>)");
    const Ref<Text> text = scene->Find("Words")->GetComponent<Text>();
    const auto afresh = [&] {
        const Ref<SceneObject> other = Show(R"(<Text name="Words" size="1,1"/>)");
        const Ref<Text> fresh = other->Find("Words")->GetComponent<Text>();
        RectTransform::Of(fresh->Object())->SetSize(RectTransform::Of(text->Object())->Size());
        fresh->CopyFrom(*text);
        const Rect rect = fresh->LocalRect();
        DestroyNow(other);
        return rect;
    };
    std::set<std::array<float, 4>> seen;
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"as it came", [] {}},
        {"longer words", [&] { text->SetText("Hello there, all the wide world"); }},
        {"aligned to the right", [&] { text->SetAlignment(Alignment::TopRight); }},
        {"larger letters", [&] { text->SetFontSize(1); }},
        {"a wider box", [&] { RectTransform::Of(text->Object())->SetWidth(6); }},
        {"centred", [&] { text->SetAlignment(Alignment::Center); }},
        {"shorter words", [&] { text->SetText("Hi"); }},
    };
    for (const auto& [step, change] : steps) {
        change();
        const Rect rect = text->LocalRect();
        EXPECT_EQ(rect, afresh()) << step;
        EXPECT_EQ(text->LocalRect(), rect) << step;
        seen.insert({rect.x, rect.y, rect.width, rect.height});
    }
    EXPECT_GE(seen.size(), 4U); // most steps move or grow it
}

// Culling finds the sprites that a look at every one of them would, whatever moves, turns, grows, flips, changes
// layer, comes or goes, near the camera or far from it, and wherever the camera goes.
TEST_F(RenderTest, CullingFindsWhatALookAtEverySpriteWould) {
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    const Shared<Picture> white = Picture::White();
    const Shared<Picture> fromLeft =
        white->Cut({0, 0, white->PixelSize().x, white->PixelSize().y}, {0, 0.5f}, white->pixelsPerUnit);
    camera->cullingMask = ~Layers::MaskOf("UI");
    const std::vector<Ref<SceneObject>> parents{SceneObject::Create("A"), SceneObject::Create("B")};
    std::vector<Ref<Sprite>> sprites;
    const auto place = [&] { return Vector3(uniform(-30, 30), uniform(-30, 30), 0); };
    const auto add = [&] {
        const auto object = SceneObject::Create("Sprite", pick(3) == 0 ? parents[pick(2)] : nullptr);
        object->SetLocalPosition(place());
        const auto sprite = object->AddComponent<Sprite>();
        sprite->SetPicture(pick(2) == 0 ? white : fromLeft);
        sprites.push_back(sprite);
    };
    for (int i = 0; i < 400; ++i)
        add();
    const std::vector<std::function<void(Sprite&)>> changes{
        [&](Sprite& sprite) { sprite.Object()->SetLocalPosition(place()); },
        [&](Sprite& sprite) {
            sprite.Object()->SetLocalPosition(sprite.Object()->LocalPosition() + Vector3(0.3f, 0, 0));
        },
        [&](Sprite& sprite) { sprite.Object()->SetLocalEulerAngles({0, 0, uniform(0, 360)}); },
        [&](Sprite& sprite) { sprite.Object()->SetLocalScale(Vector3(uniform(-3, 3), uniform(0.1f, 3), 1)); },
        [&](Sprite& sprite) { sprite.SetSize(Vector2(uniform(0.1f, 30), uniform(0.1f, 3))); },
        [&](Sprite& sprite) { sprite.SetSize(std::nullopt); },
        [&](Sprite& sprite) { sprite.SetFlipX(!sprite.FlipX()); },
        [&](Sprite& sprite) { sprite.SetFlipY(!sprite.FlipY()); },
        [&](Sprite& sprite) { sprite.SetPicture(sprite.Picture() == white ? fromLeft : white); },
        [&](Sprite& sprite) { sprite.Object()->SetLayer(sprite.Object()->Layer() == 0 ? Layers::kUI : 0); },
        [&](Sprite& sprite) { sprite.SetEnabled(!sprite.IsEnabled()); },
        [&](Sprite& sprite) { sprite.Object()->SetActive(!sprite.Object()->IsActive()); },
        [&](Sprite& sprite) { sprite.SetOverlay(!sprite.IsOverlay()); },
        [&](Sprite& sprite) { DestroyNow(sprite.Object()); },
        [&](Sprite& sprite) { sprite.Object()->SetParent(parents[pick(2)]); },
        [&](Sprite&) { parents[pick(2)]->SetLocalPosition({uniform(-10, 10), uniform(-10, 10), 0}); },
        [&](Sprite&) { camera->Object()->SetLocalPosition(place()); },
    };
    // The quads of the camera's view, and the sprites that it should show.
    const auto drawn = [&] {
        RecordFrame(list);
        unsigned indices = 0;
        for (const DrawList::Command& command : list.Views().front().commands)
            indices += command.indexCount;
        return indices / 6;
    };
    const auto seen = [&] {
        return static_cast<unsigned>(std::ranges::count_if(sprites, [&](const Ref<Sprite>& sprite) {
            return sprite && sprite->IsActiveAndEnabled() && !sprite->IsOverlay() && sprite->Object()->Layer() == 0 &&
                   sprite->MayShowIn(camera->VisibleRect());
        }));
    };
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = 0; change < 12; ++change) {
            const Ref<Sprite>& sprite = sprites[pick(sprites.size())];
            if (sprite)
                changes[pick(changes.size())](*sprite);
            else
                add();
        }
        ASSERT_EQ(drawn(), seen()) << "frame " << frame;
    }
}

// Frame after frame the drawing order is the one that sorting every renderer afresh would give, whether a few change
// their depth or order, many do, or some go and others come.
TEST_F(RenderTest, TheOrderStaysRightAsDepthsAndOrdersChange) {
    std::mt19937 random(5);
    const auto pick = [&](int count) { return static_cast<int>(random() % static_cast<unsigned>(count)); };
    struct Placed {
        Ref<Sprite> sprite;
        int order, z, born;
    };
    std::vector<Placed> placed; // one for each point of a grid that the camera shows
    int born = 0;
    const auto put = [&](int at, int order, int z) {
        const auto object = SceneObject::Create("Sprite");
        object->SetLocalPosition(Vector3(static_cast<float>(at % 9 - 4), static_cast<float>(at / 9 - 4), z));
        placed[at] = {object->AddComponent<Sprite>(), order, z, born++};
        placed[at].sprite->SetPicture(Picture::White());
        placed[at].sprite->SetSortingOrder(order);
    };
    placed.resize(81);
    for (int at = 0; at < 81; ++at)
        put(at, pick(2), pick(4));
    const auto drawn = [&] {
        RecordFrame(list);
        std::vector<int> order;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
            const auto x = RoundToInt((list.Vertices()[i].x + list.Vertices()[i + 2].x) / 2);
            const auto y = RoundToInt((list.Vertices()[i].y + list.Vertices()[i + 2].y) / 2);
            order.push_back((y + 4) * 9 + x + 4);
        }
        return order;
    };
    const auto expected = [&] {
        std::vector<int> order(81);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, [&](int a, int b) {
            const Placed &p = placed[a], &q = placed[b];
            return std::tuple(p.order, -p.z, p.born) < std::tuple(q.order, -q.z, q.born);
        });
        return order;
    };
    for (int frame = 0; frame < 200; ++frame) {
        const int changes = std::array{0, 1, 3, 80}[pick(4)];
        for (int change = 0; change < changes; ++change) {
            Placed& one = placed[pick(81)];
            switch (pick(4)) {
            case 0:
                one.z = pick(4);
                one.sprite->Object()->SetLocalPosition(
                    Vector3(one.sprite->Object()->LocalPosition().x, one.sprite->Object()->LocalPosition().y, one.z));
                break;
            case 1: one.sprite->SetSortingOrder(one.order = pick(2)); break;
            case 2: {
                // Two trade places, across the squares that culling files sprites by, so that they come to the
                // listing in another order.
                Placed& other = placed[pick(81)];
                const Vector3 mine = one.sprite->Object()->LocalPosition();
                const Vector3 theirs = other.sprite->Object()->LocalPosition();
                one.sprite->Object()->SetLocalPosition({theirs.x, theirs.y, mine.z});
                other.sprite->Object()->SetLocalPosition({mine.x, mine.y, theirs.z});
                std::swap(one, other);
                break;
            }
            default:
                const int at = static_cast<int>(&one - placed.data());
                DestroyNow(one.sprite->Object());
                put(at, pick(2), pick(4));
            }
        }
        ASSERT_EQ(drawn(), expected()) << "frame " << frame << ", after " << changes << " changes";
    }
}

TEST_F(RenderTest, AGroupSortsAsOnePieceUntilItGoesOrAMemberLeaves) {
    const auto scene = Show(R"(
        <Object name="Group"><SortingGroup/>
          <Object name="Top" position="2,0"><Sprite picture="white" sortingOrder="9"/></Object>
          <Object><SortingGroup sortingOrder="5"/>
            <Object position="1,0"><Sprite picture="white" sortingOrder="20"/></Object>
          </Object>
        </Object>
        <Object position="3,0"><Sprite picture="white" sortingOrder="1"/></Object>)");
    EXPECT_THAT(DrawnOrder(), ElementsAre(1, 2, 3));
    scene->Find("Group/Top")->SetParent(scene);
    EXPECT_THAT(DrawnOrder(), ElementsAre(1, 3, 2));
    DestroyNow(scene->Find("Group")->GetComponent<SortingGroup>());
    EXPECT_THAT(DrawnOrder(), ElementsAre(3, 1, 2));
}

// Each camera and the overlays take their own renderers, also once others have left the list in the middle of it,
// moved or changed layer.
TEST_F(RenderTest, EachViewTakesItsOwnRenderers) {
    const auto top = SceneObject::Create("Top")->AddComponent<Camera>();
    top->depth = 1;
    top->cullingMask = Layers::MaskOf("UI");
    camera->cullingMask = ~Layers::MaskOf("UI");
    const auto scene = Show(R"(<Object name="A" position="-4,0"><Sprite picture="white"/></Object>
            <Object name="B" position="-3,0" layer="UI"><Sprite picture="white"/></Object>
            <Object name="C" position="-2,0"><Sprite picture="white"/></Object>
            <Object name="D" position="-1,0" layer="UI"><Sprite picture="white"/></Object>
            <Object name="E" position="20,0"><Sprite picture="white"/></Object>
            <Object name="F" position="30,20"><Sprite picture="white" sortingOrder="1"/></Object>
            <Object name="G" position="2,0"><Sprite picture="white"/></Object>)");
    scene->Find("F")->GetComponent<Sprite>()->SetOverlay(true);
    // The quads of each view, by the x of their centres.
    const auto views = [&] {
        RecordFrame(list);
        std::vector<std::vector<int>> found;
        for (const DrawList::View& view : list.Views()) {
            std::vector<int>& xs = found.emplace_back();
            for (const DrawList::Command& command : view.commands) {
                for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; i += 6) {
                    const DrawList::Vertex* corners = &list.Vertices()[list.Indices()[i]];
                    xs.push_back(RoundToInt((corners[0].x + corners[2].x) / 2));
                }
            }
        }
        return found;
    };
    EXPECT_THAT(views(), ElementsAre(ElementsAre(-4, -2, 2), ElementsAre(-3, -1), ElementsAre(30)));

    scene->Find("A")->SetActive(false);
    scene->Find("B")->GetComponent<Sprite>()->SetEnabled(false);
    scene->Find("E")->SetPosition({1, 0, 0});
    scene->Find("G")->SetLayer(Layers::kUI);
    EXPECT_THAT(views(), ElementsAre(ElementsAre(-2, 1), ElementsAre(-1, 2), ElementsAre(30)));
    DestroyNow(scene->Find("C"));
    scene->Find("A")->SetActive(true);
    EXPECT_THAT(views(), ElementsAre(ElementsAre(-4, 1), ElementsAre(-1, 2), ElementsAre(30)));
}

TEST_F(RenderTest, PicturesAndColourMaterialsShareOneDrawCall) {
    for (int i = 0; i < 300; ++i) {
        const auto sprite = SceneObject::Create()->AddComponent<Sprite>();
        sprite->SetPicture(Picture::FromTexture(Texture::Create(200, 150 + i % 70)));
        sprite->SetMaterial(Material::Get(i % 2 ? "additive" : fmt::format("grey; hue={}", i)));
    }
    RecordFrame(list);
    EXPECT_GT(Atlas::Instance().PageCount(), 1);
    EXPECT_EQ(list.CommandCount(), 1);
}

// A long run of plain pictures is drawn apart from the words beside it, and a short one with them.
TEST_F(RenderTest, LongRunsOfPlainPicturesTakeACallOfTheirOwn) {
    struct Case {
        std::vector<int> runs;                   // plain shapes, then words, then plain and so on
        std::vector<std::pair<int, bool>> calls; // shapes and whether they draw words
    };
    const Case cases[] = {
        {{200, 1, 200, 1}, {{200, false}, {1, true}, {200, false}, {1, true}}},
        {{10, 1, 10, 1, 10}, {{32, true}}},
        {{0, 3, 200, 2, 5}, {{3, true}, {200, false}, {7, true}}},
        {{300}, {{300, false}}},
    };
    for (const Case& each : cases) {
        list.Clear();
        list.BeginView({}, {-10, -10, 20, 20});
        for (std::size_t run = 0; run < each.runs.size(); ++run) {
            for (int shape = 0; shape < each.runs[run]; ++shape) {
                list.AddRect({}, {0, 0, 1, 1}, {.edge = run % 2 != 0 ? 0.5f : 0.0f});
            }
        }
        std::vector<std::pair<int, bool>> calls;
        std::uint32_t next = 0;
        for (const DrawList::Command& command : list.Views().back().commands) {
            EXPECT_EQ(command.firstIndex, next);
            next += command.indexCount;
            calls.emplace_back(command.indexCount / 6, command.hasDistanceFields);
        }
        EXPECT_EQ(calls, each.calls) << testing::PrintToString(each.runs);
    }
}

// A picture of 400 x 400 texels, all red but for every fourth column, which is green: its half size shows stripes of
// red and yellow, and its quarter size is one orange.
Shared<Picture> Striped() {
    constexpr int kSide = 400;
    Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide)};
    for (int i = 0; i < kSide * kSide; ++i) {
        bitmap.rgba[4 * i + (i % 4 == 3 ? 1 : 0)] = 255;
        bitmap.rgba[4 * i + 3] = 255;
    }
    return Picture::FromTexture(Texture::Create(bitmap));
}

// Shapes of a striped picture, for the sizes of it that they are drawn from.
struct StripedShapes : Renderer {
    Rect LocalRect() const override { return {-5, -5, 10, 10}; }
    void Draw(DrawList& list) override {
        Texture& texture = *picture->texture;
        if (!quads.empty())
            list.AddQuads(texture, {}, quads, {});
        if (!corners.empty())
            list.AddTriangles(texture, {}, corners, triangles, {});
    }
    Shared<Picture> picture = Striped();
    std::vector<ShapeVertex> quads;
    std::vector<ShapeVertex> corners;
    std::vector<int> triangles;
};

// Two squares side by side with a side in common, five units high over 100 texels: the left one across 75 texels
// and the right one across `rightTexels`.
void SideBySide(StripedShapes& shapes, float rightTexels) {
    shapes.corners = {{{-5, -5}, {0, 100}}, {{0, -5}, {75, 100}}, {{5, -5}, {75 + rightTexels, 100}},
                      {{-5, 5}, {0, 0}},    {{0, 5}, {75, 0}},    {{5, 5}, {75 + rightTexels, 0}}};
    shapes.triangles = {0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4};
}

// A shrunk picture is drawn from its largest size until a screen pixel spans 1.9 of its texels in some direction, from
// its half size until one spans 3.8, and from its quarter size beyond.
TEST_F(RenderTest, EachShapeIsDrawnFromTheSizeOfItsPictureThatItsSizeOnTheScreenAsksFor) {
    const auto sprite = SceneObject::Create()->AddComponent<Sprite>();
    sprite->SetPicture(Striped());
    struct Case {
        Vector2 size; // in units of 10 pixels, over 400 texels
        float degrees;
        bool flipped;
        int level;
    };
    const Case cases[] = {
        {{40, 40}, 0, false, 0},       {{21.3f, 21.3f}, 0, false, 0},  {{20.8f, 20.8f}, 0, false, 1},
        {{10.6f, 10.6f}, 0, false, 1}, {{10.4f, 10.4f}, 0, false, 2},  {{2, 2}, 0, false, 2},
        {{40, 20}, 0, false, 1},       {{40, 10}, 0, false, 2},        {{20, 20}, 0, true, 1},
        {{21.3f, 21.3f}, 30, true, 0}, {{20.8f, 20.8f}, 45, false, 1}, {{40, 10}, 90, false, 2},
    };
    for (const Case& each : cases) {
        sprite->SetSize(each.size);
        sprite->SetFlipX(each.flipped);
        sprite->Object()->SetEulerAngles({0, 0, each.degrees});
        RecordFrame(list);
        ASSERT_EQ(list.Vertices().size(), 4U);
        for (const DrawList::Vertex& vertex : list.Vertices())
            EXPECT_EQ(vertex.level, each.level) << each.size.x << " x " << each.size.y << " at " << each.degrees;
    }
    sprite->SetEnabled(false);

    // Each triangle of a quad has its own, which its last corner carries.
    const auto shapes = SceneObject::Create()->AddComponent<StripedShapes>();
    shapes->quads = {{{-5, -5}, {0, 100}}, {{-5, 5}, {0, 0}}, {{5, 5}, {100, 0}}, {{5, -5}, {400, 100}}};
    RecordFrame(list);
    EXPECT_EQ(list.Vertices()[2].level, 0);
    EXPECT_EQ(list.Vertices()[3].level, 2);

    // Triangles that share corners have one for all, and where they would each need another, the graphics card picks
    // the size pixel by pixel.
    shapes->quads.clear();
    for (const auto& [rightTexels, level, byCard] : {std::tuple(75.0f, 0, false), std::tuple(200.0f, 0, true)}) {
        SideBySide(*shapes, rightTexels);
        RecordFrame(list);
        ASSERT_EQ(list.Views()[0].commands.size(), 1U);
        EXPECT_EQ(list.Views()[0].commands[0].levelsByCard, byCard) << rightTexels;
        for (const DrawList::Vertex& vertex : list.Vertices())
            EXPECT_EQ(vertex.level, level) << rightTexels;
    }
}

// A frame that `drawer` draws from what it kept is the one that it draws afresh, to the byte; `drawn` where it must
// draw something.
template <class Drawer>
void ExpectKeptAsAfresh(Drawer& drawer, std::size_t at, bool drawn = false) {
    DrawList copied, afresh;
    drawer.keeps = true;
    RecordFrame(copied);
    drawer.keeps = false;
    RecordFrame(afresh);
    if (drawn)
        ASSERT_FALSE(afresh.Vertices().empty()) << at;
    ASSERT_EQ(copied.Vertices().size(), afresh.Vertices().size()) << at;
    EXPECT_TRUE(std::ranges::equal(std::as_bytes(copied.Vertices()), std::as_bytes(afresh.Vertices()))) << at;
    ASSERT_EQ(copied.Indices().size(), afresh.Indices().size()) << at;
    EXPECT_TRUE(std::ranges::equal(copied.Indices(), afresh.Indices())) << at;
}

// Quads drawn from what a list kept of them, as a text's letters are, give the bytes that making them afresh gives,
// frame after frame, as they move, as a rising text does, fade, stand in the colour that a fade ended in, turn and
// change.
TEST_F(RenderTest, QuadsCopiedFromWhatTheListKeptAreTheOnesMadeAfresh) {
    struct Kept : Renderer {
        Rect LocalRect() const override { return {-5, -5, 10, 10}; }
        void Draw(DrawList& list) override {
            const Paint paint{.color = color};
            keeps ? list.AddQuads(*picture->texture, toWorld, quads, paint, kept, key)
                  : list.AddQuads(*picture->texture, toWorld, quads, paint);
        }
        Shared<Picture> picture = Striped();
        std::vector<ShapeVertex> quads;
        Affine toWorld;
        Color color = Color::White();
        std::uint32_t key = 1;
        bool keeps = true;
        KeptQuads kept;
    };
    const auto shapes = SceneObject::Create()->AddComponent<Kept>();
    for (int quad = 0; quad < 3; ++quad) {
        const float x = -4.3f + 2.7f * static_cast<float>(quad), y = 0.37f * static_cast<float>(quad) - 1.1f;
        for (const Vector2& corner : {Vector2{0, 0}, Vector2{0, 1.3f}, Vector2{1.7f, 1.3f}, Vector2{1.7f, 0}})
            shapes->quads.push_back({{x + corner.x, y + corner.y},
                                     {corner.x * 61.3f, 100 - corner.y * 77.1f},
                                     quad == 1 ? Color(0.2f, 0.9f, 0.4f, 0.7f) : Color::White()});
    }
    struct Step {
        Affine toWorld;
        float alpha;
        bool newVertices;
        bool oneColour = false; // the new vertices are all white, as a plain text's letters are
    };
    const Affine turned = Affine::Place({0.3f, -0.7f}, 33, {0.9f, 1.1f});
    const Step steps[] = {
        {{}, 1, false},
        {{.y = 0.1f}, 1, false},
        {{.y = 0.1f}, 1, false},
        {{.x = -0.0f, .y = 0.35f}, 0.6f, false},
        {{.x = 1e-7f, .y = -2.71828f}, 0.6f, false},
        {{.xx = 0.5f, .yy = 0.5f, .x = 0.125f, .y = 3.3f}, 0.2f, false},
        {turned, 0.2f, false},
        {Affine{.y = 0.01f} * turned, 1, false},
        {Affine{.y = 0.01f} * turned, 1, false},
        {Affine{.x = -3.9f, .y = 0.01f} * turned, 1, true},
        {Affine{.x = -3.9f} * turned, 0, false},
        {Affine{.x = -3.9f} * turned, 0.8f, true, true},
        {Affine{.x = -3.9f, .y = 0.2f} * turned, 0.45f, false},
        {Affine{.x = -3.9f, .y = 0.2f} * turned, 0.3f, false},
    };
    for (std::size_t at = 0; at < std::size(steps); ++at) {
        const Step& step = steps[at];
        shapes->toWorld = step.toWorld;
        shapes->color = Color::White().WithAlpha(step.alpha);
        if (step.newVertices) {
            shapes->quads[4].position.x += 0.5f;
            ++shapes->key;
        }
        if (step.oneColour) {
            for (ShapeVertex& vertex : shapes->quads)
                vertex.color = Color(0.9f, 0.8f, 0.7f, 0.95f);
        }
        ExpectKeptAsAfresh(*shapes, at);
    }
}

// The pieces of a sliced or tiled picture drawn from what the list kept of them, as a toast's background is, are the
// ones cut afresh, as it moves, fades and turns, and once it is cut otherwise: larger, tiled, without its middle, or
// from another part of its texture.
TEST_F(RenderTest, SlicesCopiedFromWhatTheListKeptAreTheOnesCutAfresh) {
    struct Sliced : Renderer {
        Rect LocalRect() const override { return {-50, -50, 100, 100}; }
        void Draw(DrawList& list) override {
            const Paint paint{.color = color};
            keeps ? list.AddPicture(*picture, toWorld, where, paint, mode, unitsPerPixel, fillCenter, kept)
                  : list.AddPicture(*picture, toWorld, where, paint, mode, unitsPerPixel, fillCenter);
        }
        Shared<Picture> picture;
        Affine toWorld;
        Rect where{-3.1f, -1.7f, 6.3f, 2.9f};
        Color color = Color::White();
        DrawMode mode = DrawMode::Sliced;
        float unitsPerPixel = 0.05f;
        bool fillCenter = true;
        bool keeps = true;
        KeptSlices kept;
    };
    const Shared<Picture> whole = Striped();
    const auto part = [&](int x) {
        Shared<Picture> cut = whole->Cut({static_cast<float>(x), 40, 120, 90});
        cut->border = {17, 9, 23, 11};
        return cut;
    };
    const auto shapes = SceneObject::Create()->AddComponent<Sliced>();
    shapes->picture = part(30);
    const Affine turned = Affine::Place({0.3f, -0.7f}, 33, {0.9f, 1.1f});
    const std::function<void()> steps[] = {
        [] {},
        [&] { shapes->toWorld = {.y = 0.1f}; },
        [] {},
        [&] { shapes->color = Color::White().WithAlpha(0.6f); },
        [&] { shapes->toWorld = {.x = 1e-7f, .y = -2.71828f}; },
        [&] { shapes->toWorld = turned; },
        [&] { shapes->toWorld = Affine{.y = 0.01f} * turned; },
        [&] { shapes->where.width += 1.5f; },
        [&] { shapes->mode = DrawMode::Tiled; },
        [&] { shapes->fillCenter = false; },
        [&] { shapes->unitsPerPixel = 0.03f; },
        [&] { shapes->picture = part(200); },
        [&] { shapes->color = Color(0.5f, 1, 0.25f, 0.2f); },
        // Back in the colour that it was cut in, after a fade.
        [&] { shapes->color = Color::White().WithAlpha(0.6f); },
    };
    for (std::size_t at = 0; at < std::size(steps); ++at) {
        steps[at]();
        ExpectKeptAsAfresh(*shapes, at, true);
    }
}

// A sprite that keeps its last drawing is drawn as it would be drawn afresh, frame after frame, through each change of
// what it shows and of how the view sees it.
TEST_F(RenderTest, ASpriteThatKeepsItsLastDrawingDrawsAsItWouldAfresh) {
    const std::vector<Shared<Picture>> baked = SmallBakedPictures(3);
    ASSERT_EQ(baked.size(), 3U);
    const auto scene = Show(R"(<Object name="Parent" position="0.5,0.25">
                                 <Object name="A" position="-2,1,3" rotation="0,0,30" scale="1.5,0.5,1"><Sprite/></Object>
                                 <Object name="B" position="2,-1"><Sprite flipX="true"/></Object>
                                 <Object name="C" position="0,0,-2"><Sprite/></Object>
                               </Object>)");
    std::vector<Ref<Sprite>> sprites;
    for (const char* name : {"Parent/A", "Parent/B", "Parent/C"}) {
        sprites.push_back(scene->Find(name)->GetComponent<Sprite>());
        sprites.back()->SetPicture(baked[sprites.size() - 1]);
    }
    const auto drawn = [&] {
        RecordFrame(list);
        const auto bytes = std::as_bytes(list.Vertices());
        return std::tuple(std::vector(bytes.begin(), bytes.end()), list.CommandCount());
    };
    // Turning a sprite's flip over and back makes it forget what it kept.
    const auto afresh = [&] {
        for (const Ref<Sprite>& sprite : sprites) {
            sprite->SetFlipX(!sprite->FlipX());
            sprite->SetFlipX(!sprite->FlipX());
        }
        return drawn();
    };
    const Ref<Sprite>& a = sprites[0];
    const Ref<Sprite>& b = sprites[1];
    const Ref<Sprite>& c = sprites[2];
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"a move", [&] { a->Object()->SetLocalPosition({-1, 2, 3}); }},
        {"a move of the parent", [&] { scene->Find("Parent")->SetLocalEulerAngles({0, 0, 10}); }},
        {"a colour", [&] { b->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"no alpha", [&] { b->SetColor(b->GetColor().WithAlpha(0)); }},
        {"alpha again", [&] { b->SetColor(b->GetColor().WithAlpha(1)); }},
        {"the colour of the next", [&] { a->SetColor(b->GetColor()); }},
        {"a material", [&] { c->SetMaterial(Material::Get("grey; hue=40")); }},
        {"a change of the material", [&] { c->OwnMaterial()->flash = 0.5f; }},
        {"a picture", [&] { a->SetPicture(baked[2]); }},
        {"a size", [&] { b->SetSize(Vector2{1, 3}); }},
        {"a flip", [&] { c->SetFlipY(true); }},
        {"an order", [&] { a->SetSortingOrder(-1); }},
        {"a sorting layer", [&] { b->SetSortingLayer("Background"); }},
        {"a material's queue", [&] { a->OwnMaterial()->renderQueue = Material::kDefaultQueue + 1; }},
        {"a sorting group", [&] { scene->Find("Parent")->AddComponent<SortingGroup>()->sortingOrder = -2; }},
        {"out of the group", [&] { c->Object()->SetParent(scene, true); }},
        {"drawn sliced", [&] { b->SetDrawMode(DrawMode::Sliced); }},
        {"drawn whole again", [&] { b->SetDrawMode(DrawMode::Simple); }},
        {"a clip", [&] { c->SetClip(Rect{-10, -10, 20, 20}); }},
        {"a depth", [&] { c->Object()->SetLocalPosition({0, 0, 5}); }},
        {"a pan", [&] { camera->Object()->SetLocalPosition({1, 0.5f, -10}); }},
        // Close enough that the pictures are drawn from their largest size.
        {"a zoom",
         [&] {
             camera->Object()->SetPosition(b->Object()->Position() * Vector3(1, 1, 0));
             camera->orthographicSize = 0.5f;
         }},
        {"the atlas starting afresh", [] { Atlas::Instance().Reset(); }},
    };
    drawn();
    for (const auto& [name, change] : changes) {
        change();
        const auto kept = drawn();
        EXPECT_FALSE(std::get<0>(kept).empty()) << name;
        EXPECT_EQ(kept, afresh()) << name;
        EXPECT_EQ(drawn(), kept) << name;
    }
}

// A sliced picture fills its box whatever its size: in a box smaller than its borders, they shrink alike, so that its
// corners stay round, and the middle gives way; in one that holds them, they keep their size.
TEST_F(RenderTest, ASlicedPictureFillsItsBoxAndShrinksItsBordersAlikeWhereTheyDoNotFit) {
    Screen::SetSize(1920, 1080); // where the canvas's units are pixels
    const auto scene = Show(R"(<Object><Canvas mode="Overlay"/>
                                 <Image name="Band" anchor="bottom-left" pos="0,0" pivot="0,0" picture="ui/card_green"/>
                               </Object>)");
    const Shared<Picture> picture = Picture::Get("ui/card_green");
    const Picture::Border& border = picture->border;
    ASSERT_GT(border.bottom + border.top, 72);
    const auto image = scene->FindDescendant("Band")->GetComponent<RectTransform>();
    // Where the drawn strips meet, across and up, to a hundredth of a pixel.
    const auto cuts = [&](Vector2 size) {
        image->SetSize(size);
        RecordFrame(list);
        std::set<float> xs;
        std::set<float> ys;
        const auto hundredths = [](float length) { return std::round(length * 100) / 100; };
        for (const DrawList::Vertex& vertex : list.Vertices()) {
            xs.insert(hundredths(vertex.x));
            ys.insert(hundredths(vertex.y));
        }
        return std::pair(std::vector(xs.begin(), xs.end()), std::vector(ys.begin(), ys.end()));
    };
    const auto meetAt = [](std::initializer_list<float> places) {
        std::vector<testing::Matcher<float>> each;
        for (const float place : places)
            each.push_back(testing::FloatNear(place, 0.01f));
        return testing::ElementsAreArray(each);
    };
    const float shrunk = 72 / (border.bottom + border.top);
    EXPECT_THAT(cuts({240, 72}), testing::Pair(meetAt({0, border.left * shrunk, 240 - border.right * shrunk, 240}),
                                               meetAt({0, border.bottom * shrunk, 72})));
    const float narrow = 50 / (border.left + border.right);
    EXPECT_THAT(cuts({50, 200}), testing::Pair(meetAt({0, border.left * narrow, 50}),
                                               meetAt({0, border.bottom * narrow, 200 - border.top * narrow, 200})));
    EXPECT_THAT(cuts({240, 100}), testing::Pair(meetAt({0, border.left, 240 - border.right, 240}),
                                                meetAt({0, border.bottom, 100 - border.top, 100})));
}

// A rig that comes within half a view's size of the view, as an elf walking into sight does, has its pictures read
// ahead before it shows, and one further off has not. Its pictures are those of elves that no other test here shows,
// which would have placed them on the sheet, where a picture is not read again.
TEST_F(RenderTest, ARigNearTheViewReadsItsPicturesAhead) {
    const auto scene = Show(R"(<Object name="Near" position="8,2" scale="0.01,0.01,1">
                                 <Rig rig="_radiant_elf; picture=garden/objects/GardenElf_005_Lv4" clip="idle"/>
                               </Object>
                               <Object name="Far" position="30,0" scale="0.01,0.01,1">
                                 <Rig rig="_radiant_elf; picture=garden/objects/GardenElf_009_Lv4" clip="idle"/>
                               </Object>)");
    const auto reading = [&](std::string_view name) {
        std::vector<bool> read;
        const Ref<Rig> rig = scene->Find(name)->GetComponent<Rig>();
        for (const RigData::Look& look : rig->Data()->skins.front().looks) {
            if (look.picture && look.picture->texture)
                read.push_back(look.picture->texture->IsReadingAhead());
        }
        return read;
    };
    ASSERT_THAT(reading("Near"), testing::Each(false));
    ASSERT_FALSE(reading("Near").empty());
    ASSERT_THAT(reading("Far"), testing::Each(false));
    RecordFrame(list);
    EXPECT_THAT(reading("Near"), testing::Each(true));
    EXPECT_THAT(reading("Far"), testing::Each(false));
}

// A rig keeps its pose while its clips stand where they were, and the drawing of its bones while its object stays put
// too: each frame draws it as a rig that kept nothing would, through each change of its clips, its looks, its paint and
// the view. The radiant elf's glow is drawn added, which is never kept.
TEST_F(RenderTest, ARigThatKeepsItsPoseAndDrawingDrawsAsItWouldAfresh) {
    const auto scene = Show(R"(<Object name="Elf" position="0.5,-1" scale="2,2,1">
                                 <Rig rig="_radiant_elf; picture=garden/objects/GardenElf_003_Lv4" clip="idle"/>
                               </Object>)");
    const Ref<Rig> rig = scene->Find("Elf")->GetComponent<Rig>();
    const auto drawn = [&] {
        RecordFrame(list);
        const auto bytes = std::as_bytes(list.Vertices());
        return std::tuple(std::vector(bytes.begin(), bytes.end()), list.CommandCount());
    };
    // Taking its skin again makes it pose afresh, and its object's going there and back draws it afresh.
    const auto afresh = [&] {
        rig->SetSkin(rig->Skin());
        const Vector3 at = rig->Object()->LocalPosition();
        rig->Object()->SetLocalPosition(at + Vector3(1, 0, 0));
        rig->Object()->WorldMatrix();
        rig->Object()->SetLocalPosition(at);
        return drawn();
    };
    // Whether the rig tells, before it is drawn again, that it would draw otherwise: what its drawing is made from has
    // changed, where the view's changes leave it.
    const std::tuple<const char*, std::function<void()>, bool> changes[] = {
        {"nothing", [] {}, false},
        {"the clip moved on", [&] { rig->Advance(0.3f); }, true},
        {"the clip scrubbed", [&] { rig->Current()->time = 0.1f; }, true},
        {"another clip fading in", [&] { rig->Play("walk", true)->mix = 0.5f; }, true},
        {"the fade moved on", [&] { rig->Advance(0.2f); }, true},
        {"the fade over", [&] { rig->Advance(1); }, true},
        {"a clip on a higher track", [&] { rig->Play("hit", false, 1); }, true},
        {"the first track cleared beneath it", [&] { rig->ClearTrack(0); }, true},
        {"the first track playing again", [&] { rig->Play("walk", true); }, true},
        {"the top track too", [&] { rig->Play("walk", true, 2); }, true},
        {"the top track cleared", [&] { rig->ClearTrack(2); }, true},
        {"that clip ended", [&] { rig->Advance(5); }, true},
        {"its time going on past the end", [&] { rig->Advance(1); }, true}, // as the walk's goes on
        {"the higher track cleared", [&] { rig->ClearTrack(1); }, true},
        {"a bone's picture taken off", [&] { rig->SetAttachment("head", ""); }, true},
        {"its pictures back", [&] { rig->SetToSetupPose(); }, true},
        {"flipped", [&] { rig->flipX = true; }, true},
        {"another unit", [&] { rig->unit = 1.5f; }, true},
        {"a colour", [&] { rig->SetColor({1, 0.5f, 0.25f, 0.8f}); }, true},
        {"a material", [&] { rig->SetMaterial(Material::Get("grey; hue=40")); }, true},
        {"a change of the material", [&] { rig->OwnMaterial()->flash = 0.5f; }, true},
        {"no flash", [&] { rig->OwnMaterial()->flash = 0; }, true},
        {"a move", [&] { rig->Object()->SetLocalPosition({-1, 0.5f, 0}); }, true},
        {"a pan", [&] { camera->Object()->SetLocalPosition({1, 0.5f, -10}); }, false},
        {"a zoom", [&] { camera->orthographicSize = 1; }, false},
        {"the atlas starting afresh", [] { Atlas::Instance().Reset(); }, false},
    };
    drawn();
    for (const auto& [name, change, tells] : changes) {
        const std::uint64_t told = rig->DrawnVersion();
        EXPECT_NE(told, 0U) << name;
        change();
        EXPECT_EQ(rig->DrawnVersion() != told, tells) << name;
        const auto kept = drawn();
        EXPECT_FALSE(std::get<0>(kept).empty()) << name;
        EXPECT_EQ(kept, afresh()) << name;
        EXPECT_EQ(drawn(), kept) << name;
    }
}

// A text keeps the quads of its letters, its outline and its shadow while they are made from the same vertices under
// the same matrix and paint: each frame draws it as a text that kept nothing would, through each change of its words,
// its looks, its paint and where it stands.
TEST_F(RenderTest, ATextThatKeepsItsQuadsDrawsAsItWouldAfresh) {
    const auto canvas = Show(R"(<Canvas mode="Overlay"/><CanvasGroup/>
                                <Text name="Words" size="60,20" fontSize="12" text="Hello &lt;color=red&gt;garden&lt;/color&gt;"/>)");
    const Ref<Text> text = canvas->FindDescendant("Words")->GetComponent<Text>();
    const auto drawn = [&] {
        RecordFrame(list);
        const auto bytes = std::as_bytes(list.Vertices());
        return std::tuple(std::vector(bytes.begin(), bytes.end()), list.CommandCount());
    };
    // Once its letters are made, which takes a frame or two.
    const auto settled = [&] {
        for (int frame = 0; frame < 3; ++frame) {
            Tick();
            drawn();
        }
    };
    // Its words taken away and given back build its vertices afresh, and so draw it afresh.
    const auto afresh = [&] {
        const std::string words = text->GetText();
        text->SetText(words + "!");
        settled();
        text->SetText(words);
        settled();
        return drawn();
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"nothing", [] {}},
        {"other words", [&] { text->SetText("Goodbye"); }},
        {"a colour", [&] { text->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"an outline",
         [&] {
             text->outlineColor = Color::Black();
             text->outlineWidth = 0.2f;
         }},
        {"a shadow",
         [&] {
             text->shadowColor = Color::Black().WithAlpha(0.5f);
             text->shadowDrop = 0.1f;
         }},
        {"a material", [&] { text->SetMaterial(Material::Get("grey; hue=40")); }},
        {"a change of the material", [&] { text->OwnMaterial()->value = 0.5f; }},
        {"a fade of the canvas", [&] { canvas->GetComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"a move", [&] { text->Object()->SetLocalPosition({30, 10, 0}); }},
        {"a turn", [&] { text->Object()->SetLocalEulerAngles({0, 0, 20}); }},
        {"a scale", [&] { text->Object()->SetLocalScale({2, 2, 1}); }},
        {"the atlas starting afresh", [] { Atlas::Instance().Reset(); }},
    };
    settled();
    for (const auto& [name, change] : changes) {
        change();
        settled();
        const auto kept = drawn();
        EXPECT_FALSE(std::get<0>(kept).empty()) << name;
        EXPECT_EQ(kept, afresh()) << name;
        EXPECT_EQ(drawn(), kept) << name;
    }
}

// What a frame keeps of a sprite from the frames before, where it lies, how it is listed and what it drew, gives way
// to each change of it, its object, its group or the camera: the next frame's list shows the change, and is the one
// that a frame that keeps nothing would record.
TEST_F(RenderTest, EachChangeOfOneRendererShowsInTheNextFramesList) {
    const std::vector<Shared<Picture>> baked = SmallBakedPictures(2);
    ASSERT_EQ(baked.size(), 2U);
    const auto scene = Show(R"(<Object name="Parent" position="0.5,0.25">
                                 <Object name="A" position="-2,1,3"><Sprite/></Object>
                                 <Object name="Group"><SortingGroup/>
                                   <Object name="B" position="2,-1"><Sprite/></Object>
                                 </Object>
                                 <Object name="C" position="0,0,-2"><Sprite/></Object>
                               </Object>)");
    std::vector<Ref<Sprite>> sprites;
    for (const char* name : {"Parent/A", "Parent/Group/B", "Parent/C"}) {
        sprites.push_back(scene->Find(name)->GetComponent<Sprite>());
        sprites.back()->SetPicture(baked[0]);
    }
    camera->cullingMask = ~Layers::MaskOf("UI");
    // The vertices, the calls and how the camera shows the world.
    const auto drawn = [&] {
        RecordFrame(list);
        const auto bytes = std::as_bytes(list.Vertices());
        const Affine& view = list.Views().at(0).worldToScreen;
        return std::tuple(std::vector(bytes.begin(), bytes.end()), list.CommandCount(),
                          std::array{view.xx, view.xy, view.yx, view.yy, view.x, view.y});
    };
    // Every sprite forgets what it kept, and a group that comes and goes makes every listing be found again.
    const auto afresh = [&] {
        for (const Ref<Sprite>& sprite : sprites) {
            if (sprite) {
                sprite->SetFlipX(!sprite->FlipX());
                sprite->SetFlipX(!sprite->FlipX());
            }
        }
        DestroyNow(SceneObject::Create("Elsewhere")->AddComponent<SortingGroup>()->Object());
        return drawn();
    };
    const Ref<Sprite> a = sprites[0];
    const Ref<Sprite>& b = sprites[1];
    const Ref<Sprite>& c = sprites[2];
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved", [&] { a->Object()->SetLocalPosition({-1, 2, 3}); }},
        {"its parent moved", [&] { scene->Find("Parent")->SetLocalPosition({0, 0.5f, 0}); }},
        {"another picture", [&] { a->SetPicture(baked[1]); }},
        {"a colour", [&] { b->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"a material", [&] { c->SetMaterial(Material::Get("grey")->Copy()); }},
        {"its material changed in place", [&] { c->GetMaterial()->flash = 0.5f; }},
        {"an order", [&] { a->SetSortingOrder(5); }},
        {"its group's order", [&] { b->Object()->Parent()->GetComponent<SortingGroup>()->sortingOrder = 9; }},
        {"hidden", [&] { a->SetEnabled(false); }},
        {"shown again", [&] { a->SetEnabled(true); }},
        {"its object inactive", [&] { c->Object()->SetActive(false); }},
        {"its object active again", [&] { c->Object()->SetActive(true); }},
        {"a layer that the camera does not show", [&] { b->Object()->SetLayer(Layers::Of("UI")); }},
        {"its own layer again", [&] { b->Object()->SetLayer(Layers::kDefault); }},
        {"a clip", [&] { c->SetClip(Rect{-10, -10, 20, 20}); }},
        {"no clip", [&] { c->SetClip(std::nullopt); }},
        {"the camera panned", [&] { camera->Object()->SetLocalPosition({1, 0.5f, -10}); }},
        {"gone", [&] { DestroyNow(a->Object()); }},
        {"another in its place",
         [&] {
             const Ref<SceneObject> object = Show("<Sprite/>");
             object->SetLocalPosition({-1, 2, 3});
             sprites[0] = object->GetComponent<Sprite>();
             sprites[0]->SetPicture(baked[0]);
         }},
    };
    for (const auto& [name, change] : changes) {
        const auto before = drawn();
        change();
        const auto after = drawn();
        EXPECT_NE(after, before) << name;
        EXPECT_EQ(after, afresh()) << name;
        EXPECT_EQ(drawn(), after) << name;
    }
}

// A list that a frame takes again as it stands, while nothing that it shows has changed, gives way to each change of
// what it shows, of any kind: of a filed sprite, of a material in place, of renderers that the scene does not watch,
// of what is there and of the camera. The next frame's list shows the change, as a list recorded afresh would.
TEST_F(RenderTest, AListTakenAgainGivesWayToEachChangeOfWhatItShows) {
    // The canvas and the rig tell that they draw as they did, and are believed.
    SetCheckingDrawnVersions(false);
    const std::vector<Shared<Picture>> baked = SmallBakedPictures(2);
    ASSERT_EQ(baked.size(), 2U);
    const auto scene = Show(R"(<Object name="A" position="-2,1,3"><Sprite/></Object>
                               <Object name="Group"><SortingGroup/>
                                 <Object name="B" position="2,-1"><Sprite/></Object>
                               </Object>
                               <Object name="Elf" position="0.5,-1">
                                 <Rig rig="_radiant_elf; picture=garden/objects/GardenElf_003_Lv4" clip="idle"/>
                               </Object>
                               <Object name="Hud"><Canvas mode="Overlay"/><CanvasGroup/>
                                 <Text name="Words" size="60,20" fontSize="12" text="Hello"/>
                               </Object>)");
    const Ref<Sprite> a = scene->Find("A")->GetComponent<Sprite>();
    const Ref<Sprite> b = scene->Find("Group/B")->GetComponent<Sprite>();
    a->SetPicture(baked[0]);
    b->SetPicture(baked[0]);
    b->SetMaterial(Material::Get("grey")->Copy());
    const Ref<Rig> rig = scene->Find("Elf")->GetComponent<Rig>();
    rig->OwnMaterial();
    const Ref<Text> text = scene->FindDescendant("Words")->GetComponent<Text>();
    const auto drawnInto = [](DrawList& into) {
        RecordFrame(into);
        const auto vertices = std::as_bytes(into.Vertices());
        const auto indices = std::as_bytes(into.Indices());
        std::vector<std::tuple<int, std::uint32_t, std::uint32_t>> calls;
        for (const DrawList::View& view : into.Views()) {
            for (const DrawList::Command& command : view.commands)
                calls.emplace_back(command.state.sheet, command.firstIndex, command.indexCount);
        }
        return std::tuple(std::vector(vertices.begin(), vertices.end()), std::vector(indices.begin(), indices.end()),
                          calls, into.Views().at(0).background.value_or(Color::Clear()),
                          std::bit_cast<std::array<float, 6>>(into.Views().at(0).worldToScreen));
    };
    const auto drawn = [&] { return drawnInto(list); };
    // The text's letters are made in a frame or two; then the frames record until one takes the list again, which may
    // wait a few seconds after frames whose renderers drew otherwise.
    const auto still = [&](const char* change) {
        Tick(3);
        auto held = drawn();
        for (int frame = 0; frame < 600; ++frame) {
            const std::uint64_t recording = list.Recording();
            held = drawn();
            if (list.Recording() == recording)
                return held;
        }
        ADD_FAILURE() << "not taken again before " << change;
        return held;
    };
    // The scene recorded into another list, which takes nothing from this one.
    const auto afresh = [&] {
        DrawList other;
        return drawnInto(other);
    };
    Ref<SceneObject> added;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a sprite's picture", [&] { a->SetPicture(baked[1]); }},
        {"a sprite moved", [&] { a->Object()->SetLocalPosition({-1, 2, 3}); }},
        {"a sprite's colour", [&] { a->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"its material changed in place", [&] { b->GetMaterial()->value = 0.5f; }},
        {"its material faded out in place", [&] { b->GetMaterial()->color.a = 0; }},
        {"its material shown again in place", [&] { b->GetMaterial()->color.a = 1; }},
        {"its group's order", [&] { b->Object()->Parent()->GetComponent<SortingGroup>()->sortingOrder = -9; }},
        {"a text's words", [&] { text->SetText("Hole"); }}, // whose letters are made
        {"a canvas faded", [&] { scene->Find("Hud")->GetComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"a rig's clip", [&] { rig->Play("hit", false, 1)->time = 0.2f; }},
        {"a rig flipped", [&] { rig->flipX = true; }},
        {"a rig's colour", [&] { rig->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"a rig's material changed in place", [&] { rig->GetMaterial()->hue = 40; }},
        {"a rig moved", [&] { rig->Object()->SetLocalPosition({0.25f, -1, 0}); }},
        {"an object added",
         [&] {
             added = Show("<Sprite/>");
             added->SetLocalPosition({1, 2, 0});
             added->GetComponent<Sprite>()->SetPicture(baked[1]);
         }},
        {"that object removed", [&] { DestroyNow(added); }},
        {"the camera panned", [&] { camera->Object()->SetLocalPosition({1, 0.5f, -10}); }},
        {"the camera's background", [&] { camera->background = Color::White(); }},
    };
    for (const auto& [name, change] : changes) {
        const auto before = still(name);
        change();
        const auto after = drawn();
        EXPECT_NE(after, before) << name;
        EXPECT_EQ(after, afresh()) << name;
    }
}

// A canvas tells without drawing that it would draw as it did, so that a frame that stands still draws it no more; each
// change of what it draws from, written through a setter or to a public field, anywhere in its tree or in the groups
// above it, makes it tell otherwise at once, and the next frame's list shows the change as one recorded afresh would.
TEST_F(RenderTest, ACanvasTellsThatItDrawsAsItDidUntilAnythingThatItDrawsChanges) {
    SetCheckingDrawnVersions(false);
    const auto scene = Show(R"(<Object name="Above"><CanvasGroup/>
                                 <Object name="Hud"><Canvas mode="Overlay"/>
                                   <Object name="Nested"><Canvas/><Image name="Deep" pos="-40,40" color="#f0f" size="8,8"/></Object>
                                   <CanvasGroup name="Panel" size="80,80">
                                     <Image name="Back" anchor="stretch" color="#468"/>
                                     <Image name="Bar" pos="0,-30" size="60,8" fill="right"/>
                                     <Text name="Words" pos="0,25" size="60,20" fontSize="12" text="Hello"/>
                                     <Row name="Row" pos="0,0" size="60,20" spacing="4">
                                       <Image name="Left" size="10,10" color="#f00"/>
                                       <Image name="Right" size="10,10" color="#0f0"/>
                                     </Row>
                                   </CanvasGroup>
                                   <Image name="Masked" pos="30,30" size="20,20"><Mask/>
                                     <Image name="Inside" size="30,30" color="#ff0"/>
                                   </Image>
                                   <Button name="Press" pos="-30,-40" size="20,10"><Image name="PressLook" anchor="stretch"/></Button>
                                   <Image name="Clipped" pos="40,-40" size="16,16"><ClipRect/>
                                     <Image name="Cut" size="30,6" color="#0ff"/>
                                   </Image>
                                 </Object>
                               </Object>
                               <Image name="Spare" size="10,10"/>)");
    const std::vector<Shared<Picture>> baked = SmallBakedPictures(1);
    ASSERT_EQ(baked.size(), 1U);
    const Ref<Canvas> canvas = scene->Find("Above/Hud")->GetComponent<Canvas>();
    const auto find = [&](std::string_view name) { return scene->FindDescendant(name); };
    const auto image = [&](std::string_view name) { return find(name)->GetComponent<Image>(); };
    const Ref<Text> text = find("Words")->GetComponent<Text>();
    const auto drawnInto = [](DrawList& into) {
        RecordFrame(into);
        const auto vertices = std::as_bytes(into.Vertices());
        std::vector<std::pair<int, DrawList::State>> calls;
        for (const DrawList::View& view : into.Views()) {
            for (const DrawList::Command& command : view.commands)
                calls.emplace_back(static_cast<int>(command.indexCount), command.state);
        }
        return std::tuple(std::vector(vertices.begin(), vertices.end()), calls);
    };
    const auto drawn = [&] { return drawnInto(list); };
    const auto afresh = [&] {
        DrawList other;
        return drawnInto(other);
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a picture's fill written to its field", [&] { image("Bar")->fillAmount = 0.5f; }},
        {"a picture written to its field", [&] { image("Back")->picture = baked[0]; }},
        {"a text's words", [&] { text->SetText("Hole"); }},
        {"a text's outline written to its field", [&] { text->outlineColor = Color::Black(); }},
        {"a colour", [&] { image("Left")->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"a material changed in place", [&] { image("Right")->OwnMaterial()->saturation = 0; }},
        {"a group's fade", [&] { find("Panel")->GetComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"the fade of a group above the canvas", [&] { find("Above")->GetComponent<CanvasGroup>()->alpha = 0.5f; }},
        {"a group above the canvas turned off", [&] { find("Above")->GetComponent<CanvasGroup>()->SetEnabled(false); }},
        {"a deep child moved", [&] { find("Cut")->SetLocalPosition({3, 2, 0}); }},
        {"a parent turned", [&] { find("Panel")->SetLocalEulerAngles({0, 0, 10}); }},
        {"a layout rebuilt around a wider child",
         [&] {
             RectTransform::Of(find("Left"))->SetWidth(20);
             Layout::UpdateAll();
         }},
        {"a graphic turned off", [&] { image("Inside")->SetEnabled(false); }},
        {"a mask that stops showing its own picture",
         [&] { find("Masked")->GetComponent<Mask>()->showGraphic = false; }},
        {"a clip turned off", [&] { find("Clipped")->GetComponent<ClipRect>()->SetEnabled(false); }},
        {"a button made not interactable", [&] { find("Press")->GetComponent<Control>()->interactable = false; }},
        {"a nested canvas turned off", [&] { find("Nested")->GetComponent<Canvas>()->SetEnabled(false); }},
        {"and on again", [&] { find("Nested")->GetComponent<Canvas>()->SetEnabled(true); }},
        {"a nested canvas sorting on its own",
         [&] { find("Nested")->GetComponent<Canvas>()->SetOverrideSorting(true); }},
        {"a child re-parented in", [&] { scene->Find("Spare")->SetParent(find("Panel"), false); }},
        {"a child destroyed", [&] { DestroyNow(find("Spare")); }},
        {"a child made inactive", [&] { find("Row")->SetActive(false); }},
        {"the canvas moved by its parent", [&] { find("Above")->SetLocalPosition({4, 0, 0}); }},
    };
    for (const auto& [name, change] : changes) {
        // With the canvas telling and so not drawn. Letters are made between frames.
        const auto before = TakenAgain(drawn, [&] { return canvas->DrawnVersion() != 0; }, name);
        change();
        EXPECT_EQ(canvas->DrawnVersion(), 0U) << name;
        const auto after = drawn();
        EXPECT_NE(after, before) << name;
        EXPECT_EQ(after, afresh()) << name;
    }
}

// A particle system, and a label or a picture outside a canvas, tell without drawing that they would draw as they did,
// so that a frame that stands still draws none of them again; each change of what they draw from makes the one changed
// tell otherwise at once, and the next frame's list shows it as one recorded afresh would. One that told wrongly would
// log an error, as frames check what they are told here.
TEST_F(RenderTest, ParticlesAndGraphicsOutsideACanvasTellThatTheyDrawAsTheyDidUntilTheyChange) {
    const std::vector<Shared<Picture>> baked = SmallBakedPictures(1);
    ASSERT_EQ(baked.size(), 1U);
    const auto scene = Show(R"(<Object name="Sparks" position="-2,2">
                                 <ParticleSystem burst="4" speed="0.5" lifetime="99" startSize="0.5" shape="Box"/>
                               </Object>
                               <Text name="Words" position="1,1" size="4,1" fontSize="0.5" text="Hello"/>
                               <Image name="Bar" position="0,-2" size="3,0.5" color="#468"/>)");
    const Ref<ParticleSystem> sparks = scene->Find("Sparks")->GetComponent<ParticleSystem>();
    const Ref<Text> text = scene->Find("Words")->GetComponent<Text>();
    const Ref<Image> bar = scene->Find("Bar")->GetComponent<Image>();
    const std::array<Ref<Renderer>, 3> renderers{sparks, text, bar};
    const auto drawnInto = [](DrawList& into) {
        RecordFrame(into);
        const auto vertices = std::as_bytes(into.Vertices());
        return std::tuple(std::vector(vertices.begin(), vertices.end()), into.CommandCount());
    };
    const auto drawn = [&] { return drawnInto(list); };
    const auto afresh = [&] {
        DrawList other;
        return drawnInto(other);
    };
    const auto allTell = [&] {
        return std::ranges::all_of(renderers, [](const Ref<Renderer>& one) { return one->DrawnVersion() != 0; });
    };
    // Each has a material of its own before, so that changing it changes it in place. The particles are emitted, and
    // then stand while the game's time does; the label's letters are made between frames.
    const Shared<Material> sparksLook = sparks->OwnMaterial();
    const Shared<Material> textLook = text->OwnMaterial();
    Tick();
    struct Paused {
        Paused() { Time::SetScale(0); }
        ~Paused() { Time::SetScale(1); }
    } paused;
    const std::tuple<const char*, Renderer*, std::function<void()>> changes[] = {
        {"the particles moved on", sparks.Get(), [&] { sparks->Simulate(0.25f); }},
        {"more of them", sparks.Get(), [&] { sparks->Emit(2); }},
        {"their colour", sparks.Get(), [&] { sparks->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"their material changed in place", sparks.Get(), [&] { sparksLook->hue = 40; }},
        {"their pictures written", sparks.Get(), [&] { sparks->pictures = {baked[0]}; }},
        {"their colours over their lives written", sparks.Get(),
         [&] { sparks->colorOverLife = Gradient(Color::Black(), Color::White()); }},
        {"their sizes over their lives written", sparks.Get(),
         [&] { sparks->sizeOverLife = Curve::Linear(0, 0.5f, 1, 2); }},
        {"their system moved", sparks.Get(), [&] { sparks->Object()->SetLocalPosition({-2, 1, 0}); }},
        {"the label's words", text.Get(), [&] { text->SetText("Hole"); }},
        {"its outline written to its field", text.Get(), [&] { text->outlineColor = Color::Black(); }},
        {"its colour", text.Get(), [&] { text->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"its material changed in place", text.Get(), [&] { textLook->saturation = 0; }},
        {"it moved", text.Get(), [&] { text->Object()->SetLocalPosition({0, 1, 0}); }},
        {"the picture's fill written to its field", bar.Get(), [&] { bar->fillAmount = 0.5f; }},
        {"its size", bar.Get(), [&] { RectTransform::Of(bar->Object())->SetWidth(2); }},
        {"its colour", bar.Get(), [&] { bar->SetColor({1, 0.5f, 0.25f, 0.8f}); }},
        {"its picture written to its field", bar.Get(), [&] { bar->picture = baked[0]; }},
        {"the particles cleared", sparks.Get(), [&] { sparks->Clear(); }},
    };
    for (const auto& [name, changed, change] : changes) {
        const auto before = TakenAgain(drawn, allTell, name);
        const std::uint64_t told = changed->DrawnVersion();
        change();
        EXPECT_NE(changed->DrawnVersion(), told) << name;
        const auto after = drawn();
        EXPECT_NE(after, before) << name;
        EXPECT_EQ(after, afresh()) << name;
    }
}

// Sprites of one paint whose pictures lie on two pages of the shared sheet each keep their own page, drawn afresh and
// as they kept their last drawing.
TEST_F(RenderTest, KeptPicturesOfOnePaintKeepTheirOwnPages) {
    Atlas::Instance().Reset();
    std::vector<Shared<Picture>> pictures;
    for (const std::string& path : Picture::List("")) {
        const Shared<Picture> picture = Picture::Get(path);
        if (!picture->texture->IsBaked() || Atlas::Instance().Place(*picture->texture).sheet != Atlas::kSharedSheet)
            continue;
        if (pictures.empty() ||
            Atlas::Instance().Place(*picture->texture).page != Atlas::Instance().Place(*pictures.back()->texture).page)
            pictures.push_back(picture);
        if (pictures.size() == 3)
            break;
    }
    ASSERT_EQ(pictures.size(), 3U);
    for (int at = 0; at < 3; ++at) {
        const auto object = SceneObject::Create("Sprite");
        object->SetLocalPosition(Vector3(static_cast<float>(2 * at - 2), 0, 0));
        object->AddComponent<Sprite>()->SetPicture(pictures[at]);
    }
    const auto pages = [&] {
        RecordFrame(list);
        std::vector<int> drawn;
        for (const DrawList::Vertex& vertex : list.Vertices())
            drawn.push_back(vertex.page);
        return drawn;
    };
    std::vector<int> expected;
    for (const Shared<Picture>& picture : pictures)
        expected.insert(expected.end(), 4, Atlas::Instance().Place(*picture->texture).page);
    EXPECT_EQ(pages(), expected) << "afresh";
    EXPECT_EQ(pages(), expected) << "as kept";
}

TEST_F(RenderTest, CameraConvertsBothWays) {
    Screen::SetSize(200, 100);
    camera->Object()->SetPosition({3, 1, -10});
    EXPECT_TRUE(Approximately(camera->WorldToScreenPoint({13, 6, 0}), Vector3(200, 100, 10)));
    EXPECT_LT(Distance(camera->ViewportToWorldPoint({0, 0.5f, 10}), Vector3(-7, 1, 0)), 1e-4f);
}

struct Watcher : Component {
    void OnBecameVisible() override { seen += "+"; }
    void OnBecameInvisible() override { seen += "-"; }
    std::string seen;
};

TEST_F(RenderTest, TellsOfComingIntoViewWithoutAWindow) {
    const auto object = Show(R"(<Sprite picture="white" notifiesVisibility="true"/>)");
    const auto watcher = object->AddComponent<Watcher>();
    for (const float x : {0.0f, 1.0f, 20.0f, 0.0f}) {
        object->SetPosition({x, 0, 0});
        Tick();
    }
    EXPECT_EQ(watcher->seen, "+-+");
}

TEST(BitmapTest, RefusesRubbishAndHugeHeaders) {
    using namespace std::string_literals;
    EXPECT_FALSE(Picture::Decode("not a picture"));
    EXPECT_FALSE(Picture::Decode("\xFF\xD8\xFF"));
    EXPECT_FALSE(Picture::Decode("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\x01\0\0\0\x01\0\0\x08\x06\0\0\0"s));
}

// A picture is written whole and reads back as it was, or the write says that it failed, as on a full disk.
TEST(BitmapTest, SavesAPngWholeOrSaysThatItCouldNot) {
    Bitmap bitmap{3, 2, {}};
    for (int i = 0; i < 3 * 2 * 4; ++i)
        bitmap.rgba.push_back(static_cast<std::uint8_t>(i * 10));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("bitmap-{}.png", std::random_device()());
    ASSERT_TRUE(bitmap.SavePng(file));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::filesystem::remove(file);
    const Bitmap read = Bitmap::Decode(bytes);
    EXPECT_EQ(read.width, 3);
    EXPECT_EQ(read.height, 2);
    EXPECT_EQ(read.rgba, bitmap.rgba);

    EXPECT_FALSE(bitmap.SavePng("/dev/full"));
    EXPECT_FALSE(bitmap.SavePng(file.parent_path() / "no such folder" / "x.png"));
}

// The index makes each picture once, when it is first asked for: threads that ask for them all at the same time get
// the same ones, and a picture is found by its path, or by its name unless another picture shares that name.
TEST(BakedPictures, IndexGivesOnePictureForEachPath) {
    const std::vector<std::string> paths = Picture::List("");
    ASSERT_GT(paths.size(), 1000U);
    EXPECT_TRUE(std::ranges::is_sorted(paths));
    EXPECT_EQ(std::ranges::adjacent_find(paths), paths.end());
    EXPECT_EQ(Picture::List("ProfileIcon/").size(),
              std::ranges::count_if(paths, [](const std::string& path) { return path.starts_with("ProfileIcon/"); }));

    std::array<std::vector<const Picture*>, 4> found;
    std::vector<std::thread> threads;
    for (std::vector<const Picture*>& pictures : found) {
        threads.emplace_back([&] {
            for (const std::string& path : std::views::reverse(paths))
                pictures.push_back(Picture::Get(path).Get());
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (const std::vector<const Picture*>& pictures : found)
        EXPECT_EQ(pictures, found[0]);

    int shared = 0;
    for (const std::string& path : paths) {
        const Shared<Picture> picture = Picture::Get(path);
        EXPECT_EQ(picture->path, path);
        EXPECT_TRUE(picture->texture) << path;
        if (std::ranges::binary_search(paths, picture->name))
            continue;
        if (const Shared<Picture> named = Picture::Find(picture->name)) {
            EXPECT_EQ(named, picture) << path;
        } else {
            ++shared;
            EXPECT_THAT([&] { Picture::Get(picture->name); },
                        testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("several pictures")));
        }
    }
    EXPECT_LT(shared, static_cast<int>(paths.size()) / 2);
    EXPECT_EQ(Picture::Find("white"), Picture::White());
    for (const std::string_view missing : {"", "ProfileIcon/", "ProfileIcon/Nothing", "Nothing"}) {
        EXPECT_FALSE(Picture::Find(missing)) << missing;
        EXPECT_THAT([&] { Picture::Get(missing); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::HasSubstr("there is no picture")));
    }
}

// A large picture's file in bands, each a zlib stream of its own, as the baking writes one.
class BandedPicture : public RenderTest {
protected:
    static constexpr int kSide = 600;
    static constexpr std::size_t kBandBytes = 64 << 10;

    BandedPicture() {
        const std::shared_ptr<Texture> sized = Texture::Baked("none", kSide, kSide);
        std::size_t size = 0;
        for (int level = 0; level < Texture::kBakedLevels; ++level)
            size += std::size_t{4} * (sized->StoredWidth() >> level) * (sized->StoredHeight() >> level);
        for (std::size_t i = 0; i < size; ++i)
            pixels.push_back(static_cast<std::uint8_t>(i * 7 % 251));
    }
    ~BandedPicture() override { std::filesystem::remove(file); }

    // Writes the file with each band's packed bytes passed through `spoil`, and gives a texture of it.
    std::shared_ptr<Texture> Write(const std::function<void(std::string&)>& spoil = [](std::string&) {}) {
        std::vector<std::string> bands;
        libdeflate_compressor* compressor = libdeflate_alloc_compressor(3);
        for (std::size_t at = 0; at < pixels.size(); at += kBandBytes) {
            const std::size_t bytes = std::min(kBandBytes, pixels.size() - at);
            std::string band(libdeflate_zlib_compress_bound(compressor, bytes), '\0');
            band.resize(libdeflate_zlib_compress(compressor, &pixels[at], bytes, band.data(), band.size()));
            spoil(band);
            bands.push_back(band);
        }
        libdeflate_free_compressor(compressor);
        std::string text = "pixbands";
        const auto put = [&](std::size_t value) {
            for (int i = 0; i < 4; ++i)
                text += static_cast<char>(value >> (8 * i) & 0xFF);
        };
        put(kBandBytes);
        put(bands.size());
        for (const std::string& band : bands)
            put(band.size());
        for (const std::string& band : bands)
            text += band;
        std::ofstream(file, std::ios::binary) << text;
        return Texture::Baked(file, kSide, kSide);
    }

    std::vector<std::uint8_t> pixels;
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("banded-{}.pix", std::random_device()());
};

// Unpacked by several threads together, the bands are the picture whole: read alone, read ahead and joined by the frame
// that shows it at any moment of the reading, and read in a frame with others.
TEST_F(BandedPicture, IsReadWholeHoweverItIsRead) {
    const std::shared_ptr<Texture> texture = Write();
    const BakedPixels alone = texture->ReadBakedPixels();
    EXPECT_TRUE(std::ranges::equal(alone, pixels));
    const std::array<const Texture*, 1> shown{texture.get()};
    for (int round = 0; round < 40; ++round) {
        texture->ReadAhead();
        std::this_thread::sleep_for(std::chrono::microseconds(round * 50));
        EXPECT_TRUE(std::ranges::equal(ReadBakedPixels(shown).front(), pixels)) << round;
    }
    // Read ahead by the readers alone.
    texture->ReadAhead();
    for (int wait = 0; wait < 2000 && !texture->IsReadAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(texture->IsReadAhead());
    EXPECT_TRUE(std::ranges::equal(ReadBakedPixels(shown).front(), pixels));
    const std::shared_ptr<Texture> small = SmallBakedPictures(1).front()->texture;
    const std::array<const Texture*, 2> together{small.get(), texture.get()};
    const std::vector<BakedPixels> read = ReadBakedPixels(together);
    EXPECT_EQ(read[0], small->ReadBakedPixels());
    EXPECT_TRUE(std::ranges::equal(read[1], pixels));
    EXPECT_TRUE(TakeErrors().empty());
}

// A damaged band leaves the whole picture transparent, and says so.
TEST_F(BandedPicture, WithADamagedBandIsTransparent) {
    int band = 0;
    const std::shared_ptr<Texture> texture = Write([&](std::string& packed) {
        if (band++ == 5)
            packed[packed.size() / 2] ^= 0x55;
    });
    const BakedPixels read = texture->ReadBakedPixels();
    EXPECT_EQ(read.size(), pixels.size());
    EXPECT_TRUE(std::ranges::all_of(read, [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cannot read the picture file")));
    // So it does read ahead, whichever thread unpacks the last band.
    texture->ReadAhead();
    const std::array<const Texture*, 1> shown{texture.get()};
    const BakedPixels ahead = ReadBakedPixels(shown).front();
    EXPECT_EQ(ahead.size(), pixels.size());
    EXPECT_TRUE(std::ranges::all_of(ahead, [](std::uint8_t byte) { return byte == 0; }));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Cannot read the picture file")));
}

// The baked pictures, read together on several threads as a frame's uploads are, are those read one by one.
TEST(BakedPictures, ReadTogetherAreReadWhole) {
    std::vector<const Texture*> textures;
    for (const std::string& path : Picture::List("")) {
        const Texture& texture = *Picture::Get(path)->texture;
        if (texture.IsBaked() && textures.size() < 12)
            textures.push_back(&texture);
    }
    ASSERT_EQ(textures.size(), 12U);
    const std::vector<BakedPixels> together = ReadBakedPixels(textures);
    ASSERT_EQ(together.size(), textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        EXPECT_EQ(together[i], textures[i]->ReadBakedPixels()) << i;
        EXPECT_TRUE(std::ranges::any_of(together[i], [](std::uint8_t byte) { return byte != 0; })) << i;
    }
}

// The readers help with a frame's own reading as they come free, even while they are busy reading others ahead: each
// picture, whichever thread read it, is the one read alone, and a frame after frame of them all come whole.
TEST(BakedPictures, ReadInAFrameWhileOthersAreReadAheadAreReadWhole) {
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    std::vector<std::shared_ptr<Texture>> ahead;
    std::vector<const Texture*> shown;
    for (const std::string& path : Picture::List("")) {
        const std::shared_ptr<Texture>& texture = Picture::Get(path)->texture;
        if (!texture->IsBaked() || std::ranges::find(ahead, texture) != ahead.end() ||
            std::ranges::find(shown, texture.get()) != shown.end())
            continue;
        if (ahead.size() < 30)
            ahead.push_back(texture);
        else if (shown.size() < 24)
            shown.push_back(texture.get());
    }
    ASSERT_EQ(shown.size(), 24U);
    for (const std::shared_ptr<Texture>& texture : ahead)
        atlas.ReadAhead(*texture);
    for (std::size_t first = 0; first < shown.size(); first += 6) {
        const std::span<const Texture* const> frame(shown.data() + first, 6);
        const std::vector<BakedPixels> pixels = ReadBakedPixels(frame);
        ASSERT_EQ(pixels.size(), frame.size());
        for (std::size_t i = 0; i < frame.size(); ++i)
            EXPECT_EQ(pixels[i], frame[i]->ReadBakedPixels()) << first + i;
    }
    std::vector<const Texture*> rest;
    for (const std::shared_ptr<Texture>& texture : ahead)
        rest.push_back(texture.get());
    FreeBakedPixels(ReadBakedPixels(rest));
}

// Pictures read ahead all at once, more of them than there are readers, are each the one read as it is shown, whether
// a reader had it or the frame took it from the queue; the readers then pass those by and go on with the next.
TEST(BakedPictures, ManyReadAheadAtOnceAreEachReadWhole) {
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    std::vector<std::shared_ptr<Texture>> textures;
    for (const std::string& path : Picture::List("")) {
        const std::shared_ptr<Texture>& texture = Picture::Get(path)->texture;
        if (texture->IsBaked() && textures.size() < 40 && std::ranges::find(textures, texture) == textures.end())
            textures.push_back(texture);
    }
    ASSERT_EQ(textures.size(), 40U);
    for (const std::shared_ptr<Texture>& texture : textures)
        atlas.ReadAhead(*texture);
    std::vector<const Texture*> shown;
    for (const std::shared_ptr<Texture>& texture : textures) {
        EXPECT_TRUE(texture->IsReadingAhead());
        shown.push_back(texture.get());
    }
    const std::vector<BakedPixels> pixels = ReadBakedPixels(shown);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        EXPECT_EQ(pixels[i], textures[i]->ReadBakedPixels()) << i;
        EXPECT_FALSE(textures[i]->IsReadingAhead()) << i;
    }

    Texture& again = *textures.back();
    atlas.ReadAhead(again);
    for (int wait = 0; wait < 5000 && !again.IsReadAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(again.IsReadAhead());
    const std::array<const Texture*, 1> one{&again};
    EXPECT_EQ(ReadBakedPixels(one).front(), pixels.back());
}

// A picture read ahead is the one read as it is shown; the atlas reads ahead only what has no place yet, and what it
// keeps it places as soon as it is read and holds however long it goes unseen.
TEST(BakedPictures, ReadAheadAreReadWholeAndKeptOnesStay) {
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    const std::shared_ptr<Texture> ahead = Picture::Get("match3_bg_1")->texture;
    const std::shared_ptr<Texture> other = Picture::Get("match3_bg_2")->texture;
    atlas.ReadAhead(*ahead);
    EXPECT_TRUE(ahead->IsReadingAhead());
    const std::array<const Texture*, 2> both{ahead.get(), other.get()};
    const std::vector<BakedPixels> pixels = ReadBakedPixels(both);
    EXPECT_FALSE(ahead->IsReadingAhead());
    EXPECT_EQ(pixels[0], ahead->ReadBakedPixels());
    EXPECT_EQ(pixels[1], other->ReadBakedPixels());
    EXPECT_TRUE(std::ranges::any_of(pixels[0], [](std::uint8_t byte) { return byte != 0; }));

    const int otherSheet = atlas.Place(*other).sheet;
    atlas.ReadAhead(*other);
    EXPECT_FALSE(other->IsReadingAhead());

    const std::shared_ptr<Texture> kept = Picture::Get("match3_bg_0")->texture;
    atlas.Keep(kept);
    for (int wait = 0; wait < 5000 && !kept->IsReadAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    atlas.BeginFrame();
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    const auto upload = std::ranges::find(uploads, kept, &Atlas::Upload::texture);
    ASSERT_NE(upload, uploads.end());
    for (int frame = 0; frame < 700; ++frame)
        atlas.BeginFrame();
    EXPECT_TRUE(atlas.HasSheet(upload->place.sheet));
    EXPECT_FALSE(atlas.HasSheet(otherSheet));
    // None of these is sent again. What a game left up by an earlier test in this process keeps is read again after
    // the fresh start too, and is sent whenever its reading ends.
    const std::vector<Atlas::Upload> later = atlas.TakeUploads();
    for (const std::shared_ptr<Texture>& mine : {ahead, other, kept})
        EXPECT_EQ(std::ranges::find(later, mine, &Atlas::Upload::texture), later.end());
}

// Pixels read ahead wait for their showing through twenty seconds of the game's time, however quickly or slowly its
// frames come, and are let go of after them unshown: here the frames come far faster than the clock on the wall. Asked
// for again meanwhile, as a match-3 level asks for its pieces with each move, they wait twenty seconds from then.
TEST_F(RenderTest, PicturesReadAheadWaitTwentySecondsOfTheGamesTime) {
    const std::shared_ptr<Texture> ahead = Picture::Get("match3_bg_2")->texture;
    Atlas::Instance().ReadAhead(*ahead);
    ASSERT_TRUE(ahead->AwaitReadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
    RunFor(19.5);
    Texture::ForgetStaleReadings();
    EXPECT_TRUE(ahead->IsReadingAhead());
    RunFor(1);
    Texture::ForgetStaleReadings();
    EXPECT_FALSE(ahead->IsReadingAhead());

    Atlas::Instance().ReadAhead(*ahead);
    ASSERT_TRUE(ahead->AwaitReadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
    RunFor(15);
    Atlas::Instance().ReadAhead(*ahead);
    RunFor(15);
    Texture::ForgetStaleReadings();
    EXPECT_TRUE(ahead->IsReadingAhead());
    RunFor(6);
    Texture::ForgetStaleReadings();
    EXPECT_FALSE(ahead->IsReadingAhead());
}

// Where the pictures that the atlas keeps stand does not hang on how quickly they are read: they are placed at the
// start of the next frame, before any drawn in it, read or not, so that a frame that draws another picture first finds
// them where it would once they had been read, and the same frames put every picture in the same place.
TEST(BakedPictures, KeptOnesArePlacedAlikeHoweverQuicklyRead) {
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    const std::shared_ptr<Texture> first = Picture::Get("ui/badge")->texture;
    const std::shared_ptr<Texture> second = Picture::Get("ui/bubble")->texture;
    const std::shared_ptr<Texture> drawn = Picture::Get("ui/divider")->texture;
    const auto places = [&] {
        const TexturePlace shown = atlas.Place(*drawn);
        return std::array{shown, atlas.Place(*first), atlas.Place(*second)};
    };
    const auto where = [](const TexturePlace& place) { return std::array{place.sheet, place.page, place.x, place.y}; };

    atlas.Keep(first);
    atlas.Keep(second);
    atlas.BeginFrame(); // hardly begun reading
    const std::array unread = places();

    atlas.Reset();
    atlas.BeginFrame();
    for (int wait = 0; wait < 5000 && !(first->IsReadAhead() && second->IsReadAhead()); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    atlas.BeginFrame();
    const std::array read = places();
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(where(unread[i]), where(read[i])) << i;
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    for (const auto& kept : {first, second})
        EXPECT_NE(std::ranges::find(uploads, kept, &Atlas::Upload::texture), uploads.end());
}

// A picture kept read while something lives, as the heads-up display's are, is read again once it has been shown and
// the atlas starts afresh, and kept so however long it then waits; once what kept it is gone, a fresh start leaves it.
TEST(BakedPictures, KeptOnesShownAreReadAgainAfterAFreshStart) {
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    const std::shared_ptr<Texture> kept = Picture::Get("match3_bg_1")->texture;
    auto holder = std::make_shared<int>();
    atlas.ReadAhead(*kept);
    KeepReadingWhile(*kept, holder);
    const std::array<const Texture*, 1> shown{kept.get()};
    FreeBakedPixels(ReadBakedPixels(shown));
    atlas.Place(*kept);
    EXPECT_FALSE(kept->IsReadingAhead());

    atlas.Reset();
    EXPECT_TRUE(kept->IsReadingAhead());
    for (int wait = 0; wait < 5000 && !kept->IsReadAhead(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Texture::ForgetStaleReadings();
    EXPECT_TRUE(kept->IsReadingAhead());
    EXPECT_EQ(ReadBakedPixels(shown).front(), kept->ReadBakedPixels());

    holder.reset();
    Texture::ForgetStaleReadings();
    atlas.Reset();
    EXPECT_FALSE(kept->IsReadingAhead());
}

// A picture that two keep, as the heads-up display and a sign over the garden may, stays kept while either lives,
// whichever asked last, and is let go of as any other once neither does.
TEST_F(RenderTest, PicturesKeptByTwoStayWhileEitherLives) {
    const std::shared_ptr<Texture> kept = Picture::Get("match3_bg_2")->texture;
    auto first = std::make_shared<int>();
    auto second = std::make_shared<int>();
    Atlas::Instance().ReadAhead(*kept);
    KeepReadingWhile(*kept, first);
    KeepReadingWhile(*kept, second);
    KeepReadingWhile(*kept, first);
    ASSERT_TRUE(kept->AwaitReadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(5)));

    first.reset();
    RunFor(25);
    Texture::ForgetStaleReadings();
    EXPECT_TRUE(kept->IsReadingAhead());

    second.reset();
    Texture::ForgetStaleReadings();
    EXPECT_FALSE(kept->IsReadingAhead()) << "asked for over twenty seconds ago";
}

// A frame looks through the readings only when one may be due to go, and still lets each go on time: one unshown as
// its twenty seconds end, and one whose keeper has gone within half a second of that, which nothing tells it of.
TEST_F(RenderTest, FramesLetGoOfReadingsAsTheirWhileEndsOrTheirKeeperGoes) {
    Atlas& atlas = Atlas::Instance();
    const std::shared_ptr<Texture> ahead = Picture::Get("match3_bg_2")->texture;
    const std::shared_ptr<Texture> kept = Picture::Get("match3_bg_1")->texture;
    auto holder = std::make_shared<int>();
    atlas.ReadAhead(*ahead);
    atlas.ReadAhead(*kept);
    KeepReadingWhile(*kept, holder);
    for (const auto& texture : {ahead, kept})
        ASSERT_TRUE(texture->AwaitReadAhead(std::chrono::steady_clock::now() + std::chrono::seconds(5)));
    const auto frames = [&](double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFor(1.0 / 60);
            atlas.BeginFrame();
        }
    };
    frames(19.8);
    EXPECT_TRUE(ahead->IsReadingAhead());
    frames(0.3);
    EXPECT_FALSE(ahead->IsReadingAhead()) << "its twenty seconds over";
    EXPECT_TRUE(kept->IsReadingAhead());
    holder.reset();
    frames(0.6);
    EXPECT_FALSE(kept->IsReadingAhead()) << "its keeper gone half a second ago";
}

// The same through the graphics driver.
class PixelTest : public RenderTest {
protected:
    // As "rgb" with one hexadecimal digit each.
    std::string At(float x, float y) {
        const Bitmap shot = window.Capture();
        const Vector3 pixel = camera->WorldToScreenPoint({x, y, 0});
        const std::uint8_t* rgb = &shot.rgba[4 * ((99 - TruncateToInt(pixel.y)) * 100 + TruncateToInt(pixel.x))];
        return fmt::format("{:x}{:x}{:x}", (rgb[0] + 8) / 17, (rgb[1] + 8) / 17, (rgb[2] + 8) / 17);
    }

    static Shared<Picture> Filled(int side, Color color) {
        Bitmap bitmap{side, side, {}};
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(channel * 255); };
        for (int i = 0; i < side * side; ++i)
            bitmap.rgba.insert(bitmap.rgba.end(), {byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
        return Picture::FromTexture(Texture::Create(bitmap));
    }

    Window window{{.title = "Test", .width = 100, .height = 100, .offscreen = true}};
};

TEST_F(PixelTest, MaterialsChangeColour) {
    camera->background = Color{0, 0, 1};
    const auto sprite = SceneObject::Create()->AddComponent<Sprite>();
    sprite->SetPicture(Filled(100, {1, 0, 0}));
    const std::pair<const char*, const char*> cases[] = {
        {"default", "f00"},           {"default; hue=120", "0f0"}, {"grey", "555"},     {"default; value=10", "fff"},
        {"default; value=-1", "000"}, {"default; flash=1", "fff"}, {"additive", "f0f"},
    };
    for (const auto& [material, expected] : cases) {
        sprite->SetMaterial(Material::Get(material));
        EXPECT_EQ(At(0, 0), expected) << material;
    }
    sprite->SetMaterial(Material::Get("color_vary"));
    sprite->SetColor({1, 0.5f, 0.5f});
    EXPECT_EQ(At(0, 0), "f00");
}

// A picture made in the game, such as a sheet of letters, is drawn from smaller sizes of itself when shrunk, as a
// baked one is: each pixel shows the mean of those it covers rather than whichever falls nearest.
TEST_F(PixelTest, MadePicturesShrinkAsBakedOnesDo) {
    constexpr int kSide = 400;
    Bitmap bitmap{kSide, kSide, std::vector<std::uint8_t>(4 * kSide * kSide)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The left half red; on the right, every fourth column green.
            const bool green = x >= kSide / 2 && x % 4 == 3;
            std::uint8_t* pixel = &bitmap.rgba[4 * (y * kSide + x)];
            pixel[green ? 1 : 0] = 255;
            pixel[3] = 255;
        }
    }
    const auto sprite = SceneObject::Create()->AddComponent<Sprite>();
    sprite->SetPicture(Picture::FromTexture(Texture::Create(bitmap)));
    sprite->SetSize(Vector2{10, 10});
    EXPECT_EQ(At(-2.5f, 0), "f00");
    EXPECT_EQ(At(2.5f, 0), "b40");
}

// Which size of the striped picture shows along the middle row of the screen between two columns: 0 where some pixel
// is nearly green, 2 where all are the same orange, and 1 otherwise.
int SizeShown(const Bitmap& shot, int fromColumn, int toColumn) {
    int mostGreen = 0;
    bool even = true;
    for (int x = fromColumn; x < toColumn; ++x) {
        const std::uint8_t* rgb = &shot.rgba[4 * (50 * shot.width + x)];
        mostGreen = std::max<int>(mostGreen, rgb[1]);
        even &= std::abs(rgb[0] - 191) <= 3 && std::abs(rgb[1] - 64) <= 3;
    }
    return mostGreen >= 160 ? 0 : even ? 2 : 1;
}

TEST_F(PixelTest, ShrunkPicturesAreDrawnFromTheSizesThatTheyAskFor) {
    const auto sprite = SceneObject::Create()->AddComponent<Sprite>();
    sprite->SetPicture(Striped());
    for (const auto& [side, level] : {std::pair(26.0f, 0), std::pair(16.0f, 1), std::pair(9.5f, 2)}) {
        sprite->SetSize(Vector2{side, side});
        EXPECT_EQ(SizeShown(window.Capture(), 10, 90), level) << side;
    }
    sprite->SetEnabled(false);

    // Where the graphics card picks, each triangle still shows the size that it asks for.
    const auto shapes = SceneObject::Create()->AddComponent<StripedShapes>();
    SideBySide(*shapes, 210);
    const Bitmap shot = window.Capture();
    EXPECT_EQ(SizeShown(shot, 5, 45), 0);
    EXPECT_EQ(SizeShown(shot, 55, 95), 2);
}

TEST_F(PixelTest, StencilsAndClipsConfineSprites) {
    Show(R"(<Object><Sprite picture="white" size="4,10" material="stencil_write; stencilRef=18"/></Object>
            <Object><Sprite picture="white" size="10,10" color="#f00" material="stencil_inside; stencilRef=18"/></Object>
            <Object><Sprite picture="white" size="10,10" color="#0f0" material="stencil_outside; stencilRef=18"
                            clip="-5,0,10,5"/></Object>)");
    EXPECT_EQ(At(0, 3), "f00");
    EXPECT_EQ(At(3, 3), "0f0");
    EXPECT_EQ(At(3, -3), "000");
}

// A frame that takes its list again draws it from what it sent the graphics card before, and the next change is sent.
TEST_F(PixelTest, AListTakenAgainIsDrawnFromWhatWasSentAndAChangeIsSentAfresh) {
    const Ref<SceneObject> shown =
        Show(R"(<Object position="-2.5,0"><Sprite picture="white" size="4,4" color="#f00"/></Object>)");
    EXPECT_EQ(At(-2.5f, 0), "f00");
    // A game that an earlier test in this process left up sleeps through the test, but its work, such as a match-3
    // level's start, may still change the scene or the atlas for a few frames, each a change that records afresh.
    std::uint64_t recording = 0;
    for (int frame = 0; frame < 600 && recording != window.Renderer().LastList().Recording(); ++frame) {
        recording = window.Renderer().LastList().Recording();
        EXPECT_EQ(At(-2.5f, 0), "f00") << frame;
    }
    ASSERT_EQ(recording, window.Renderer().LastList().Recording());
    EXPECT_EQ(At(-2.5f, 0), "f00");
    shown->Child(0)->SetLocalPosition({2.5f, 0, 0});
    EXPECT_EQ(At(-2.5f, 0), "000");
    EXPECT_EQ(At(2.5f, 0), "f00");
}

// A frame that reads the pictures that it places itself, as a timed play-test does with a window open, hands them to
// the renderer, which shows them as it shows those that it reads; the drawing after copies only what is placed later.
TEST_F(PixelTest, PicturesReadBeforeTheDrawingAreSentAndShow) {
    camera->background = Color{0, 0, 1};
    const auto sprite = SceneObject::Create()->AddComponent<Sprite>();
    sprite->SetPicture(Filled(100, {0, 1, 0}));
    DrawList list;
    RecordFrame(list);
    const std::vector<Atlas::Upload> uploads = Atlas::Instance().TakeUploads();
    ASSERT_FALSE(uploads.empty());
    std::vector<BakedPixels> pixels = ReadBakedPixels(Atlas::Baked(uploads));
    window.Renderer().Send(uploads, pixels);
    FreeBakedPixels(std::move(pixels));
    EXPECT_EQ(At(0, 0), "0f0");
}

// A see-through colour over a picture mixes with it: black darkens, red tints, as a shade over a board must.
TEST_F(PixelTest, SeeThroughColoursBlendWithWhatIsBehind) {
    camera->background = Color{0, 0, 1};
    Show(R"(<Object><Sprite picture="white" size="10,10" color="#00ff00"/></Object>
            <Object position="0,0,-1"><Sprite picture="white" size="10,10" color="#000000a0"/></Object>
            <Object position="-2.5,0,-2" scale="5"><Sprite picture="white" color="#ff000080"/></Object>)");
    // 0xa0 of black leaves 0x5f of 0xff; half a red over that darkened green gives 0x80 and 0x2f.
    EXPECT_EQ(At(2.5f, 0), "060");
    EXPECT_EQ(At(-2.5f, 0), "830");
}

// A picture that shows nothing through, over the whole screen at full strength, leaves the views behind it undrawn,
// and the screen shows what it would with them drawn. One that lets anything through leaves them drawn.
TEST_F(PixelTest, ViewsHiddenWhollyByAnOpaquePictureAreNotDrawn) {
    camera->background = Color{0, 0, 1};
    Show(R"(<Object><Sprite picture="white" size="10,10" color="#f00"/></Object>)");
    const Ref<SceneObject> cover = Show(R"(<Canvas/>
        <CanvasGroup name="Group" anchor="stretch"><Image name="Sky" anchor="stretch" color="#0f0"/></CanvasGroup>)");
    const Ref<Image> sky = cover->FindDescendant("Sky")->GetComponent<Image>();
    const Ref<CanvasGroup> group = cover->FindDescendant("Group")->GetComponent<CanvasGroup>();
    const Bitmap drawnBehind = window.Capture();
    sky->opaque = true;
    EXPECT_EQ(window.Capture().rgba, drawnBehind.rgba);
    EXPECT_EQ(window.Renderer().LastList().FirstShownView(), 1u);
    // A tenth of a pixel short of the edge, as a scaled interface can leave it, it still covers every pixel's middle.
    sky->GetRectTransform()->SetAnchors({0.001f, 0}, {1, 0.999f});
    EXPECT_EQ(window.Capture().rgba, drawnBehind.rgba);
    EXPECT_EQ(window.Renderer().LastList().FirstShownView(), 1u);
    sky->GetRectTransform()->SetAnchors({0, 0}, {1, 1});

    const std::function<void()> seeThrough[] = {
        [&] { group->alpha = 0.99f; },
        [&] { sky->SetColor({0, 1, 0, 0.99f}); },
        [&] { sky->GetRectTransform()->SetAnchors({0.01f, 0}, {1, 1}); },
        [&] { sky->fillAmount = 0.99f; },
        [&] { sky->SetMaterial(Material::Get("additive")); },
    };
    for (std::size_t i = 0; i < std::size(seeThrough); ++i) {
        seeThrough[i]();
        window.Capture();
        EXPECT_EQ(window.Renderer().LastList().FirstShownView(), 0u) << i;
        group->alpha = 1;
        sky->SetColor({0, 1, 0});
        sky->GetRectTransform()->SetAnchors({0, 0}, {1, 1});
        sky->fillAmount = 1;
        sky->SetMaterial(nullptr);
    }
    window.Capture();
    EXPECT_EQ(window.Renderer().LastList().FirstShownView(), 1u);
}

struct NestedMasks : Renderer {
    Rect LocalRect() const override { return {-5, -5, 10, 10}; }
    void Draw(DrawList& list) override {
        for (const Rect mask : {Rect{0, -5, 5, 10}, Rect{-5, 0, 10, 5}}) {
            list.BeginMask(false);
            list.AddRect({}, mask, {});
            list.EndMask();
        }
        list.AddRect({}, LocalRect(), {{1, 0, 0}});
        list.PopMask();
        const Shared<Material> additive = Material::Get("additive");
        list.AddRect({}, LocalRect(), {{0, 1, 0}, additive.Get()});
        list.PopMask();
        list.AddRect({}, LocalRect(), {{0, 0, 1}, additive.Get()});
    }
};

TEST_F(PixelTest, MasksNestAndAreTakenBack) {
    SceneObject::Create()->AddComponent<NestedMasks>();
    EXPECT_EQ(At(2, 2), "fff");
    EXPECT_EQ(At(2, -2), "0ff");
    EXPECT_EQ(At(-2, 2), "00f");
}

// Shapes that draw words, change colours or both, each drawn in one call with plain pictures beside them.
struct ShapesOfEachKind : Renderer {
    Rect LocalRect() const override { return {-5, -5, 10, 10}; }
    void Draw(DrawList& list) override {
        const Shared<Material> dark = Material::Get("default; value=-1");
        list.AddRect({}, {-5, -5, 5, 5}, {.color{1, 0, 0}});
        list.AddRect({}, {0, -5, 5, 5}, {.color{1, 0, 0}, .edge = 1});
        if (withMixes) {
            list.AddRect({}, {-5, 0, 5, 5}, {.color{1, 0, 0}, .material = dark.Get(), .edge = 1});
            list.AddRect({}, {0, 0, 5, 5}, {.color{1, 0, 0}, .material = dark.Get()});
        }
    }
    bool withMixes = false;
};

TEST_F(PixelTest, EachCallDrawsWhatItsShapesAskFor) {
    camera->background = Color{0, 0, 1};
    const auto shapes = SceneObject::Create()->AddComponent<ShapesOfEachKind>();
    for (const bool withMixes : {false, true}) {
        shapes->withMixes = withMixes;
        EXPECT_EQ(At(-2, -2), "f00") << withMixes;
        // On its edge, a distance field's shape is half covered.
        EXPECT_THAT(At(2, -2), testing::MatchesRegex("[6-9]0[6-9]")) << withMixes;
        EXPECT_THAT(At(-2, 2), testing::MatchesRegex(withMixes ? "00[6-9]" : "00f"));
        EXPECT_EQ(At(2, 2), withMixes ? "000" : "00f");
    }
}

TEST_F(PixelTest, PicturesSurviveTheAtlasGrowingAndStartingAfresh) {
    const auto kept = SceneObject::Create()->AddComponent<Sprite>();
    kept->SetPicture(Filled(100, {1, 1, 0}));
    const auto passing = SceneObject::Create()->AddComponent<Sprite>();
    int mostPages = 0;
    for (int i = 0; i < 9; ++i) {
        passing->SetPicture(Picture::FromTexture(Texture::Create(1024, 1024)));
        EXPECT_EQ(At(0, 0), "ff0") << i;
        mostPages = std::max(mostPages, Atlas::Instance().PageCount());
    }
    EXPECT_LT(Atlas::Instance().PageCount(), mostPages);
}

// Once the pictures that took a second page are gone, those that still show are packed onto fewer pages and moved
// there on the card, each whole, with the smaller sizes that it is drawn from, and none over another.
TEST_F(PixelTest, PicturesThatStillShowMoveOntoFewerPagesOnceOthersAreGone) {
    Atlas& atlas = Atlas::Instance();
    const std::array<Color, 3> colours{Color{1, 1, 0}, Color{0, 1, 1}, Color{1, 0, 1}};
    std::vector<Ref<Sprite>> staying;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        staying.push_back(SceneObject::Create()->AddComponent<Sprite>());
        staying.back()->SetPicture(Filled(static_cast<int>(60 + 150 * i), colours[i]));
        staying.back()->Object()->SetLocalScale(Vector3(0.2f));
    }
    std::vector<Ref<Sprite>> going;
    std::vector<std::weak_ptr<Texture>> gone;
    for (int i = 0; i < 5; ++i) {
        going.push_back(SceneObject::Create()->AddComponent<Sprite>());
        going.back()->SetPicture(Picture::FromTexture(Texture::Create(1000, 1000)));
        gone.push_back(going.back()->Picture()->texture);
    }
    const auto shows = [&](std::size_t only) {
        for (std::size_t i = 0; i < staying.size(); ++i)
            staying[i]->SetEnabled(i == only);
        const auto digit = [](float channel) { return channel > 0 ? 'f' : '0'; };
        return At(0, 0) == std::string{digit(colours[only].r), digit(colours[only].g), digit(colours[only].b)};
    };
    EXPECT_TRUE(shows(0));
    ASSERT_GT(atlas.PageCount(), 1);
    for (const Ref<Sprite>& sprite : going)
        sprite->SetPicture(nullptr);
    going.clear();
    for (std::size_t i = 0; i < staying.size(); ++i)
        staying[i]->SetEnabled(true);
    for (int frame = 0; frame < 1000 && atlas.PageCount() > 1; ++frame)
        At(0, 0);
    EXPECT_TRUE(std::ranges::all_of(gone, &std::weak_ptr<Texture>::expired));
    EXPECT_EQ(atlas.PageCount(), 1);
    std::vector<PixelRect> places;
    for (std::size_t i = 0; i < staying.size(); ++i) {
        EXPECT_TRUE(shows(i)) << i;
        Texture& texture = *staying[i]->Picture()->texture;
        const TexturePlace& place = atlas.Place(texture);
        places.push_back({place.x, place.y, texture.StoredWidth(), texture.StoredHeight()});
        EXPECT_LE(place.x + texture.StoredWidth(), Atlas::kPageSize) << i;
        EXPECT_LE(place.y + texture.StoredHeight(), Atlas::kPageSize) << i;
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const PixelRect& a = places[i];
            const PixelRect& b = places[j];
            EXPECT_TRUE(a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y)
                << i << " and " << j;
        }
    }
}

// Where pictures that stopped showing long ago fill the one page, the next that needs room takes a second, and the
// atlas then starts afresh on one page: the sheet that the growth replaced takes what still shows, each picture where
// the fresh start put it, over whatever lay there before.
TEST_F(PixelTest, PicturesMoveOntoTheSheetThatAGrowthReplaced) {
    Atlas& atlas = Atlas::Instance();
    const auto sprite = [](const Shared<Picture>& picture) {
        const Ref<Sprite> made = SceneObject::Create()->AddComponent<Sprite>();
        made->SetPicture(picture);
        made->Object()->SetLocalScale(Vector3(0.2f));
        return made;
    };
    const std::array<Color, 4> colours{Color{1, 1, 0}, Color{0, 1, 1}, Color{1, 0, 1}, Color{0, 1, 0}};
    std::vector<Ref<Sprite>> staying{sprite(Filled(200, colours[0])), sprite(Filled(300, colours[1]))};
    std::vector<Ref<Sprite>> going;
    for (int i = 0; i < 2; ++i)
        going.push_back(sprite(Picture::FromTexture(Texture::Create(1000, 1000))));
    At(0, 0);
    ASSERT_EQ(atlas.PageCount(), 1);
    const unsigned replaced = window.Renderer().SheetTexture(Atlas::kSharedSheet);
    for (const Ref<Sprite>& gone : going)
        gone->SetPicture(nullptr);
    going.clear();
    // Long enough for the atlas to look over its pages once they are more than one.
    for (int frame = 0; frame < 600; ++frame)
        At(0, 0);
    staying.push_back(sprite(Filled(1000, colours[2])));
    staying.push_back(sprite(Filled(1000, colours[3])));
    At(0, 0);
    ASSERT_EQ(atlas.PageCount(), 2);
    for (int frame = 0; frame < 3 && atlas.PageCount() > 1; ++frame)
        At(0, 0);
    EXPECT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(window.Renderer().SheetTexture(Atlas::kSharedSheet), replaced);
    for (std::size_t i = 0; i < staying.size(); ++i) {
        for (std::size_t j = 0; j < staying.size(); ++j)
            staying[j]->SetEnabled(i == j);
        const auto digit = [](float channel) { return channel > 0 ? 'f' : '0'; };
        EXPECT_EQ(At(0, 0), (std::string{digit(colours[i].r), digit(colours[i].g), digit(colours[i].b)})) << i;
    }
}

// Pictures that show, each a quarter of a page with its margins, and another that brings them past three quarters.
std::vector<std::shared_ptr<Texture>> Showing(bool pastThreeQuarters) {
    std::vector<std::shared_ptr<Texture>> showing{Texture::Create(1000, 1000), Texture::Create(1000, 1000),
                                                  Texture::Create(1000, 1000)};
    if (pastThreeQuarters)
        showing.push_back(Texture::Create(400, 400));
    return showing;
}

// Whether the atlas, started afresh, places pictures that nothing here shows: those that a game left up by an earlier
// test in this process keeps, which take room on the pages that these tests count.
bool KeepsPicturesOfItsOwn() {
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    atlas.BeginFrame();
    (void)atlas.TakeUploads();
    return atlas.PageCount() > 0;
}

// What a frame that shows them asks of the atlas, and what a back end takes.
void ShowFrame(std::span<const std::shared_ptr<Texture>> showing) {
    Atlas& atlas = Atlas::Instance();
    atlas.BeginFrame();
    for (const std::shared_ptr<Texture>& texture : showing)
        atlas.Place(*texture);
    (void)atlas.TakeUploads();
}

// A fresh start on fewer pages leaves a quarter of them free for what comes to show next: where what shows would fill
// more of them, the sheet keeps its pages, rather than soon grow again.
TEST_F(RenderTest, TheSheetStartsAfreshOnFewerPagesOnlyWithAQuarterOfThemToSpare) {
    if (KeepsPicturesOfItsOwn())
        GTEST_SKIP() << "a game that an earlier test in this process left up keeps pictures on the pages counted here";
    Atlas& atlas = Atlas::Instance();
    for (const bool pastThreeQuarters : {false, true}) {
        atlas.Reset();
        const std::vector<std::shared_ptr<Texture>> staying = Showing(pastThreeQuarters);
        std::vector<std::shared_ptr<Texture>> going{Texture::Create(1000, 1000), Texture::Create(1000, 1000)};
        ShowFrame(staying);
        ShowFrame(going);
        ASSERT_EQ(atlas.PageCount(), 2) << pastThreeQuarters;
        going.clear();
        for (int frame = 0; frame < 1000; ++frame)
            ShowFrame(staying);
        EXPECT_EQ(atlas.PageCount(), pastThreeQuarters ? 2 : 1) << pastThreeQuarters;
    }
    atlas.Reset();
}

// Where pictures long unshown fill the pages nearly up, and what shows leaves room on as many, the sheet starts afresh
// on as many, before the next pictures to show make it grow.
TEST_F(RenderTest, PicturesLongUnshownMakeWayOnAsManyPagesBeforeTheSheetGrows) {
    if (KeepsPicturesOfItsOwn())
        GTEST_SKIP() << "a game that an earlier test in this process left up keeps pictures on the pages counted here";
    Atlas& atlas = Atlas::Instance();
    atlas.Reset();
    constexpr double kPage = double{Atlas::kPageSize} * Atlas::kPageSize;
    // Too much to start afresh on one page.
    const std::vector<std::shared_ptr<Texture>> shown = Showing(true);
    ShowFrame(shown);
    double placed = 0;
    for (const std::shared_ptr<Texture>& texture : shown)
        placed += static_cast<double>(texture->StoredWidth()) * texture->StoredHeight();
    const std::vector<std::string> paths = Picture::List("");
    auto path = paths.begin();
    // Baked pictures on the shared sheet, up to this share of a page in all.
    const auto place = [&](double upTo) {
        for (; path != paths.end() && placed < upTo * kPage; ++path) {
            Texture& texture = *Picture::Get(*path)->texture;
            if (texture.IsBaked() && !atlas.IsPlaced(texture) && atlas.Place(texture).sheet == Atlas::kSharedSheet)
                placed += static_cast<double>(texture.StoredWidth()) * texture.StoredHeight();
        }
        (void)atlas.TakeUploads();
    };
    place(2 * 0.82);
    ASSERT_EQ(atlas.PageCount(), 2);
    const std::uint32_t generation = atlas.Generation();
    for (int frame = 0; frame < 700; ++frame)
        ShowFrame(shown);
    EXPECT_NE(atlas.Generation(), generation);
    EXPECT_EQ(atlas.PageCount(), 2);
    placed = 0;
    place(0.3);
    EXPECT_EQ(atlas.PageCount(), 2);
    atlas.Reset();
}

TEST_F(PixelTest, ImagePassesBlurWhatTheCameraDrew) {
    Show(R"(<Object position="2.5,0"><Sprite picture="white" size="5,10"/></Object>)");
    EXPECT_EQ(At(-0.3f, 0), "000");
    camera->ImageRendered.Subscribe(
        this, [](std::vector<ImagePass>& passes) { passes.push_back({ImagePass::Kind::BlurHorizontally, 1, 5}); });
    EXPECT_EQ(At(-0.3f, 0), "555");
    EXPECT_EQ(At(4, 0), "fff");
}

struct CameraSwitch : Component {
    void OnBecameVisible() override { other->SetEnabled(true); }
    Ref<Camera> other;
};

// A listener may change the cameras, and the renderers after it in the same frame are seen by the new ones.
TEST_F(RenderTest, ACameraTurnedOnByANoticeSeesTheRestAtOnce) {
    const auto far = SceneObject::Create("Far")->AddComponent<Camera>();
    far->Object()->SetPosition({20, 0, 0});
    far->SetEnabled(false);
    Show(R"(<Sprite picture="white" notifiesVisibility="true"/>)")->AddComponent<CameraSwitch>()->other = far;
    const auto distant = Show(R"(<Sprite picture="white" notifiesVisibility="true"/>)");
    distant->SetPosition({20, 0, 0});
    const auto watcher = distant->AddComponent<Watcher>();
    Tick();
    EXPECT_EQ(watcher->seen, "+");
}

// Idle motion moves only what some camera showed in the frame before, and goes on from where it stopped once it is
// shown again: a sprite below the turning object keeps it going. While nothing is drawn, all of it runs.
TEST_F(RenderTest, IdleMotionHoldsStillOutOfViewAndGoesOnFromWhereItStopped) {
    const Ref<SceneObject> near = Show(R"(<Object name="Body"><Object name="Leaf"><Sprite picture="white"/></Object>
                                          </Object>)")
                                      ->Find("Body");
    const Ref<SceneObject> far = Show(R"(<Sprite picture="white"/>)");
    far->SetPosition({20, 0, 0});
    for (const Ref<SceneObject>& object : {near, far})
        Tweens::Turn(object, 90, 1).SetEase(Ease::Linear).OnlyWhileSeen();
    const auto turns = [&](float nearDegrees, float farDegrees) {
        EXPECT_NEAR(near->LocalEulerAngles().z, nearDegrees, 0.01f);
        EXPECT_NEAR(far->LocalEulerAngles().z, farDegrees, 0.01f);
    };
    const auto drawnFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Tick();
            RecordFrame(list);
        }
    };
    constexpr float kDegreesAFrame = 1.5f;
    Tick(10);
    turns(10 * kDegreesAFrame, 10 * kDegreesAFrame);
    // The first drawn frame follows one that nothing drew.
    drawnFrames(10);
    turns(20 * kDegreesAFrame, 11 * kDegreesAFrame);
    camera->Object()->SetPosition({20, 0, camera->Object()->Position().z});
    drawnFrames(10);
    turns(21 * kDegreesAFrame, 20 * kDegreesAFrame);
}

// A frame that shows what the frame before showed marks no object again, unless the hierarchy has changed since: an
// object that has come above a sprite in view is seen with it.
TEST_F(RenderTest, AnObjectThatComesAboveASpriteInViewIsSeen) {
    const Ref<SceneObject> leaf = Show(R"(<Sprite picture="white"/>)");
    const Ref<SceneObject> holder = SceneObject::Create("Holder");
    Tweens::Turn(holder, 90, 1).SetEase(Ease::Linear).OnlyWhileSeen();
    const auto drawnFrames = [&](int count) {
        for (int frame = 0; frame < count; ++frame) {
            Tick();
            RecordFrame(list);
        }
    };
    constexpr float kDegreesAFrame = 1.5f;
    // The first drawn frame follows one that nothing drew.
    drawnFrames(10);
    EXPECT_NEAR(holder->LocalEulerAngles().z, kDegreesAFrame, 0.01f);
    leaf->SetParent(holder);
    // It is seen from the first frame drawn since, and turns in each after it.
    drawnFrames(10);
    EXPECT_NEAR(holder->LocalEulerAngles().z, 10 * kDegreesAFrame, 0.01f);
}

// A glyph's pixels are copied onto its sheet by another thread while the frames go on. An upload of a neighbour makes
// its smaller sizes from whole blocks of pixels, which may take in part of the glyph being copied: it waits for that
// copy, as it does for one into its own area, and not for one further off.
TEST(PixelsWrittenAside, AreWaitedForByAnUploadThatReadsThem) {
    struct Case {
        PixelRect written;
        bool waited;
    };
    for (const auto& [written, waited] :
         {Case{{0, 0, 5, 5}, true}, Case{{7, 0, 5, 5}, true}, Case{{16, 0, 5, 5}, false}}) {
        const std::shared_ptr<Texture> sheet = Texture::Create(64, 64);
        std::promise<void> copied;
        const std::shared_future<void> copy = copied.get_future().share();
        (void)Atlas::ChangeAside(*sheet, written);
        Atlas::Instance().WritingAside(copy, {{sheet.get(), written}});
        std::thread copier([&copied] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            copied.set_value();
        });
        // The stored area of a glyph at 0,0 and 6 pixels wide.
        const PixelRect neighbour{Texture::kMargin, Texture::kMargin, 6, 5};
        Atlas::Instance().AwaitWritingAside(std::vector{Atlas::Upload{sheet, {}, neighbour}});
        EXPECT_EQ(copy.wait_for(std::chrono::seconds(0)) == std::future_status::ready, waited) << written.x;
        copier.join();
    }
}

} // namespace
} // namespace engine
