/*
 * Runs the booster buttons and the use of a booster on the board. A tap goes from OnCliked to
 * Press, which disarms, opens the bell's panel or arms; after that the touches on the board come
 * to UsingProps, which uses the booster through OnPropsUse or, for the glove, first remembers one
 * cell. CancelPropState ends every use. The buttons keep no armed state of their own: they read
 * activeProp from the bar whenever a UserProps change refreshes them. Init and the shades reach
 * through the level controller to its other bars, which must be in place by then.
 */
#include "match3/level/hud/level_bottom_bar.h"

#include "core/extensions/u_ext.h"
#include "core/wq/input_module.h"
#include "core/wq/model_binder.h"
#include "engine/rig/rig.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/engine/engine.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/match3_ui_top_bar.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/model_prop_key.h"
#include "match3/view/asset_utility.h"
#include "match3/view/board/grid_mask_for_use_prop.h"
#include "match3/view/grid.h"
#include "match3/view/pools/object_pool.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

namespace match3 {
namespace {

// What the bar knows of one booster. The unlock levels must differ from row to row, because
// PropUnlockedAt stops at the first match.
struct PropInfo {
    PropsType type;
    int unlockLevel;
    const char* idleClip;
    const char* armedClip;
    const char* tipTerm;
};
constexpr std::array<PropInfo, 4> kProps{{
    {PropsType::Spoon, 11, "cz_normal", "cz_normal1", "Script/Match3Game/Level/HammerTips"},
    {PropsType::Brush, 22, "sb_normal", "sb_normal1", "Script/Match3Game/Level/BroomTips"},
    {PropsType::Glove, 26, "st_normal", "st_normal1", "Script/Match3Game/Level/GloveTips"},
    {PropsType::Bell, 28, "LD_normal", "LD_normal1", "Script/Match3Game/Level/BellTips"},
}};

constexpr int kPropGems = 30;
constexpr auto kBellPanel = "UIPanel_Match3Props_Bell";
// The swap that the glove's tutorial teaches.
constexpr GridPosition kGloveLessonFrom{5, 6};
constexpr GridPosition kGloveLessonTo{5, 7};

using UnlockTutor = UIPanelData_Match3Props_ShowUnlockTutor;
using UnlockTutorStep2 = UIPanelData_Match3Props_ShowUnlockTutorStep2;

// Null for a booster that the bar does not offer.
const PropInfo* InfoOf(PropsType type) {
    // The pointer leads into the constant table, so it stays valid for good and nobody has to free
    // it.
    const auto found = std::ranges::find(kProps, type, &PropInfo::type);
    return found == kProps.end() ? nullptr : &*found;
}

// Tells whether it was open.
bool HideIfOpen(std::string_view panelName) {
    const Ref<UIBase> panel = UISystem::Instance().TryGetUI(panelName);
    if (panel)
        UISystem::Instance().HideUI(panel);
    return static_cast<bool>(panel);
}

} // namespace

// --- One button ---

REGISTER_COMPONENT(LevelBottomBarItem);

void LevelBottomBarItem::Describe(Fields& fields) {
    fields.Add("type", type);
    fields.Add("numBg", m_numBg);
    fields.Add("numText", m_numText);
    fields.Add("plusIcon", m_plusIcon);
    fields.Add("daojuSpine", m_daojuSpine);
    fields.Add("lockIcon", m_lockIcon);
    fields.Add("freeRoot", m_freeRoot);
    fields.Add("free_Arrow", m_free_Arrow);
    fields.Handler("OnCliked", this, &LevelBottomBarItem::OnCliked);
}

// The unlock level itself counts: the spoon is locked at level 10 and open at 11. A type outside
// the table is never locked.
bool LevelBottomBarItem::IsUnlock() const {
    return !InfoOf(type) || LevelController::CurrentLevel() >= InfoOf(type)->unlockLevel;
}

// A button starts out unshown and refuses presses until this is called with true.
void LevelBottomBarItem::SetShow(bool show) {
    m_show = show;
    UpdateView();
}

// Both flags rise and fall together here, but a press lowers the arrow's alone, so the free badge
// stays until the try is over.
void LevelBottomBarItem::ShowFreeTutor(bool show) {
    isShowFreeTry = isShowFreeTry_Arrow = show;
    UpdateView();
}

void LevelBottomBarItem::UpdateView() const {
    Object()->SetActive(m_show);
    if (!m_show)
        return;
    const int stock = Match3ItemManager::Instance().GetItemNum(type);
    // One state shows at a time: unlocked with a stock of 3 gives the number, with 0 the plus, and
    // a locked booster gives the lock. A free try hides all three in favour of its own badge.
    const bool showsStock = IsUnlock() && !isShowFreeTry;
    m_numBg->SetActive(showsStock && stock > 0);
    m_numText->SetText(std::to_string(stock));
    m_plusIcon->SetActive(showsStock && stock < 1);
    m_lockIcon->SetActive(!IsUnlock() && !isShowFreeTry);
    m_freeRoot->SetActive(isShowFreeTry);
    m_free_Arrow->SetActive(isShowFreeTry_Arrow);

    // The clip follows the bar's activeProp, so whoever changes that must also send a UserProps
    // change, or the button goes on playing the old clip. With no bar yet, it idles.
    const Ref<LevelBottomBar> bar = LevelBottomBar::Current();
    const bool isArmed = bar && bar->activeProp == type;
    if (const PropInfo* info = InfoOf(type))
        m_daojuSpine->Play(isArmed ? info->armedClip : info->idleClip, isArmed);
}

void LevelBottomBarItem::OnCliked() {
    const Ref<LevelController> controller = LevelController::Current();
    // Done for every tap, even one that is refused just below.
    if (controller && controller->match3UI_TopBar)
        controller->match3UI_TopBar->ReturnSetting();
    // A free try lets a booster through that is still locked.
    if (!m_show || !controller || !controller->IsOperatable(true) || (!IsUnlock() && !isShowFreeTry))
        return;

    // With nothing in stock the tap leads to the shop and arms nothing. A free try takes nothing
    // from the stock, so it passes.
    if (!isShowFreeTry && Match3ItemManager::Instance().GetItemNum(type) < 1) {
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_Match3ItemShop>(type, kPropGems, 1));
        return;
    }
    // The flag has to go down along with the object: UpdateView sets the arrow from it, and the
    // next refresh would bring the arrow back.
    isShowFreeTry_Arrow = false;
    m_free_Arrow->SetActive(false);
    LevelBottomBar::Current()->Press(this);
}

