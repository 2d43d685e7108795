#pragma once

#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system_base.h"

namespace engine {
class Camera;
class Canvas;
} // namespace engine

class ModalDialogDefinition;
class PopupUIBase;
class UIPanel_TomeTipDialog;
class UIPanelBase;

// What opening a dialog does to the panels that are up: nothing; closes them all; refreshes the same dialog if it is
// among them; closes the top one.
enum class ShowUIType { AddFirst, RemoveAll, RefreshSame, ReplaceFirst };

// The one way to show, queue, find and hide panels; docs/ui.md tells how to add one.
//
//     UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_CoinInfo"));
class UISystem final : public Qelm::UI::UISystemBase {
public:
    // Reward names and their counts.
    using FlyList = std::vector<std::pair<std::string, int>>;

    static UISystem& Instance();

    // Takes hold of the "GameUI" object, and makes it if the scene has none. The first use of a layer does so too.
    void InitSystem() override;
    // Makes the tip dialog and the cover for scene changes.
    Task<> InitSceneChange();

    // The root of the layer with that name, and for any other name that of the popups.
    static Ref<SceneObject> GetUIParent(std::string_view uiLayer);
    static Ref<SceneObject> GetUIParent(UIShowLayer layer) { return GetUIParent(EnumName(layer)); }
    Ref<SceneObject> ugui_mainTran() const { return GetUIParent(UIShowLayer::Main); }
    Ref<SceneObject> ugui_popupTran() const { return GetUIParent(UIShowLayer::Popup); }
    Ref<SceneObject> ugui_mostTopTran() const { return GetUIParent(UIShowLayer::MostTop); }
    Ref<engine::Camera> UICamera();
    Ref<engine::Canvas> UICanvas();

    // --- Showing and hiding ---

    void ShowUI(const Shared<UIDataBase>& uiData, UIAction startCB = {}, UIAction endCB = {}) override;
    // Begins to build a panel's template, as its first showing would, ahead of a showing that is coming; the showing
    // waits for what is still to build.
    static void BuildPanelAhead(std::string name);
    // The same, and then copies the template a share a frame, so that the showing takes that copy and only links it
    // in and wakes it: for a large panel that is sure to show soon, such as a match-3 level's bar once Play is tapped.
    static void MakePanelAhead(std::string name);
    // Builds a panel's template a small share a frame, its blueprint worked out on another thread, while the game
    // plays, from a second after it is asked for: for a large panel that the player may open at any moment, whose
    // first showing then takes no longer than the next. A showing meanwhile builds the rest as it would.
    static void BuildPanelWhilePlaying(std::string name);
    // The same for a panel whose first showing is sure to come once something under way ends, such as the rewards
    // panel of a claim that a fly makes as it lands, and then copies the template the same share a frame, so that the
    // showing only links the copy in and wakes it.
    static void MakePanelWhilePlaying(std::string name);
    void HideUI(const Ref<UIBase>& ui, UIAction startCB = {}, UIAction endCB = {}) override;
    using UISystemBase::HideUI;
    void CloseUIPanel_StackFirst();
    // The back key, given to the top panel of the stack, which decides what it does (`UIBase::AnswerBackKey`).
    // Whether a panel took it.
    bool BackKeyToStackFirst();

    // --- What is up. Unmanaged panels never count. ---

    bool HasUIInStack() const { return !_uiList.empty(); }
    // Also while one is opening or waiting.
    bool HasUIShow() const { return HasInShowingUI() || HasUIInStack() || !_waitShowUIQueue.empty(); }
    // Whether one is fading away where it would catch a tap at that point of the screen. It lets taps through to the
    // interface under it as it fades, but the game's world there takes none, as the garden takes none while any panel
    // is up.
    bool IsFadingAwayOver(Vector2 screenPoint) const;
    bool ContainesUI(std::string_view prefabName) const;
    bool IsFirstUI(std::string_view prefabName) const;
    // These also hand back the top panel, if it is of that kind.
    bool IsFirstUI(std::string_view prefabName, Ref<PopupUIBase>& firstPopUp) const;
    bool IsFirstUI_UGUI(std::string_view prefabName, Ref<UIPanelBase>& firstPopUp) const;

    // --- Work that waits until no panel is up ---

    // With `canChangeScene`, an action put off at home runs only at home.
    void TryShowTipActionWithoutUI(bool canChangeScene, UIAction action);
    void ProgressCallBack();

