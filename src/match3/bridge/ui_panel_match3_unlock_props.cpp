/*
 * Teaches the boosters that unlock by level and runs the bell's shuffle. All lesson panels read
 * their texts, icon and cells from one table, looked up by booster kind. In a level the first step
 * locks swaps and points at the booster; as it hides, it unlocks the board and lights the lesson's
 * cell, over which the second step stands its bubble. The two may overlap, so the second step
 * falls back on the table when nothing is lit yet. The bell has no cell to aim at: its panel
 * spends a bell, plays the animation and then shuffles.
 */
#include "match3/bridge/ui_panel_match3_unlock_props.h"

#include "core/wq/model_binder.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "fx/actions/actions.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/engine/running.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/level_controller.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/grid_mask_for_use_prop.h"
#include "match3/view/effect_controller.h"
#include "match3/view/grid.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using match3::GridPosition, match3::LevelBottomBar, match3::LevelController, match3::PropsType;

REGISTER_COMPONENT(UIPanel_Match3_UnlockProps);
REGISTER_COMPONENT(UIPanel_Match3Props_ShowUnlockTutor);
REGISTER_COMPONENT(UIPanel_Match3Props_ShowUnlockTutorStep2);
REGISTER_COMPONENT(UIPanel_Match3Props_Bell);

namespace {

// How each of the four boosters that unlock by level is presented.
struct UnlockLesson {
    PropsType kind;
    const char* notice;
    // Index into the notice's icon_UnlockProps, so the numbers must follow the order of that list.
    size_t iconSlot;
    const char* step1;
    const char* step2; // none for the bell, which needs no aim
    // Cells to light for the second step; an empty list means that no mask is shown after the
    // first.
    std::vector<GridPosition> cells;
};

// Puts the hand's fingertip on the lower left of the booster to tap, wherever the bar has it, the hand below it.
void PointAt(const Ref<SceneObject>& hand, const Ref<SceneObject>& item) {
    if (!hand || !item)
        return;
    const auto rect = item->GetComponent<engine::RectTransform>();
    const Vector2 size = rect ? rect->WorldRect().Size() : Vector2(0);
    // The offset scales with the booster: for one 100 wide and 100 high, the hand goes 30 left of
    // and 20 below its position. Without a rect the size is zero and the hand lands on the
    // position itself. The hand keeps its own depth.
    hand->SetPosition({Vector2(item->Position()) + Vector2(-0.3f, -0.2f) * size, hand->Position().z});
}

// Stands the bubble over the lit cell, its tail pointing down at it, and within the screen; where there is no room
// above the cell, it keeps the place that its layout gives it.
void PointOutCell(const Ref<SceneObject>& bubble, GridPosition cell) {
    const Ref<LevelController> controller = LevelController::Current();
    const auto grid = controller ? controller->CurrGridView() : nullptr;
    const auto rect = bubble ? bubble->GetComponent<engine::RectTransform>() : nullptr;
    if (!grid || !rect)
        return;
    const Vector3 middle = grid->Object()->TransformPoint({cell.col, cell.row, 0});
    // The distance to the next row gives the cell's height at the board's present scale, and abs
    // makes it hold whichever way rows run. With the middle at y 2 and the next row at y 1, the
    // cell's top is at 2.5.
    const Vector3 next = grid->Object()->TransformPoint({cell.col, cell.row + 1, 0});
    const Vector3 top = middle + Vector3(0, std::abs(next.y - middle.y) / 2, 0);
    // Board and interface are seen by different cameras, so the point has to be converted before
    // it is compared with the bubble.
    const Vector3 at = UISystem::Instance().MainCameraToUICamera(top);
    const Ref<engine::Camera> ui = UISystem::Instance().UICamera();
    const Vector3 low = ui->ScreenToWorldPoint(Vector2(0)), high = ui->ScreenToWorldPoint(engine::Screen::Size());
    // Where the bubble stands, from the middle of its foot, where the tail's tip is.
    const Rect shown = rect->WorldRect();
    // Offset from the bubble's foot to its position, so that any pivot works: a bubble at y 0 that
    // spans -1 to 1 has an offset of 1, and adding that to the target sets its lower edge there.
    const Vector2 foot = Vector2(bubble->Position()) - Vector2(shown.Center().x, shown.y);
    // The width test also keeps the bounds of the clamp below in order; with a bubble wider than
    // the screen, left would exceed right, which std::clamp does not allow.
    if (at.y + shown.height > std::max(low.y, high.y) || shown.width > std::abs(high.x - low.x))
        return;
    // Bounds for the bubble's middle: on a screen from -5 to 5 a bubble 4 wide may stand between
    // -3 and 3, so a cell at 4.5 gets it at 3.
    const float left = std::min(low.x, high.x) + shown.width / 2, right = std::max(low.x, high.x) - shown.width / 2;
    bubble->SetPosition({std::clamp(at.x, left, right) + foot.x, at.y + foot.y, bubble->Position().z});
}

// Built on first use and kept until the program ends, so the pointers that LessonOf hands out stay
// valid.
const std::vector<UnlockLesson>& Lessons() {
    static const std::vector<UnlockLesson> lessons = {
        {PropsType::Spoon,
         "Script/Match3Game/Level/HammerTips",
         0,
         "Script/Match3Game/Level/HammerGuide1",
         "Script/Match3Game/Level/HammerGuide2",
         {{3, 4}}},
        {PropsType::Brush,
         "Script/Match3Game/Level/BroomTips",
         1,
         "Script/Match3Game/Level/BroomGuide1",
         "Script/Match3Game/Level/BroomGuide2",
         {{3, 4}}},
        {PropsType::Glove,
         "Script/Match3Game/Level/GloveTips",
         2,
         "Script/Match3Game/Level/GloveGuide1",
         "Script/Match3Game/Level/GloveGuide2",
         {{5, 6}}},
        {PropsType::Bell, "Script/Match3Game/Level/BellTips", 3, "Script/Match3Game/Level/BellGuide1", nullptr, {}},
    };
    return lessons;
}

// Gives null for a kind without a lesson, so callers have to test the result.
const UnlockLesson* LessonOf(PropsType kind) {
    for (const UnlockLesson& lesson : Lessons()) {
        if (lesson.kind == kind)
            return &lesson;
    }
    return nullptr;
}

constexpr float kBellAnimSeconds = 1.5f;
constexpr float kBellHolderSeconds = 3;

} // namespace

