/*
 * Checks the general helpers that much of the game leans on: random numbers, text and date
 * functions, bounds, the conversion of sprites into icon images, delayed actions, fireworks and
 * flights to a layout. The first tests compare plain results. The later ones build scene objects,
 * let engine time run, and then look at what is left in the world. Icon materials have to be
 * loaded before a conversion can use them, so that test waits for the preload first.
 */
#include "core/globals/globals.h"
#include "game/game.h"

#include "core/extensions/u_ext.h"
#include "core/globals/garden_utils.h"
#include "core/globals/icon_conversion.h"
#include "engine/canvas/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"
#include "ui/framework/material_cache_manager.h"

namespace {

using engine::Sprite;

class GlobalHelpers : public EngineTest {
protected:
    static Ref<Sprite> AddSprite(const Ref<SceneObject>& parent, const char* name, int order = 0) {
        const auto sprite = SceneObject::Create(name, parent)->AddComponent<Sprite>();
        sprite->SetPicture(engine::Picture::White());
        sprite->SetSortingOrder(order);
        return sprite;
    }
};

TEST_F(GlobalHelpers, NumbersAndTexts) {
    engine::OrderedSet<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.Add(Globals::RandomInt(3, 5));
    // Both bounds can be drawn.
    EXPECT_THAT(drawn, testing::UnorderedElementsAre(3, 4, 5));
    std::map<int, int> belowZero;
    for (int i = 0; i < 3000; ++i)
        ++belowZero[Globals::RandomInt(-3, -1)];
    // Below zero the three numbers must be equally likely too, 3000 / 3 = 1000 each. Rounding
    // towards zero instead of down would favour some of them.
    for (const int number : {-3, -2, -1})
        EXPECT_NEAR(belowZero[number], 1000, 150) << number;
    EXPECT_NEAR(Globals::IntegerNoise(0), -0.2818f, 1e-4f);
    // At a whole number the coherent noise is the integer noise itself.
    EXPECT_EQ(Globals::CoherentNoise(-70000), Globals::IntegerNoise(-70000));
    EXPECT_EQ(Globals::TruncateFloatString("2.5", 3), "2.500");
    EXPECT_EQ(Globals::TruncateFloatString("7", 0), "7.");
    // The dot in the folder name "b.c" must not be taken for the start of the extension.
    EXPECT_EQ(Globals::StripPathAndFileExtension("a/b.c/d.txt"), "d");
    EXPECT_EQ(UExt::StringIndexOf("apple", {"app", "ple"}), 1);
    // March 9, 2025 is a Sunday, and weeks begin on Monday, so the answer lies six days back. The
    // time of day is kept.
    EXPECT_EQ(UExt::CalculateFirstDateOfWeek({2025, 3, 9, 15, 0, 0}), engine::DateTime(2025, 3, 3, 15, 0, 0));
}

// A list in random order is the one that taking each draw out of what is left makes, draw for draw, at every length,
// and leaves the random source where those draws leave it.
TEST_F(GlobalHelpers, ARandomizedCopyTakesEachDrawOutOfWhatIsLeft) {
    Globals::RandomInt(0, 1); // so that the source has its state before it is copied
    for (const int length : {0, 1, 2, 3, 7, 8, 9, 64, 100, 1800}) {
        std::vector<std::string> list;
        for (int i = 0; i < length; ++i)
            list.push_back(std::to_string(i));
        engine::Random& source = Globals::RandomNumberGenerator();
        // The source is copied, used for the slow way, and then put back, so that both ways start
        // from the same state. The closing NextBits comparison shows that they also used up the
        // same draws.
        const engine::Random before = source;
        std::vector<std::string> taken;
        for (std::vector<std::string> left = list; !left.empty();)
            taken.push_back(Globals::RemoveRandomElement(left));
        engine::Random after = source;
        source = before;
        EXPECT_EQ(Globals::RandomizedListCopy(list), taken) << length;
        EXPECT_EQ(source.NextBits(), after.NextBits()) << length;
    }
}

TEST_F(GlobalHelpers, APolygonOwnsItsLowerEdges) {
    const std::vector<Vector3> square{{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}};
    // The height is ignored, so y = 9 does not matter. Points on the edges x = 0 and z = 0 are
    // inside and those on x = 2 and z = 2 are not, so squares laid side by side do not both claim
    // a point on their common edge.
    EXPECT_TRUE(UExt::IsInPolygon({0, 9, 1}, square));
    EXPECT_TRUE(UExt::IsInPolygon({1, 0, 0}, square));
    EXPECT_FALSE(UExt::IsInPolygon({2, 0, 1}, square));
    EXPECT_FALSE(UExt::IsInPolygon({1, 0, 2}, square));
}

TEST_F(GlobalHelpers, ScreenRectsAndBounds) {
    engine::Screen::SetSize(1080, 1920);
    // The ratios are two corners, while Rect holds a corner and a size: the width is (0.9 - 0.1) *
    // 1080 = 864.
    EXPECT_EQ(Globals::GetScreenSpaceRectByRatio(0.1f, 0.5f, 0.9f, 1), (Rect{108, 960, 864, 960}));

    const auto root = SceneObject::Create();
    EXPECT_EQ(Globals::GetTotalBounds(root).size, Vector3(0));
    AddSprite(root, "A");
    AddSprite(root, "B")->Object()->SetPosition({3, 0, 0});
    // Each sprite is one unit wide about its position, so the two reach from -0.5 to 3.5, which is
    // a width of 4.
    EXPECT_EQ(Globals::GetTotalBounds(root).Flat(), (Rect{-0.5f, -0.5f, 4, 1}));
    root->SetActive(false);
    // An inactive root gives a unit size, neither the zero of an empty object nor the extent of
    // its sprites.
    EXPECT_EQ(Globals::GetTotalBounds(root).size, Vector3(1));
}

TEST_F(GlobalHelpers, AnIconKeepsTheOrderAndSizeOfItsSprites) {
    const auto root = SceneObject::Create();
    const auto animated = SceneObject::Create("Animated", root);
    // Front is made first but has the higher sorting order, so it must end up last. The ties share
    // order 0 and keep the order in which they were made.
    AddSprite(root, "Front", 1)->Object()->SetPosition({2, 0, 0});
    for (const char* name : {"TieA", "TieB"}) {
        const auto sprite = AddSprite(root, name);
        sprite->SetMaterial(engine::Material::Get("color_vary"));
        sprite->SetColor(Globals::normalColor);
    }
    const Rect before = Globals::GetTotalBounds(root).Flat();

    IconConversion icon(root, animated, false);
    icon.ConvertAll();
    Tick();
    EXPECT_FALSE(root->GetComponentInChildren<Sprite>());
    EXPECT_EQ(animated->Child(0)->Name() + animated->Child(1)->Name() + animated->Child(2)->Name(), "TieATieBFront");
    EXPECT_EQ(icon.images.at(0)->GetColor(), Color::White());
    // The images must cover the same rectangle that the sprites covered before the conversion.
    EXPECT_EQ(Globals::GetUITotalBounds(root, icon.images, {}).Flat(), before);
}

TEST_F(GlobalHelpers, AnIconDrawsWithTheMaterialsThatContentDescribes) {
    UseScratchContent({{"materials/SkeletonGraphicDefault.txt", "default; hue=10"},
                       {"materials/SkeletonGraphic_BPElf_012.txt", "default; hue=20"},
                       {"materials/UI_Color_vary.txt", "color_vary; hue=30"}});
    engine::RigData::AddText("icon_test", R"(<Rigs><Rig name="_icon"><Bone name="body"/></Rig></Rigs>)");
    MaterialCacheManager::PreloadAsync({"SkeletonGraphicDefault", "SkeletonGraphic_BPElf_012", "UI_Color_vary"});
    // The preload returns before its materials are there, so the test runs frames until they can
    // be used.
    ASSERT_TRUE(RunUntil([] { return MaterialCacheManager::IsLoaded("UI_Color_vary"); }));

    const auto iconOf = [](std::string templateName) {
        const auto root = SceneObject::Create();
        root->AddComponent<engine::Rig>()->SetData(engine::RigData::Get("_icon"));
        const auto shifted = AddSprite(root, "Shifted");
        shifted->SetMaterial(engine::Material::Get("color_vary"));
        shifted->SetColor({1, 0.2f, 0.5f, 1});
        IconConversion icon(root, SceneObject::Create("Animated", root), false, std::move(templateName));
        icon.ConvertAll();
        return icon;
    };
    // The ending "_Baby" does not hinder the match with the material for BPElf_012. GardenElf_008
    // has no material of its own here and gets the default.
    const IconConversion elf = iconOf("BPElf_012_Baby");
    EXPECT_EQ(elf.rigs.at(0)->GetMaterial(), MaterialCacheManager::Get("SkeletonGraphic_BPElf_012"));
    EXPECT_EQ(elf.images.at(0)->GetMaterial(), MaterialCacheManager::Get("UI_Color_vary"));
    EXPECT_EQ(iconOf("GardenElf_008").rigs.at(0)->GetMaterial(), MaterialCacheManager::Get("SkeletonGraphicDefault"));
}

TEST_F(GlobalHelpers, ASceneChangeDropsOnlyTheWaitsThatAskForIt) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose scene a change would tear down";
    std::string done;
    // The last argument ties a wait to the current scene, so only this one is dropped by the
    // change.
    Globals::WaitThenDo(1, [&] { done += "dropped"; }, true);
    Globals::WaitThenDo(1, [&] { done += "kept"; }, false);
    // The scene has to be registered as a template before it can be loaded by name.
    engine::Templates::AddText("Elsewhere", "<Template/>");
    engine::World::LoadScene("Elsewhere");
    RunFor(1.1);
    EXPECT_EQ(done, "kept");
}

