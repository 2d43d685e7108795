/*
 * Shows the name, level, description, picture and buttons of the selected board object in a bar
 * that folds and unfolds. ShowFor fills it, waiting for a new picture when the kind changes, and a
 * running count lets only the latest call finish. Update takes the bar down when its time is up or
 * its object vanishes, and after a selection checks once whether the bar hides the object. Whether
 * the bar is folded is kept in the Game instance, so it carries over from one selection to the
 * next. The button handlers test the object again, as it may have gone since the bar was filled.
 */
#include "fx/components/component_object_info_bar.h"

#include "core/globals/garden_utils.h"
#include "data/definitions/match_object_definition.h"
#include "engine/canvas/ui.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/ui/follow_arrow.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/board/input/input_manager.h"
#include "garden/board/input/master_object_mover.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/discovery/ui_panel_discovery.h"

using engine::Ease, engine::Format, engine::RectTransform, engine::Tweens;

REGISTER_COMPONENT(Component_ObjectInfoBar);

namespace {

// The container's anchored y when folded; unfolded it stands at 0.
constexpr float kCollapsedY = -170;
constexpr float kSecondsOfPointing = 3;
// Quicker than a swoop to a place far off, since the view does not follow the player's finger meanwhile.
constexpr float kKeepInViewSwoopSpeed = 0.2f;

bool IsTutoring() {
    return UI_TutorManager::Exists() && UI_TutorManager::Instance()->IsTutoring();
}

// A beginner can neither sell nor look ahead.
bool AreButtonsUnlocked() {
    // Without a tutorial manager nothing holds the buttons back, so they count as unlocked.
    return !UI_TutorManager::Exists() || UI_TutorManager::Instance()->HasStartTutor("tutor_enter_level");
}

// Exactly one object left in the category means that selling it would empty the category. A
// category of NONE sets no such limit.
bool IsLastOfAKeptKind(const MatchObjectDefinition& kind) {
    const CategoryID category = kind.PreventSellIfLastInThisCategory;
    return category != CategoryID::NONE && DrawnObject::GetDrawnObjectsByCategoryID(category).size() == 1;
}

void Slide(const Ref<RectTransform>& container, float y, float seconds, Ease ease) {
    // A slide still under way would go on moving the same position, so it is ended before the new
    // one starts.
    Tweens::KillOn(container);
    const Vector2 to{container->AnchoredPosition().x, y};
    Tweens::To(container, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds)
        .SetEase(ease);
}

} // namespace

void Component_ObjectInfoBar::Describe(Fields& fields) {
    fields.Add("containerRoot", containerRoot);
    fields.Add("img_ArrowUp", img_ArrowUp);
    fields.Add("img_ArrowDown", img_ArrowDown);
    fields.Add("ChooseContainer", ChooseContainer);
    fields.Add("drawnObjectIcon", drawnObjectIcon);
    fields.Add("t_ObjectName", t_ObjectName);
    fields.Add("t_ObjectNum", t_ObjectNum);
    fields.Add("t_ObjectDesc", t_ObjectDesc);
    fields.Add("t_SellValue", t_SellValue);
    fields.Add("btn_Sell", btn_Sell);
    fields.Add("btn_Delete", btn_Delete);
    fields.Add("btn_Info", btn_Info);
    fields.Handler("ShowHideButtonPressed", this, &Component_ObjectInfoBar::ShowHideButtonPressed);
    fields.Handler("TrashSellButtonClicked", this, &Component_ObjectInfoBar::TrashSellButtonClicked);
    fields.Handler("ObjectChainInfoButtonClicked", this, &Component_ObjectInfoBar::ObjectChainInfoButtonClicked);
    fields.Handler("PictureClicked", this, &Component_ObjectInfoBar::PictureClicked);
}

