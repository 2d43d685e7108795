#include "ui/framework/ui_system.h"

#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/templates_ahead.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "platform/assets/asset_fetch_system.h"
#include "progress/tips/tome_tip.h"
#include "progress/tips/ui_panel_tome_tip_dialog.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "ui/framework/popup_ui_base.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_pool_manager.h"

#include <deque>
#include <memory>
#include <set>

UISystem& UISystem::Instance() {
    static UISystem* const instance = new UISystem; // outlives everything that might use it while the program ends
    return *instance;
}

void UISystem::InitSystem() {
    UISystemBase::InitSystem();
    Ref<SceneObject> root = engine::World::Find("GameUI");
    if (!root) {
        root = Instantiate("GameUI");
        root->SetName("GameUI");
    }
    root->KeepAcrossScenes();
    ugui_canvas = root->Find("Canvas")->GetComponent<engine::Canvas>();
    ugui_camera = root->Find("UICamera")->GetComponent<engine::Camera>();
    engine::Canvas::FitAllToScreen();
}

Task<> UISystem::InitSceneChange() {
    AssetFetchSystem& assets = AssetFetchSystem::Instance();
    if (const auto tip = co_await assets.InstantiateAsync("Container_TomeTip", ugui_mostTopTran())) {
        uIPanel_TomeTip = tip->GetComponentInChildren<UIPanel_TomeTipDialog>(true);
        uIPanel_TomeTip->Object()->SetActive(false);
    }
    co_await assets.InstantiateAsync("UIPanel_SceneChange", ugui_mostTopTran());
}

Ref<engine::Canvas> UISystem::UICanvas() {
    if (!HasInit)
        InitSystem();
    return ugui_canvas;
}

Ref<engine::Camera> UISystem::UICamera() {
    if (!HasInit)
        InitSystem();
    return ugui_camera;
}

Ref<SceneObject> UISystem::GetUIParent(std::string_view uiLayer) {
    const UIShowLayer layer = ParseEnum<UIShowLayer>(uiLayer).value_or(UIShowLayer::Popup);
    const Ref<SceneObject> canvas = Instance().UICanvas()->Object();
    return canvas->Find(EnumName(layer) == uiLayer ? uiLayer : "Popup");
}

void UISystem::ShowUI(const Shared<UIDataBase>& uiData, UIAction startCB, UIAction endCB) {
    const auto announce = [startCB = std::move(startCB), data = uiData.As<UIPanelDataBase>()] {
        VibrateSystem::PlaySoft();
        RunIfSet(startCB);
        if (data && data->playShowAudioEffect)
            PlayPageFlip();
    };
    Internal_ShowUI(uiData, announce, std::move(endCB), [](const Ref<UIBase>& panel) {
        panel->SetMainGroupAlpha(false);
        panel->SetMaskGroupAlpha(false, false);
    });
}