// --- The bar ---

REGISTER_COMPONENT(LevelBottomBar);

std::string LevelBottomBar::GetPropNoticeText(PropsType type) {
    return InfoOf(type) ? ScriptLocalization::Get(InfoOf(type)->tipTerm) : "";
}

// Needs the exact level, unlike IsUnlock: 11 gives the spoon, 12 gives None.
PropsType LevelBottomBar::PropUnlockedAt(int level) {
    const auto found = std::ranges::find(kProps, level, &PropInfo::unlockLevel);
    return found == kProps.end() ? PropsType::None : found->type;
}

void LevelBottomBar::Describe(Fields& fields) {
    fields.Add("PropIntroBox", m_propIntroBox);
    fields.Add("PropContent", m_propContent);
    fields.Add("icon_spoon", m_iconSpoon);
    fields.Add("icon_brush", m_iconBrush);
    fields.Add("icon_glove", m_iconGlove);
    fields.Add("icon_bell", m_iconBell);
    fields.Add("blackMask_BottomBar", m_blackMask);
}

void LevelBottomBar::OnCreated() {
    s_current = this;
    // Buttons are filed by type, which is how GetItem and the free try find them, so each button
    // needs a type of its own.
    for (const Ref<LevelBottomBarItem>& item : GetComponentsInChildren<LevelBottomBarItem>(true))
        m_items.Set(item->type, item);
    ModelBinder::BindProp(ModelPropKey::UserProps, this, &LevelBottomBar::OnPropsChanged);
}