// --- The notice in the garden ---

void UIPanel_Match3_UnlockProps::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("icon_UnlockProps", icon_UnlockProps);
    fields.Add("btn_Close", btn_Close);
    fields.Add("btn_OK", btn_OK);
    fields.Add("t_Title", t_Title);
    fields.Add("t_Desc", t_Desc);
}

void UIPanel_Match3_UnlockProps::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Close->Clicked.Subscribe(this, &UIPanel_Match3_UnlockProps::HideSelf);
    btn_OK->Clicked.Subscribe(this, &UIPanel_Match3_UnlockProps::HideSelf);
}

Routine UIPanel_Match3_UnlockProps::OnShowUI() {
    if (const auto data = DataAs<UIPanelData_Match3_UnlockProps>())
        propsType = data->propsType;
    hud::WriteTerm(t_Title, "Dialogs/Chest_Room_Unlock");
    const UnlockLesson* lesson = LessonOf(propsType);
    if (lesson)
        hud::WriteTerm(t_Desc, lesson->notice);
    // Recorded before the showing is awaited, so the record does not depend on how or when the
    // notice is closed.
    Match3ItemManager::Instance().SaveHasShowUnlock(propsType);
    // Without a lesson every icon is switched off.
    for (size_t i = 0; i < icon_UnlockProps.size(); ++i)
        icon_UnlockProps[i]->SetActive(lesson && lesson->iconSlot == i);
    co_await UIPanelBase::OnShowUI();
}

// --- The free try, step 1 ---

void UIPanel_Match3Props_ShowUnlockTutor::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_Desc", t_Desc);
    fields.Add("hand", hand);
}

void UIPanel_Match3Props_ShowUnlockTutor::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Cleared after the base class has set itself up, so that a handler attached there is removed
    // too and a tap on the mask closes nothing.
    if (_maskCloseBtn)
        _maskCloseBtn->Clicked.Clear();
}

Routine UIPanel_Match3Props_ShowUnlockTutor::OnShowUI() {
    if (const auto data = DataAs<UIPanelData_Match3Props_ShowUnlockTutor>())
        propsType = data->propsType;
    // The board is masked: until the booster is pressed, it takes no swap.
    if (const Ref<LevelController> controller = LevelController::Current())
        controller->MustUsePropWhenShowTutor = true;
    if (const Ref<LevelBottomBar> bar = LevelBottomBar::Current()) {
        bar->ShowTutorFreeTry(propsType, true);
        bar->ShowUIBlackMask(propsType, true);
        PointAt(hand, bar->GetItem(propsType));
    }
    if (const UnlockLesson* lesson = LessonOf(propsType))
        hud::WriteTerm(t_Desc, lesson->step1);
    co_await UIPanelBase::OnShowUI();
}