TEST_F(GlobalHelpers, AtLeastOneFireworkGoesUpAndClearsAway) {
    const auto count = [] {
        return std::ranges::count(engine::World::Roots(), "Prefabs/FireworksFX", &SceneObject::Name);
    };
    // Asking for zero fireworks still sends up one.
    Globals::PlayFireworksAt(0, {1, 2});
    RunFor(0.5);
    EXPECT_EQ(count(), 1);
    RunFor(4);
    EXPECT_EQ(count(), 0);
}

TEST_F(GlobalHelpers, ALayoutIsReachedEvenWhenOneObjectVanishes) {
    // About the centre (1, 1, 0) the third place lies 2 away and the fourth only 1, as the last
    // two checks expect.
    const auto targets = GardenUtils::GetLayoutPositions(LayoutType::Star, 4, {1, 1, 0}, 2);
    const std::vector objects{SceneObject::Create(), SceneObject::Create(), SceneObject::Create(),
                              SceneObject::Create()};
    GardenUtils::FlyToLayout(objects, targets, 0.5f, 1, 0.05f, 1);
    RunFor(0.2);
    // The first object goes while the flight is under way. The others must still reach the places
    // of their own index and not move up by one.
    Destroy(objects[0]);
    RunFor(2.5);
    EXPECT_LT(engine::Distance(objects[2]->Position(), Vector3(-1, 1, 0)), 1e-4f);
    EXPECT_LT(engine::Distance(objects[3]->Position(), Vector3(1, 0, 0)), 1e-4f);
}

} // namespace
