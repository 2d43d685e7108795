#pragma once

#include "engine/canvas/ui.h"
#include "support/platform_test.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"

// A test with the interface's root up.
class UiTest : public PlatformTest {
protected:
    UiTest() {
        ui.InitSystem();
        // A game that an earlier test in this process left up may have panels open or waiting: they go first, and those
        // that waited, which the close holds over, are forgotten, where the close of a test's panel at that game's home
        // would open them. The HUD lets go of their keys too, where a later test's game, which queues such a panel
        // once at a time, such as the end of a trade pass, took it for still queued and never opened it. A panel that
        // was still opening, which a close leaves to come, such as the loss of a match-3 board left stuck, goes in a
        // second close.
        for (int close = 0; close < 3 && ui.HasUIShow(); ++close) {
            ui.CloseAllUI(false, false);
            Settle();
        }
        ui.ForgetWaitingPanels();
        if (const Ref<CommonUISystem> hud = CommonUISystem::Instance())
            hud->ForgetQueued();
        for (const Ref<SceneObject>& object : ui.ugui_popupTran()->Children()) {
            if (object->IsActive())
                m_upBefore.push_back(object);
        }
    }

    // Long enough for any panel to come or go.
    void Settle() { RunFor(0.6); }

    // The active objects of the popup layer, from the bottom up, but for those of a game left up that were there
    // before the test.
    Texts OnScreen() const {
        Texts names;
        for (const Ref<SceneObject>& object : ui.ugui_popupTran()->Children()) {
            if (object->IsActive() && std::ranges::find(m_upBefore, object) == m_upBefore.end())
                names.push_back(object->Name());
        }
        return names;
    }

    // An object of the top panel.
    Ref<SceneObject> Control(std::string_view name) const { return ui.Stack().back()->Object()->FindDescendant(name); }
    void Click(std::string_view name) const { Control(name)->GetComponent<engine::Button>()->Click(); }
    std::string TextOf(std::string_view name) const {
        return Control(name)->GetComponentInChildren<engine::Text>()->GetText();
    }

    // The pool serves the whole process, and a game or an earlier test here may have parked objects in it: those of
    // a template are taken out, so that the next are made afresh.
    static void TakeParked(const std::string& name) {
        const Ref<UIPoolManager> pool = UIPoolManager::Instance();
        while (pool->IsParked(name))
            engine::DestroyNow(pool->Spawn(name, UISystem::Instance().ugui_mainTran()).Result());
    }

    static Ref<SceneObject> Build(const std::string& xml, const Ref<SceneObject>& parent = nullptr) {
        static int count = 0;
        const std::string address = "test/object" + std::to_string(++count);
        engine::Templates::AddText(address, xml);
        return Instantiate(address, parent);
    }

    UISystem& ui = UISystem::Instance();

private:
    std::vector<Ref<SceneObject>> m_upBefore;
};
