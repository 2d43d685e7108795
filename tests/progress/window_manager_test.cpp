/*
 * Checks how windows are registered by layer and name, how UI parts close and play their actions,
 * how the music switch draws itself, and how the plain register data reorders names. The
 * CoreWindows tests share one UI_Manager, emptied before each test, so a test registers the
 * windows it needs. Tests that close or remove a window call Tick() before they check that its Ref
 * has turned empty. The last test works on bare data structs and needs no engine fixture.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "progress/tutorial/windows/ui_manager.h"
#include "progress/tutorial/windows/ui_register_data.h"
#include "progress/tutorial/windows/ui_window_base.h"
#include "support/engine_test.h"

using QelmCore::UI_Base, QelmCore::UI_Window;
using testing::ElementsAre;

namespace {

class CoreWindows : public EngineTest {
protected:
    // The register is the game's own, which keeps the windows of an earlier test in this process until its scene goes.
    CoreWindows() { manager->clearDataWhenSceneChanged(); }

    // With marked false the object lacks UI_Window; the manager accepts it in a layer all the
    // same, but has no window on it to notify.
    Ref<SceneObject> Window(const std::string& name, bool marked = true) {
        const Ref<SceneObject> window = SceneObject::Create(name);
        if (marked)
            window->AddComponent<UI_Window>();
        return window;
    }

    // Set by its initializer before the constructor body runs, which is why the constructor can
    // already clear the register through it.
    Ref<UI_Manager> manager = UI_Manager::GetInstance();
};

// Lookups in an empty register answer with null or false instead of failing. The window here is
// never added to a layer, so Close() has to destroy the object without help from the manager.
TEST_F(CoreWindows, AnEmptyRegisterFindsNothingAndAWindowClosesByItself) {
    EXPECT_FALSE(manager->GetWindow("W", "Main"));
    EXPECT_FALSE(manager->RemoveWindowByName("W", true, 0));
    EXPECT_FALSE(manager->NotifyWindowRunEnterOrOutAction("W", true));
    const Ref<SceneObject> window = Window("W");
    window->AddComponent<Window_Playing>()->Close(false);
    Tick();
    EXPECT_FALSE(window);
}

// Layers are searched in the order they were added, so the removal takes "W" from Main and leaves
// its namesake in Popup. "P" is registered too; its notification returns false because the object
// has no UI_Window.
TEST_F(CoreWindows, ANameInTwoLayersIsRemovedFromTheFirstOnly) {
    const Ref<SceneObject> first = Window("W"), second = Window("W"), plain = Window("P", false);
    manager->AddWindow("Main", first);
    manager->AddWindow("Popup", second);
    manager->AddWindow("Popup", plain);
    EXPECT_TRUE(manager->NotifyWindowRunEnterOrOutAction("W", false));
    EXPECT_FALSE(manager->NotifyWindowRunEnterOrOutAction("P", false));
    EXPECT_TRUE(manager->RemoveWindowByName("W", true, 0));
    Tick();
    EXPECT_FALSE(first);
    EXPECT_EQ(manager->GetWindow("W", "Popup"), second);
}

// An unknown description yields the value 0 and marks the enter action as invalid, so a caller can
// tell it from an action that really plays.
TEST_F(CoreWindows, AnUnknownDescriptionPlaysNothing) {
    const Ref<UI_Base> part = SceneObject::Create("Part")->AddComponent<UI_Base>();
    part->enterActionDescription_ = "no such action";
    EXPECT_EQ(part->RunEnterAction(false), 0);
    EXPECT_TRUE(part->isEnterActionInvaild());
}

TEST_F(CoreWindows, TheMusicSwitchGreysAndStrikesThroughWhenOff) {
    const Ref<Window_Playing> window = SceneObject::Create("Playing")->AddComponent<Window_Playing>();
    window->BTN_Music = SceneObject::Create("Music")->AddComponent<engine::Button>();
    // The background is an Image on the button's own object, not a field of the window, so it must
    // sit on that object for the switch to find it.
    const Ref<engine::Image> back = window->BTN_Music->Object()->AddComponent<engine::Image>();
    window->imgMusic = SceneObject::Create("Icon")->AddComponent<engine::Image>();
    window->imgLineMusic = SceneObject::Create("Line")->AddComponent<engine::Image>();
    window->ChangeBtnMusicState(false);
    EXPECT_TRUE(window->imgLineMusic->Object()->IsActive());
    // Off is a grey of 140/255, about 0.55 a channel, on both background and icon; on puts the
    // background back to full white.
    EXPECT_FLOAT_EQ(back->GetColor().r, 140 / 255.0f);
    EXPECT_FLOAT_EQ(window->imgMusic->GetColor().g, 140 / 255.0f);
    window->ChangeBtnMusicState(true);
    EXPECT_FALSE(window->imgLineMusic->Object()->IsActive());
    EXPECT_EQ(back->GetColor(), Color(1, 1, 1, 1));
}

TEST(CoreWindowData, AScenesWindowsMoveWithinTheirLayerAndAnEmptyLayerGoes) {
    QelmCore::UI_SceneRegisterAtomData scene;
    scene.sceneLayerDic_.Set("Main", {"a", "b", "c"});
    // Forward means towards the front of the list: "a" is already first and stays. Moving it back
    // gives b, a, c, and moving back "c", already last, changes nothing. Moves at either end are
    // thus harmless no-ops.
    scene.moveForwardWindowDataByName("Main", "a");
    scene.moveBackwardWindowDataByName("Main", "a");
    scene.moveBackwardWindowDataByName("Main", "c");
    EXPECT_THAT(*scene.sceneLayerDic_.Find("Main"), ElementsAre("b", "a", "c"));
    for (const char* window : {"a", "b", "c"})
        scene.deleteWindowDataByName("Main", window);
    // Deleting the last name takes the layer's entry with it, so Contains() is false rather than
    // true with an empty list.
    EXPECT_FALSE(scene.sceneLayerDic_.Contains("Main"));

    QelmCore::UI_LayerRegisterData layers;
    layers.AddNewAtomData("Main", "");
    // A layer name is added once; the second call with the same name adds no entry, whatever its
    // description.
    layers.AddNewAtomData("Main", "again");
    EXPECT_EQ(layers.dataList_.size(), 1u);
}

} // namespace