// Undoes the binding made in OnCreated, so that changes of the stock no longer call a bar that is
// gone.
void LevelBottomBar::OnDestroyed() {
    ModelBinder::UnbindProp(ModelPropKey::UserProps, this, &LevelBottomBar::OnPropsChanged);
}

void LevelBottomBar::Init() {
    HideUIBlackMask();
    // Arming a booster shades the bars around its button in the frame of the press, which may come at any moment of
    // the level: the shades' small pictures are read now, and kept read until they first show.
    m_shadesRead = std::make_shared<int>();
    const Ref<LevelController> controller = LevelController::Current();
    for (const Ref<SceneObject>& shade :
         {m_blackMask, controller->topBar->blackMask_TopBar, controller->match3UI_TopBar->blackMask_Setting}) {
        if (shade)
            pictures_ahead::ReadAllKeptWhile(*shade, m_shadesRead);
    }
    m_propIntroBox->SetActive(false);
    for (const auto& [type, item] : m_items)
        item->SetShow(true);
}

// Null for a type without a button, which callers have to allow for.
Ref<SceneObject> LevelBottomBar::GetItem(PropsType type) const {
    return m_items.Contains(type) ? m_items.At(type)->Object() : nullptr;
}

// The value passed is ignored; each button reads its stock afresh.
void LevelBottomBar::OnPropsChanged(const std::any&) {
    for (const auto& [type, item] : m_items)
        item->UpdateView();
}

void LevelBottomBar::ShowTutorFreeTry(PropsType propsType, bool isShow) {
    if (!m_items.Contains(propsType))
        return;
    // When the try ends, the booster's type stays behind. That does no harm, since IsFreeTryOf
    // asks for this flag as well.
    isFirstFreeTry = isShow;
    firstFreeTry_Prop = propsType;
    m_items.At(propsType)->ShowFreeTutor(isShow);
}

void LevelBottomBar::Press(const Ref<LevelBottomBarItem>& item) {
    // The tips close before the test below, so even a press that is refused puts them away.
    HideIfOpen(UnlockTutor::kPanelName);
    if (isFirstFreeTry)
        HideIfOpen(UnlockTutorStep2::kPanelName);
    const Ref<LevelController> controller = LevelController::Current();
    if (!controller->IsOperatable(true))
        return;

    const bool isBell = item->type == PropsType::Bell;
    // Only the bell's button closes the bell's panel here, and it does so before the choice below,
    // which then takes the press as a cancel.
    const bool closedBellPanel = isBell && HideIfOpen(kBellPanel);
    // Any press while a booster is armed only disarms: with the brush armed, pressing the spoon
    // puts the brush away, and a second press is needed to arm the spoon.
    if (closedBellPanel || IsInUsePropsState()) {
        CancelPropState();
    } else if (isBell) {
        OpenBellPanel();
    } else {
        if (IsFreeTryOf(item->type))
            UISystem::Instance().ShowUI(MakeShared<UnlockTutorStep2>(item->type));
        Arm(item->type);
        // Drops a touch already under way on the board, so that it does not carry on into the
        // booster's use.
        controller->CurrGridView()->Toucher->CancelTouch();
    }
}

// The bell is armed from the panel's show callback and disarmed from its hide callback, so closing
// the panel by other means than the button disarms it too.
void LevelBottomBar::OpenBellPanel() {
    UISystem::Instance().ShowUI(
        MakeShared<UIPanelDataBase>(kBellPanel)
            ->SetShowCallBack(Guard(this, [this](const Ref<UIBase>&) { Arm(PropsType::Bell); }), {})
            ->SetHideCallBack({}, Guard(this, [this](const Ref<UIBase>&) { CancelPropState(); })));
}