Task<> Component_ObjectInfoBar::ShowFor(Ref<DrawnObject> selectedObject, bool isForceUpdate) {
    if (!selectedObject || !selectedObject->Definition)
        co_return;
    // Each call takes a number and compares it after the wait. If A and then B are selected, they
    // get 1 and 2: when A's picture is done, 1 no longer matches and that call leaves the bar to
    // B.
    const int show = ++m_showCount;
    ShowInfoBarThenAutoHide();
    m_keepInViewPending = true;
    // Before the wait, or the clock of the last selection could end this one.
    m_lastShowTime = Time::Now();
    // Selecting the same object again only renews the time and the check of the view. The texts
    // and buttons are made again only when forced.
    if (selectedObject == m_activeInfoObject && !isForceUpdate)
        co_return;

    // Pictures go by prefab name, so another object of the same kind keeps the picture and goes
    // straight on to the texts.
    if (const std::string name = selectedObject->Definition->PrefabName; name != m_picturedName) {
        m_picturedName = name;
        drawnObjectIcon->DestoryIconAndReset();
        // While the picture is made the bar belongs to no object, so its sell, info and picture
        // buttons do nothing.
        m_activeInfoObject = nullptr;
        co_await DrawnObject::CreateIcon_ForUIAsync(name, drawnObjectIcon, false, true);
        if (IsDestroyed() || show != m_showCount)
            co_return;
        if (!selectedObject) { // taken away while its picture was made
            ClearInfo();
            co_return;
        }
    }
    m_activeInfoObject = selectedObject;
    ChooseContainer->SetActive(true);
    ShowTexts();
    SetSellButtonState();
    SetChainInfoButtonState();

    const bool expanded = Game::Instance()->ShowingObjectInfoBar;
    // The position is set outright here, and a slide still running would carry the container away
    // from it.
    Tweens::KillOn(containerRoot);
    containerRoot->SetAnchoredPosition({containerRoot->AnchoredPosition().x, expanded ? 0 : kCollapsedY});
    SetArrows(expanded);
    // Set once more because making the picture may have used up part of the time.
    m_lastShowTime = Time::Now();
    m_isOn = true;
}

// The texts are made again in a newly chosen language for as long as the bar shows them.
void Component_ObjectInfoBar::ShowTexts() const {
    const Shared<MatchObjectDefinition> kind = m_activeInfoObject->Definition;
    const Ref<Monster> creature = m_activeInfoObject->AsMonster();
    if (creature) {
        // The text holds the kind and its own copy of the first name, not the creature, so it can
        // be made again after the creature has gone.
        t_ObjectName->SetLocalized([kind, firstName = creature->FirstName] {
            return Format("<color=#A804FF>{0}</color>({1})", firstName, kind->Name());
        });
    } else {
        t_ObjectName->SetLocalized([kind] { return kind->Name(); });
    }
    t_ObjectNum->SetLocalized([kind] {
        return kind->HasVisibleLevel()
                   ? Format("{0} {1}", ScriptLocalization::Get("Script/ObjectLevelLabel"), kind->VisibleLevel)
                   : "";
    });
    // This text asks the object itself, so the reference is tested each time the text is made;
    // once the object has gone, the text is empty.
    t_ObjectDesc->SetLocalized([kind, shown = m_activeInfoObject] {
        return shown ? GardenUtils::GetFinalMatchObjectDescription(shown->GetDescriptionForInfoBar(), kind) : "";
    });
}

void Component_ObjectInfoBar::SetSellButtonState() const {
    const MatchObjectDefinition& kind = *m_activeInfoObject->Definition;
    const bool canGo = AreButtonsUnlocked() && m_activeInfoObject->IsInASellableState() && !IsLastOfAKeptKind(kind);
    // The value is 0 outside a home area or for a kind that is not sellable, and that also picks
    // the button below: 0 offers Delete and 1 or more offers Sell, never both. An object that may
    // not go gets neither.
    const int value =
        Game::InAHomeArea() && kind.GetIsSellable(Game::InAnEventArea()) ? m_activeInfoObject->SellValue() : 0;
    t_SellValue->SetText(std::to_string(value));
    btn_Sell->Object()->SetActive(canGo && value >= 1);
    btn_Delete->Object()->SetActive(canGo && value < 1);
}

void Component_ObjectInfoBar::SetChainInfoButtonState() const {
    const MatchObjectDefinition& kind = *m_activeInfoObject->Definition;
    // Selecting an undiscovered kind that has a chain is enough, in a home area, to have its
    // discovery tried.
    if (Game::InAHomeArea() && kind.HasChain && !kind.HasBeenDiscovered())
        UIPanel_Discovery::TryItemDiscovered(m_activeInfoObject);
    btn_Info->Object()->SetActive(kind.HasChain && AreButtonsUnlocked());
}