namespace {

// About this many components' work a frame, in building a panel's template before its first showing: the pass's over
// two frames.
constexpr int kPanelComponentsAFrame = 2500;

// The templates of panels being built, by the first request for each; one that comes meanwhile waits for it, so that
// panels open in the order asked for.
std::set<std::string, std::less<>>& TemplatesBeingBuilt() {
    static std::set<std::string, std::less<>> building;
    return building;
}

// The engine's works on a template that go a share at a time.
enum class TemplateWork { BuildNow, BuildAhead, CopyAhead };

// What the template must be for the work to begin: there to be built, or built to be copied.
bool CanBegin(TemplateWork work, std::string_view name) {
    return work == TemplateWork::CopyAhead ? engine::Templates::IsBuilt(name) : engine::Templates::Exists(name);
}

// True once the work is done.
bool DoAShare(TemplateWork work, std::string_view name, int share) {
    switch (work) {
    case TemplateWork::BuildNow: return engine::BuildTemplateSoon(name, share);
    case TemplateWork::BuildAhead: return engine::BuildTemplateAhead(name, share);
    case TemplateWork::CopyAhead: return engine::CopyTemplateAhead(name, share);
    }
    return true;
}

// Does the work on the template at `name` a share a frame until it is done. False when it cannot begin, or the
// template is wrong: its showing says what is wrong with it.
Task<bool> WorkAShareAFrame(std::string name, TemplateWork work, int share) {
    try {
        if (!CanBegin(work, name))
            co_return false;
        while (!DoAShare(work, name, share))
            co_await WaitFrame();
    } catch (const engine::TemplateError&) {
        co_return false;
    }
    co_return true;
}

// What became of a blueprint taken at a frame's end.
struct Taken {
    bool isWhole = false;
    std::exception_ptr error;
};

// Takes the blueprint of the template at `name` that another thread works out while the frame goes on, at the frame's
// end, and builds all of a small one with it.
Task<> TakeAtTheFrameEnd(std::string name, int share, std::shared_ptr<Taken> taken) {
    co_await WaitEndOfFrame();
    try {
        taken->isWhole = DoAShare(TemplateWork::BuildNow, name, share);
    } catch (...) {
        taken->error = std::current_exception();
    }
}

// Builds the template at `name` a share a frame, as a first showing needs it now, and then lets the frame after the one
// that made it whole come, in which the panel is made from it. A blueprint worked out on another thread while the frame
// that asked goes on is taken at that frame's end, a small tree built whole with it, while this waits for the next
// frame among the frame's waits in the place where it began to, as it did when the blueprint was worked out here: what
// waits in the same frames for the template then finds it, as before, in the frames that it did. False when the
// template is wrong: its showing says what is wrong with it.
Task<bool> BuildForAShowing(std::string name) {
    try {
        bool done = DoAShare(TemplateWork::BuildNow, name, kPanelComponentsAFrame);
        if (!done && engine::IsBlueprintComing(name)) {
            const auto taken = std::make_shared<Taken>();
            TakeAtTheFrameEnd(name, kPanelComponentsAFrame, taken);
            co_await WaitFrame();
            if (taken->error)
                std::rethrow_exception(taken->error);
            if (taken->isWhole)
                co_return true;
            done = DoAShare(TemplateWork::BuildNow, name, kPanelComponentsAFrame);
        }
        while (!done) {
            co_await WaitFrame();
            done = DoAShare(TemplateWork::BuildNow, name, kPanelComponentsAFrame);
        }
    } catch (const engine::TemplateError&) {
        co_return false;
    }
    co_await WaitFrame();
    co_return true;
}

// A panel's template is worked out in the frame that asks for it, and all but a small one is built over the frames
// after, a share a frame, where all of it in one frame would stop that frame; the frame after it is whole makes the
// panel from it, as after a small one built at once.
Task<> BuildTemplateOf(std::string name) {
    if (TemplatesBeingBuilt().contains(name)) {
        while (TemplatesBeingBuilt().contains(name))
            co_await WaitFrame();
        co_await WaitFrame();
        co_return;
    }
    try {
        if (!engine::Templates::Exists(name) || engine::Templates::IsBuilt(name))
            co_return;
    } catch (const engine::TemplateError&) {
        co_return; // the copy that follows says what is wrong with it
    }
    TemplatesBeingBuilt().insert(name);
    const std::shared_ptr<void> done(nullptr, [name](void*) { TemplatesBeingBuilt().erase(name); });
    co_await BuildForAShowing(name);
}

} // namespace

namespace {

Routine BuildTemplateAhead(std::string name) {
    co_await BuildTemplateOf(std::move(name));
}

} // namespace

void UISystem::BuildPanelAhead(std::string name) {
    Run(BuildTemplateAhead(std::move(name)));
}

namespace {

// About this many components' work a frame, in copying a panel's template ahead of its showing.
constexpr int kPanelCopiedAFrame = 1000;

Routine MakeTemplateAhead(std::string name) {
    co_await BuildTemplateOf(name);
    co_await WorkAShareAFrame(name, TemplateWork::CopyAhead, kPanelCopiedAFrame);
}

} // namespace

void UISystem::MakePanelAhead(std::string name) {
    Run(MakeTemplateAhead(std::move(name)));
}