void LevelBottomBar::Arm(PropsType type) {
    // Set first, because the shades and the refresh at the end go by the booster that is now
    // armed. Cells chosen for an ordinary swap are let go, so that the two do not mix.
    activeProp = type;
    LevelController::Current()->ClearChosenCells();
    LevelController::Current()->HideSelectAnim();

    m_activeHolo = AssetUtility::InstantiatePrefab("Effects/Particle/item_highlight/item_highlight");
    // Without the glow the booster is armed all the same.
    if (m_activeHolo) {
        UExt::ChangeLayer(m_activeHolo, "UI");
        m_activeHolo->SetParent(GetItem(type), false);
        // Position and scale are relative to the button, so they are set once the glow hangs under
        // it.
        m_activeHolo->SetLocalPosition({5.8f, 0.6f, 0});
        m_activeHolo->SetLocalScale({87, 87, 1});
    }
    m_propIntroBox->SetActive(true);
    if (const auto* info = InfoOf(type))
        hud::WriteTerm(m_propContent, info->tipTerm);
    else
        m_propContent->SetText("");
    ShowUIBlackMask(type, false);
    ModelBinder::OnPropChanged(ModelPropKey::UserProps);
}

// May run twice in a row, as when the bell's button closes the panel and the hide callback
// follows: the second call finds no glow left and only clears what is already clear.
void LevelBottomBar::CancelPropState() {
    activeProp = PropsType::None;
    m_chooseCell1 = nullptr;
    if (const Ref<SceneObject> holo = std::exchange(m_activeHolo, nullptr))
        ObjectPool::PoolDestroy(holo);
    m_propIntroBox->SetActive(false);
    // The bar's own state is cleared even when no level is running; only the parts that belong to
    // the controller are passed over.
    if (const Ref<LevelController> controller = LevelController::Current()) {
        controller->gridMaskForUseProp->Hide();
        controller->HideSelectAnim();
        HideUIBlackMask();
    }
    ModelBinder::OnPropChanged(ModelPropKey::UserProps);
}

bool LevelBottomBar::UsingProps(const Cell& cell) {
    if (isFirstFreeTry)
        HideIfOpen(UnlockTutorStep2::kPanelName);
    // False leaves the touch to the caller. That is so when nothing is armed, and for a touch
    // beside the board while a tutorial insists on the booster, which then stays armed.
    if (!IsInUsePropsState() || (!cell && LevelController::Current()->MustUsePropWhenShowTutor))
        return false;

    // A touch beside the board disarms. The bell takes a touch without acting on it, and so does a
    // cell that cannot take the booster, which stays armed. Other boosters act at once, but the
    // glove needs two cells: after (5, 6), a touch on (5, 7) is at distance 1 and completes the
    // swap, while one on (5, 9) becomes the new first cell.
    if (!cell)
        CancelPropState();
    else if (activeProp == PropsType::Bell || !cell->CanUseProp(activeProp))
        return true;
    else if (activeProp != PropsType::Glove)
        OnPropsUse(cell, nullptr);
    else if (CanUsedByPropsSecondCell(cell))
        OnPropsUse(m_chooseCell1, cell);
    else
        ChooseFirstGloveCell(cell);
    return true;
}

void LevelBottomBar::ChooseFirstGloveCell(const Cell& cell) {
    const Ref<LevelController> controller = LevelController::Current();
    std::vector<GridPosition> partners;
    // The lesson's single partner is offered only during a free try, at the glove's own unlock
    // level and from the lesson's first cell. The list steers just the mask;
    // CanUsedByPropsSecondCell decides which second cell counts.
    if (isFirstFreeTry && PropUnlockedAt(LevelController::CurrentLevel()) == PropsType::Glove &&
        cell->Pos() == kGloveLessonFrom) {
        partners = {kGloveLessonTo};
        UISystem::Instance().ShowUI(MakeShared<UnlockTutorStep2>(PropsType::Glove));
    } else {
        partners = GlovePartnersOf(cell);
    }

    // A cell with no partner is not kept, and it also drops the one chosen before.
    m_chooseCell1 = partners.empty() ? nullptr : cell;
    controller->gridMaskForUseProp->Hide();
    controller->HideSelectAnim();
    if (m_chooseCell1) {
        controller->gridMaskForUseProp->Show(partners);
        controller->gridMaskForUseProp->Object()->SetActive(true);
        controller->ShowSelectAnim(cell);
    }
}