    // --- Dialogs and closing all (ui_system_dialogs.cpp) ---

    static void Show(const Shared<ModalDialogDefinition>& modalDef, ShowUIType showUIType = ShowUIType::AddFirst);
    void OpenUIPanel(const Shared<ModalDialogDefinition>& def, UIShowLayer uiLayer = UIShowLayer::Popup,
                     ShowUIType showUIType = ShowUIType::AddFirst);
    void OpenUIPanel(std::string pathKey, UIShowLayer uiLayer = UIShowLayer::Popup,
                     ShowUIType showUIType = ShowUIType::AddFirst);
    // Also forgets the waiting tips. With `progressCB` the actions that were put off run afterwards. The panels that
    // wait their turn are held over, and open in their order once the player is at home again: what they keep for
    // their turn (a key that stops a panel being queued twice, a pack marked as offered) is theirs still, where a
    // close-all that forgot them lost a pack for good and kept an event in its intro for the rest of the run.
    void CloseAllUI(bool progressCB = true, bool isUseTween = true, UIAction closeAllCallBack = {});
    // Takes the panels that wait their turn off the queue until the player is at home again, for a close-all or a
    // change of scene, which would otherwise open them over what comes next or forget them.
    void HoldOverWaitingPanels();
    // Queues again, behind those that wait, the panels held over, once the player is at home and the home is up: the
    // end of a hide does, and the HUD as the home is ready.
    void QueueHeldOverPanels();
    // For the play-test driver: lets go of the panels that wait for their turn, those held over by closing all too.
    void ForgetWaitingPanels();
    // Queues the panel after the next close-all. The first to register a key keeps it.
    void AddPanelAfterAllClose(const std::string& key, const Shared<UIDataBase>& def, UIShowLayer uiLayer);
    void DeletePanelAfterAllClose(const std::string& key) { afterAllCloseAndwaitForShowUIQueueDic.Remove(key); }

    // --- Rewards that fly to a counter (ui_system_flights.cpp) ---

    // Flies at most eight icons of each reward from a point of the UI camera's world. `oneFinishCB` runs at each
    // arrival. `preFly` scatters the icons first, and `changeTargetTran` is lifted above the panels meanwhile.
    Task<> PlayFlyTweenAsync(FlyList flyIcons, Vector3 startWorldPos, Ref<SceneObject> targetUI, UIAction oneFinishCB,
                             UIAction finishCB, bool preFly = true, Ref<SceneObject> changeTargetTran = nullptr);
    // Where the UI camera shows what the main camera shows at `worldPos`.
    Vector3 MainCameraToUICamera(Vector3 worldPos);
    // The point of the board behind a UI object.
    static Vector3 GetWorldPositionOfGUI(const Ref<SceneObject>& GuiObject);

    // Empty until `InitSceneChange` has made it.
    Ref<UIPanel_TomeTipDialog> uIPanel_TomeTip;
    // The HUD runs it once when the player is next at home.
    UIAction returnHomeCallBack;

private:
    UISystem() = default;

    Routine GetOrCreateUIAsync(Shared<UIDataBase> panelData, PanelAction tempUIFinish) override;
    void CycleOrDestoryUI(const Ref<UIBase>& popupUI) override { Destroy(popupUI->Object()); }
    static void PlayPageFlip();
    // False when it stopped because a panel came up.
    bool Drain(std::deque<UIAction>& actions) const;

    Routine Coroutine_OpenUI(Shared<ModalDialogDefinition> def, ShowUIType showUIType);
    Routine Coroutine_CloseAllUI(bool progressCB, bool isUseTween, UIAction closeAllCallBack);
    Routine Coroutine_HideUI(Ref<PopupUIBase> popupUI, bool isUseTween = true);
    Routine CloseTopPanel();
    void Dismiss(const Ref<UIBase>& panel, bool isUseTween);
    void RefreshSame(std::string_view prefabName);
    static void RefreshPanel(const Ref<PopupUIBase>& popupUI);

    Ref<engine::Canvas> ugui_canvas;
    Ref<engine::Camera> ugui_camera;
    engine::OrderedMap<std::string, UIAction> afterAllCloseAndwaitForShowUIQueueDic;
    std::deque<UIAction> homeScene_tipActionQueue;
    std::deque<UIAction> currentScene_tipActionQueue;
    // Waiting panels taken off the queue, until they can be queued again at home.
    std::deque<Shared<UIDataBase>> m_heldOverPanels;
};