namespace {

// About this many components' work a frame, some 0.4 M instructions, in building a panel's template while the game
// plays: a small share, so that no frame of play grows by much for it.
constexpr int kPanelComponentsAFrameWhilePlaying = 100;
// The frames in which a garden comes in from behind its cover, its display showing, are the busiest of all: the
// building waits until they are past.
constexpr float kSecondsBeforeBuildingWhilePlaying = 1;

// The templates being built while the game plays, so that one asked for again meanwhile is built once.
std::set<std::string, std::less<>>& BuildingWhilePlaying() {
    static std::set<std::string, std::less<>> building;
    return building;
}

// True once the template is built, whether here or before.
Task<bool> BuildWhilePlaying(std::string name) {
    try {
        if (!engine::Templates::Exists(name))
            co_return false;
        if (engine::Templates::IsBuilt(name))
            co_return true;
    } catch (const engine::TemplateError&) {
        co_return false; // its showing says what is wrong with it
    }
    if (!BuildingWhilePlaying().insert(name).second)
        co_return false;
    const std::shared_ptr<void> done(nullptr, [name](void*) { BuildingWhilePlaying().erase(name); });
    co_await WaitSeconds(kSecondsBeforeBuildingWhilePlaying);
    co_return co_await WorkAShareAFrame(name, TemplateWork::BuildAhead, kPanelComponentsAFrameWhilePlaying);
}

Routine BuildTemplateWhilePlaying(std::string name) {
    co_await BuildWhilePlaying(std::move(name));
}

// Only for the panel's first showing: once shown, it is parked as it closes, or up, and a copy made then would wait
// for a showing that the parked one takes.
Routine MakeTemplateWhilePlaying(std::string name) {
    try {
        if (!engine::Templates::Exists(name) || engine::Templates::IsBuilt(name))
            co_return;
    } catch (const engine::TemplateError&) {
        co_return;
    }
    if (co_await BuildWhilePlaying(name) && !UIPoolManager::Instance()->IsParked(name))
        co_await WorkAShareAFrame(name, TemplateWork::CopyAhead, kPanelComponentsAFrameWhilePlaying);
}

} // namespace

void UISystem::BuildPanelWhilePlaying(std::string name) {
    Run(BuildTemplateWhilePlaying(std::move(name)));
}

void UISystem::MakePanelWhilePlaying(std::string name) {
    Run(MakeTemplateWhilePlaying(std::move(name)));
}

namespace {

// Panels being made, by the turn of the request for each: one whose template is built sooner waits for those asked
// for before it, so that they stand in the order asked for, the last on top.
std::deque<uint64_t>& PanelsBeingMade() {
    static std::deque<uint64_t> making;
    return making;
}

} // namespace

Routine UISystem::GetOrCreateUIAsync(Shared<UIDataBase> panelData, PanelAction tempUIFinish) {
    static uint64_t nextTurn = 0;
    const uint64_t turn = nextTurn++;
    PanelsBeingMade().push_back(turn);
    const std::shared_ptr<void> made(nullptr, [turn](void*) { std::erase(PanelsBeingMade(), turn); });
    co_await BuildTemplateOf(panelData->UIPrefabName);
    while (PanelsBeingMade().front() != turn)
        co_await WaitFrame();
    // A panel that is not parked is copied from its template as the load asked for now completes, in the next frame:
    // half of that copy is made ahead in this one, so that a large panel's first showing stops neither frame.
    const std::string& name = panelData->UIPrefabName;
    if (const int cost = engine::TemplateCopyCost(name); cost > 0 && !UIPoolManager::Instance()->IsParked(name))
        engine::CopyTemplateAhead(name, cost / 2);
    const Ref<SceneObject> layer = GetUIParent(panelData->UIShowLayer_);
    const auto place = [&](const Ref<SceneObject>& object) {
        const Ref<UIBase> panel = object->GetComponent<UIBase>();
        if (!panel)
            return Destroy(object); // nothing could ever close it
        object->SetAsLastSibling();
        object->SetLayerRecursively(layer->Layer());
        tempUIFinish(panel);
    };
    co_await UIPoolManager::Instance()->Coroutine_SpawnAsync(panelData->UIPrefabName, layer, place);
}

void UISystem::PlayPageFlip() {
    constexpr int kClip = 1;
    if (AudioManager::Exists() && AudioManager::SFX_Bundle_PageFlipSound.Count() > kClip)
        AudioManager::Instance()->Play(AudioManager::SFX_Bundle_PageFlipSound[kClip]);
}