Routine UIPanel_Match3Props_ShowUnlockTutor::OnHideUI() {
    // Swaps are allowed again before the hiding is awaited, so the board does not stay locked
    // while the panel goes away.
    if (const Ref<LevelController> controller = LevelController::Current())
        controller->MustUsePropWhenShowTutor = false;
    co_await UIPanelBase::OnHideUI();
    const UnlockLesson* lesson = LessonOf(propsType);
    // Looked up afresh, because the level may have ended while the panel was hiding.
    const Ref<LevelController> controller = LevelController::Current();
    if (!lesson || lesson->cells.empty() || !controller || !controller->gridMaskForUseProp)
        co_return;
    controller->gridMaskForUseProp->Hide();
    controller->gridMaskForUseProp->Show(lesson->cells);
    controller->gridMaskForUseProp->Object()->SetActive(true);
}

// --- The free try, step 2 ---

void UIPanel_Match3Props_ShowUnlockTutorStep2::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("t_desc", t_desc);
    fields.Add("bubble", bubble);
}

Routine UIPanel_Match3Props_ShowUnlockTutorStep2::OnShowUI() {
    if (const auto data = DataAs<UIPanelData_Match3Props_ShowUnlockTutorStep2>())
        propsType = data->propsType;
    const UnlockLesson* lesson = LessonOf(propsType);
    if (lesson && lesson->step2)
        hud::WriteTerm(t_desc, lesson->step2);
    // The first step lights its cell once it has hidden, which may come after this step shows.
    const Ref<LevelController> controller = LevelController::Current();
    std::vector<GridPosition> lit;
    // The cells that are really lit come first; the table's are used only while the mask has none.
    if (controller && controller->gridMaskForUseProp)
        lit = controller->gridMaskForUseProp->Holes();
    if (lit.empty() && lesson)
        lit = lesson->cells;
    // The bubble has one tail, so it is moved for a single cell only; otherwise it keeps its
    // layout place.
    if (lit.size() == 1)
        PointOutCell(bubble, lit.front());
    co_await UIPanelBase::OnShowUI();
}

// --- The bell ---

void UIPanel_Match3Props_Bell::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Shuffle", btn_Shuffle);
}

void UIPanel_Match3Props_Bell::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Shuffle->Clicked.Subscribe(this, [this] {
        // exchange returns the old value, so the first tap passes and sets the flag, and a second
        // tap finds it set and cannot spend another bell.
        if (!std::exchange(m_shuffling, true) && !IsHiding)
            Shuffle();
    });
}

Task<> UIPanel_Match3Props_Bell::Shuffle() {
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    // Checked before the stock is touched: without a level no bell is spent.
    if (!LevelController::Current())
        co_return;
    const Ref<LevelBottomBar> bar = LevelBottomBar::Current();
    if (bar && bar->isFirstFreeTry && bar->firstFreeTry_Prop == PropsType::Bell)
        bar->ShowTutorFreeTry(PropsType::Bell, false); // the free try takes nothing from the stock
    else
        Match3ItemManager::Instance().UseItem(PropsType::Bell);
    // Announced after either branch, so that whatever is bound to the booster stock reads it
    // again.
    ModelBinder::OnPropChanged("UserProps");
    co_await PlaySpoonAnim();
    // The level may have gone during the animation, so the controller is asked for again and not
    // kept from the check above.
    if (const Ref<LevelController> controller = LevelController::Current())
        controller->DoShuffle();
}

Task<> UIPanel_Match3Props_Bell::PlaySpoonAnim() {
    const Ref<SceneObject> holder = SceneObject::Create("parent");
    const Ref<SceneObject> anim = match3::AssetUtility::CreateUsePropAnim("item_Bell");
    anim->SetParent(holder, false);
    // Both objects remove themselves by timed actions, so nothing has to keep hold of them. The
    // holder outlasts the picture it carries.
    CustomActionExtension::RunActions(holder, KDelayTime(kBellHolderSeconds), KDestroy());
    CustomActionExtension::RunActions(anim, KDelayTime(kBellAnimSeconds), KDestroy());
    anim->SetLocalScale(Vector3(1));
    const Ref<SceneObject> effects = match3::Running::Effects().gridEffectsHolder;
    // The middle of what the board's camera shows, in the board's space.
    const Vector3 centre = effects->InverseTransformPoint(engine::Camera::Main()->Object()->Position());
    anim->SetLocalPosition({centre.x, centre.y, 0});
    // The holder sits at the origin of the effects holder with unit scale, so the centre worked
    // out in that space is also right for the picture inside it.
    holder->SetParent(effects, false);
    holder->SetLocalPosition(Vector3(0));
    holder->SetLocalScale(Vector3(1));
    // Shorter than the picture's 1.5 seconds, so the shuffle starts while the bell is still on
    // screen.
    co_await WaitSeconds(1);
}