std::vector<GridPosition> LevelBottomBar::GlovePartnersOf(const Cell& cell) const {
    const Ref<LevelController> controller = LevelController::Current();
    std::vector<GridPosition> partners;
    for (const GridPosition side :
         {cell->Pos().Add(0, -1), cell->Pos().Add(0, 1), cell->Pos().Add(-1, 0), cell->Pos().Add(1, 0)}) {
        // Beyond the edge there is no cell: from (0, 0) only (0, 1) and (1, 0) can remain.
        const Cell neighbour = controller->Level->CurrentGrid->GetCellAt(side);
        if (neighbour && neighbour->CanUseProp(PropsType::Glove))
            partners.push_back(side);
    }
    return partners;
}

// The first cell is at distance 0 from itself, so touching it again does not complete a swap but
// chooses it anew.
bool LevelBottomBar::CanUsedByPropsSecondCell(const Cell& cell2) const {
    return activeProp == PropsType::Glove && m_chooseCell1 && cell2 && cell2->CanUseProp(PropsType::Glove) &&
           m_chooseCell1->Pos().DistanceTo(cell2->row, cell2->col) == 1;
}

void LevelBottomBar::OnPropsUse(const Cell& cell1, const Cell& cell2) {
    // UseProps stands last because it acts. The stock or the free try is spent only once it has
    // agreed, so a refused use costs nothing.
    if (cell1 && cell1->CanUseProp(activeProp) && Engine::Instance()->UseProps(activeProp, cell1, cell2)) {
        if (IsFreeTryOf(activeProp))
            ShowTutorFreeTry(activeProp, false);
        else
            Match3ItemManager::Instance().UseItem(activeProp);
    }
    // Disarms whether or not the use went through. It has to come last: it resets activeProp, read
    // above, and for the glove cell1 refers to m_chooseCell1 itself, which is emptied here.
    CancelPropState();
}

void LevelBottomBar::ShowUIBlackMask(PropsType type, bool isFreeTryTutor) const {
    const bool dimsBoard = type == PropsType::Bell || isFreeTryTutor;
    LevelController::Current()->blackBack->SetActive(!dimsBoard);
    LevelController::Current()->blackMask_AllGrid->SetActive(dimsBoard);

    // Later siblings are drawn over earlier ones. The shade goes last and then the button after
    // it, so the shade covers the other buttons and this one stands clear; in the reverse order it
    // would be covered too.
    m_blackMask->SetAsLastSibling();
    if (const Ref<SceneObject> item = GetItem(type))
        item->SetAsLastSibling();
    // A new booster's first tip leaves that booster alone to be pressed: the shade over the others takes their taps.
    if (const auto shade = m_blackMask->GetComponent<engine::Image>())
        shade->raycastTarget = isFreeTryTutor;
    // At most one icon shows, and none for a type outside these four.
    m_iconSpoon->SetActive(type == PropsType::Spoon);
    m_iconBrush->SetActive(type == PropsType::Brush);
    m_iconGlove->SetActive(type == PropsType::Glove);
    m_iconBell->SetActive(type == PropsType::Bell);
    ShowBarMasks(true);
}

// The order of the siblings and the shade's taking of taps are left as they are; ShowUIBlackMask
// sets both anew each time.
void LevelBottomBar::HideUIBlackMask() const {
    LevelController::Current()->blackBack->SetActive(false);
    LevelController::Current()->blackMask_AllGrid->SetActive(false);
    ShowBarMasks(false);
}

// The shades of the three bars are switched together, so that no bar stays dark by itself.
void LevelBottomBar::ShowBarMasks(bool show) const {
    const Ref<LevelController> controller = LevelController::Current();
    m_blackMask->SetActive(show);
    controller->topBar->blackMask_TopBar->SetActive(show);
    controller->match3UI_TopBar->blackMask_Setting->SetActive(show);
}

} // namespace match3