// Only switches the bar off. The object and the picture's name are kept, so a later ShowFor for
// the same object merely has to switch it on again.
void Component_ObjectInfoBar::ClearInfo() {
    Object()->SetActive(false);
}

void Component_ObjectInfoBar::ForceUpdataCurrent_ShowInfo() {
    // Forced, because ShowFor would otherwise return early for the object it already shows.
    if (m_activeInfoObject)
        ShowFor(m_activeInfoObject, true);
    else
        ClearInfo();
}

void Component_ObjectInfoBar::Update() {
    // An object taken off the board at once, as an opened chest is, is never deselected: the bar goes with it rather
    // than tell of it until its time is up.
    if (m_activeInfoObject.WasSet() && !m_activeInfoObject) {
        m_activeInfoObject = nullptr;
        ClearInfo();
        return;
    }
    // Waits until the press is over, so that the view does not slide under the finger. The flag is
    // cleared first, which gives one attempt per selection even if the view stays put.
    if (m_keepInViewPending && !InputManager::MainActionDown()) {
        m_keepInViewPending = false;
        KeepObjectInView();
    }
    // The bar is not timed before ShowFor has filled it for the first time.
    if (!m_isOn || Time::Now() < m_lastShowTime + disSelectedSecondCD)
        return;
    m_lastShowTime = 0;
    MasterObjectMover::Instance().DeselectActiveObject();
    // Also when nothing was selected any more.
    ClearInfo();
}

// An object tapped near the foot of the screen would be hidden by the bar that tells of it: the garden's view slides
// up just enough to show it above the bar, as far as the garden's edge allows. A drag of the view, a move of the
// camera already under way or a tutorial's hold on it leave the view alone.
void Component_ObjectInfoBar::KeepObjectInView() const {
    const Ref<CameraManager> camera = CameraManager::Instance();
    const Ref<engine::Camera> view = CameraManager::Camera();
    if (!m_activeInfoObject || !m_isOn || !Game::Instance()->ShowingObjectInfoBar || !camera || !view ||
        camera->CurrentState() != CameraStateID::Idle || camera->LockedToHorizontal || camera->poly ||
        InputManager::TutorialLocksCamera() || IsTutoring())
        return;
    // Where the bar stands once it has risen, its fold tab included, which stands a third of its height above it.
    Rect bar = containerRoot->ScreenRect();
    // The ratio of the heights turns the anchored offset into screen units. For a folded bar at
    // -170 that is 200 high in its own units and 100 on the screen, y goes up by 85.
    bar.y -= containerRoot->AnchoredPosition().y * (bar.height / containerRoot->Size().y);
    const float barTop = bar.YMax() + bar.height / 3;
    const Bounds drawn = m_activeInfoObject->RendererBounds();
    const Vector3 low = view->WorldToScreenPoint(drawn.Min());
    const Vector3 high = view->WorldToScreenPoint(drawn.Max());
    // An object wholly to the left or right of the bar is not hidden by it, however low it stands.
    if (high.x < bar.x || low.x > bar.XMax())
        return;
    const float gap = bar.height / 6;
    // For a bar 120 high that stands at 0, the top with its tab is 160 and the gap 20. An object
    // whose foot is at 100 has to rise by 80, and one at 180 or above stays where it is.
    const float rise = barTop + gap - low.y;
    if (rise <= 0)
        return;
    const float by = CameraManager::ScreenLengthToWorldLength(rise);
    // The camera goes down by that length, which moves the garden up on the screen.
    camera->SwoopTo(CameraManager::X(), CameraManager::Y() - by, [] {}, kKeepInViewSwoopSpeed);
}

void Component_ObjectInfoBar::TryTriggerObjectAction() {
    if (m_activeInfoObject && m_activeInfoObject->IsInASelectableState() && VerifyValidPosition())
        m_activeInfoObject->TriggerTapBehavior();
}

// A kind that needs no cell passes at once; any other must stand within the board, on a footprint
// that exists and is alive. The object is used without a test, so the caller has to make sure that
// one is set.
bool Component_ObjectInfoBar::VerifyValidPosition() const {
    if (!m_activeInfoObject->Definition->RequiresCellPlacement)
        return true;
    const Vector2 at = m_activeInfoObject->Position2D();
    if (!Board::Instance()->InBounds_WorldSpace(at, true))
        return false;
    const Shared<MetaCell> footprint = Board::Instance()->GetMetaCell_CenteredOn(at.x, at.y, m_activeInfoObject);
    return footprint && footprint->Alive();
}