void UISystem::HideUI(const Ref<UIBase>& ui, UIAction startCB, UIAction endCB) {
    Internal_HideUI(ui, std::move(startCB), Guard(this, [this, endCB = std::move(endCB)] {
                        RunIfSet(endCB);
                        ProgressCallBack();
                        TomeTip::TryShowWaitTips();
                    }));
}

void UISystem::CloseUIPanel_StackFirst() {
    if (HasUIInStack())
        HideUI(Ref(_uiList.back()));
}

bool UISystem::BackKeyToStackFirst() {
    const Ref<UIBase> top = HasUIInStack() ? _uiList.back() : nullptr;
    if (!top)
        return false;
    top->AnswerBackKey();
    return true;
}

bool UISystem::IsFadingAwayOver(Vector2 screenPoint) const {
    return std::ranges::any_of(_uiList, [&](const Ref<UIBase>& panel) {
        const bool hiding =
            panel && (panel->IsHiding || (panel.Is<PopupUIBase>() && panel.As<PopupUIBase>()->IsHidingUI));
        return hiding && panel->WouldCatchTapAt(screenPoint);
    });
}

bool UISystem::ContainesUI(std::string_view prefabName) const {
    if (prefabName.empty()) {
        Log::Error("prefabName is empty!");
        return false;
    }
    return std::ranges::any_of(_uiList, [&](const Ref<UIBase>& panel) {
        if (panel && panel->IsPanel(""))
            Log::Error("ui PrefabName is null!");
        return panel && panel->IsPanel(prefabName);
    });
}

bool UISystem::IsFirstUI(std::string_view prefabName) const {
    return ContainesUI(prefabName) && _uiList.back() && _uiList.back()->IsPanel(prefabName);
}

bool UISystem::IsFirstUI(std::string_view prefabName, Ref<PopupUIBase>& firstPopUp) const {
    const bool isFirst = IsFirstUI(prefabName);
    firstPopUp = isFirst ? _uiList.back().As<PopupUIBase>() : nullptr;
    return isFirst;
}

bool UISystem::IsFirstUI_UGUI(std::string_view prefabName, Ref<UIPanelBase>& firstPopUp) const {
    const bool isFirst = IsFirstUI(prefabName);
    firstPopUp = isFirst ? _uiList.back().As<UIPanelBase>() : nullptr;
    return isFirst;
}

void UISystem::TryShowTipActionWithoutUI(bool canChangeScene, UIAction action) {
    if (!action)
        return;
    if (!HasUIShow())
        return action();
    const bool waitsForHome = canChangeScene && Game::InAHomeArea();
    (waitsForHome ? homeScene_tipActionQueue : currentScene_tipActionQueue).push_back(std::move(action));
}

void UISystem::ProgressCallBack() {
    Level::TakeHomeRewardItemList();
    QueueHeldOverPanels();
    if (Game::InAHomeArea() && !Drain(homeScene_tipActionQueue))
        return;
    Drain(currentScene_tipActionQueue);
}

void UISystem::HoldOverWaitingPanels() {
    std::ranges::move(std::exchange(_waitShowUIQueue, {}), std::back_inserter(m_heldOverPanels));
}

void UISystem::QueueHeldOverPanels() {
    // Not while a level loads, though the home's level is still the current one then.
    const bool homeIsUp = Game::InAHomeArea() && Game::GameState == GameStateID::InLevel && !Game::IsChangingScenes;
    if (m_heldOverPanels.empty() || !homeIsUp)
        return;
    std::ranges::move(std::exchange(m_heldOverPanels, {}), std::back_inserter(_waitShowUIQueue));
    TryShowWaitShowUI();
}

void UISystem::ForgetWaitingPanels() {
    _waitShowUIQueue.clear();
    m_heldOverPanels.clear();
}

bool UISystem::Drain(std::deque<UIAction>& actions) const {
    while (!actions.empty()) {
        if (HasUIShow())
            return false;
        const UIAction action = std::move(actions.front());
        actions.pop_front();
        action();
    }
    return true;
}
