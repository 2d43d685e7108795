#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/ui.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/render/screen.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/system/preferences.h"
#include "support/world_aside.h"

#include <gtest/gtest.h>

namespace engine {

// An overlay canvas on a screen of the design size, operated with the mouse.
class CanvasTest : public testing::Test, public Tracked {
protected:
    // What the test made goes, and the screen, the language and the preferences that choosing one keeps are as a new
    // process has them for the next test in this one.
    void TearDown() override {
        DestroyNow(m_root);
        Screen::SetSize(1920, 1080);
        if (Locale::Selected() != Locale::kFallback)
            Locale::Select(Locale::kFallback);
        Preferences::SetStore(nullptr);
    }

    void Build(const std::string& children) {
        const std::string address = testing::UnitTest::GetInstance()->current_test_info()->name();
        Templates::AddText(address, "<Template><Canvas/>" + children + "</Template>");
        m_root = Instantiate(address);
        Run(1);
    }

    template <class T = RectTransform>
    Ref<T> Get(std::string_view name) const {
        return m_root->FindDescendant(name)->GetComponent<T>();
    }
    Vector2 Middle(std::string_view name) const { return Get(name)->ScreenRect().Center(); }

    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            InputFeed::BeginFrame();
            World::Tick(1.0 / 60);
        }
    }
    static void Tap(Vector2 point) {
        InputFeed::MouseDown(point);
        InputFeed::MouseUp(point);
        Run(2);
    }
    // With `rest`, the pointer stands still before it lifts, and so throws nothing.
    static void Drag(Vector2 from, Vector2 by, bool rest = true) {
        InputFeed::MouseDown(from);
        Run(1);
        for (int step = 1; step <= 5; ++step) {
            InputFeed::MouseMoved(from + by * (static_cast<float>(step) / 5));
            Run(1);
        }
        Run(rest ? 40 : 0);
        InputFeed::MouseUp(from + by);
        Run(1);
    }

    // What an earlier test in this process left up, such as a game with canvases of its own, sleeps meanwhile.
    const WorldAside m_aside;
    Ref<SceneObject> m_root;
};

} // namespace engine