void Component_ObjectInfoBar::UpdateVisibilityOfInfoBarBasedOnCurrentState(bool /*playOpenCloseSound*/) {
    if (Game::Instance()->ShowingObjectInfoBar) {
        // Unfolding renews the time, or a bar just opened could be put away by the clock of an
        // earlier selection.
        m_lastShowTime = Time::Now();
        ShowTween();
    } else {
        HideTween();
    }
    ShowInfoBarThenAutoHide();
}

void Component_ObjectInfoBar::ShowInfoBarThenAutoHide() {
    // During a tutorial the bar is not switched on here, but one that is already on stays.
    if (!IsTutoring())
        Object()->SetActive(true);
}

void Component_ObjectInfoBar::ShowTween() {
    Slide(containerRoot, 0, 0.3f, Ease::OutBack);
    SetArrows(true);
}

void Component_ObjectInfoBar::HideTween() {
    Slide(containerRoot, kCollapsedY, 0.25f, Ease::OutQuad);
    SetArrows(false);
}

void Component_ObjectInfoBar::SetArrows(bool expanded) const {
    img_ArrowUp->SetActive(!expanded);
    img_ArrowDown->SetActive(expanded);
}

// Gives no area while the bar is switched off or has no content on show.
std::optional<Rect> Component_ObjectInfoBar::StandingRect() const {
    if (!Object()->IsActiveInHierarchy() || !containerRoot || !ChooseContainer ||
        !ChooseContainer->IsActiveInHierarchy())
        return std::nullopt;
    const Rect standing = containerRoot->ScreenRect();
    // A bar whose top edge is at or below the foot of the screen covers nothing.
    if (standing.YMax() <= 0)
        return std::nullopt;
    return standing;
}

void Component_ObjectInfoBar::SetTransformOffset(int offset) {
    // The offset replaces x instead of being added to it, so repeated calls do not build up.
    Object()->SetLocalPosition({static_cast<float>(offset), Object()->LocalPosition().y, 0});
}

void Component_ObjectInfoBar::ShowHideButtonPressed() {
    // A reference, so the flip is already stored in the Game instance when the refresh below reads
    // it.
    bool& expanded = Game::Instance()->ShowingObjectInfoBar;
    expanded = !expanded;
    UpdateVisibilityOfInfoBarBasedOnCurrentState();
    if (!expanded && !IsTutoring())
        TomeTip::ShowGameTip(GameTipTypeID::Tip_InfoBar);
}

void Component_ObjectInfoBar::TrashSellButtonClicked() {
    // The state is tested again at the click, since it may have changed after the buttons were
    // set.
    if (!m_activeInfoObject || !m_activeInfoObject->IsInASellableState())
        return;
    m_activeInfoObject->TrySell();
    ClearInfo();
}

void Component_ObjectInfoBar::ObjectChainInfoButtonClicked() {
    if (!m_activeInfoObject || !m_activeInfoObject->Definition->HasChain)
        return;
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Discovery>(m_activeInfoObject->Definition,
                                                                  DiscoveryMenuTypeID::Discovery, UIShowLayer::Popup));
}

// A creature's picture tells of its power, and any other shows where the object is.
void Component_ObjectInfoBar::PictureClicked() {
    // With no object selected this also takes the other branch, where DragonPowerClicked's own
    // test ends it.
    if (m_activeInfoObject && !m_activeInfoObject->IsAMonster())
        FollowArrow::PointAt(m_activeInfoObject->Root(), kSecondsOfPointing);
    else
        DragonPowerClicked();
}

void Component_ObjectInfoBar::DragonPowerClicked() {
    if (!m_activeInfoObject || !m_activeInfoObject->IsAMonster())
        return;
    // The power is copied into the wording, so the text does not depend on the creature still
    // being there.
    UISystem::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        Wording::Made([power = m_activeInfoObject->Definition->DragonPower] {
            return Format("{0}: {1}", ScriptLocalization::Get("Script/DragonPower"), power);
        }),
        Wording::Term("Script/Dialog_DragonPowerInfo_Body"), Wording::Term("Script/Button_GotIt"), false,
        MatchObjectDefinition::GetDefinition("Fog_Purple"), false, {}));
}
