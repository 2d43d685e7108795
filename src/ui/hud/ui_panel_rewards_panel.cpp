/*
 * Shows the player a popup of rewards, either as a gem pack with one big gem cell and a row of
 * extras, or as one or two plain rows. The data object carries the contents; OnShowUI lays them
 * out before the base class shows the panel, and starts the particles afterwards. Both layouts
 * pass a copy of the gifts to FillRow, which removes what it has shown, so a second row goes on
 * where the first stopped. The data's callback runs after the panel has hidden.
 */
#include "ui/hud/ui_panel_rewards_panel.h"

#include "core/globals/bundle_item.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tweens.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"
#include "ui/rewards/reward_cells.h"

using engine::Ease, engine::Tweens;
using RewardsPanel = UIPanel_RewardsPanel;

REGISTER_COMPONENT(UIPanel_RewardsPanel);

namespace {

constexpr size_t kCellsInRow = 5;
// Measured from the middle: two plain rows stand at 130 and -130, so 260 apart.
constexpr float kRowOffset = 130;
constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.15f;

// Order and amounts are kept, and an item that occurs twice gives two gifts.
std::vector<GiftReward> GiftsOf(const std::vector<BundleItem>& bundle) {
    std::vector<GiftReward> gifts;
    for (const BundleItem& item : bundle)
        gifts.push_back({item.BundleItemID, item.Amount});
    return gifts;
}

void ShowTip(const Ref<engine::Text>& label, const char* term) {
    label->Object()->SetActive(true);
    label->SetTerm(term);
}

} // namespace

// `index` becomes `SplitNum`, which picks the layout of the plain rows. From 1 up it is the number
// of cells meant for the first row, -1 or -2 asks for a single tip above the rewards, and 0 gives
// neither.
UIPanelData_RewardsPanel::UIPanelData_RewardsPanel(int index, int gems, Gifts rewards, UIShowLayer layer,
                                                   Wording heading, UIAction onHidden)
    : UIPanelDataBase("UIPanel_RewardsPanel", layer),
      title(std::move(heading)),
      numOfGems(gems),
      giftRewards(std::move(rewards)),
      callback(std::move(onHidden)),
      SplitNum(index) {}

UIPanelData_RewardsPanel::UIPanelData_RewardsPanel(int gems, Gifts rewards, Wording bonusTitle, Wording middle,
                                                   Wording bottom, UIShowLayer layer, Wording heading)
    : UIPanelData_RewardsPanel(gems, std::move(rewards), layer, std::move(heading)) {
    // Only a request: SetPanel_ForGemsPack falls back to the plain rows when there are no gems, or
    // nothing to set beside them.
    isShopPack = true;
    bounsTitle = std::move(bonusTitle);
    middleTip = std::move(middle);
    bottomTip = std::move(bottom);
}

UIPanelData_RewardsPanel::UIPanelData_RewardsPanel(int gems, const std::vector<BundleItem>& bundleRewards,
                                                   Wording bonusTitle, Wording middle, Wording bottom,
                                                   UIShowLayer layer, Wording heading)
    : UIPanelData_RewardsPanel(gems, GiftsOf(bundleRewards), std::move(bonusTitle), std::move(middle),
                               std::move(bottom), layer, std::move(heading)) {}

void RewardsPanel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("label_Uptitle", label_Uptitle);
    fields.Add("uiGrid1", uiGrid1);
    fields.Add("grid1_Items", grid1_Items);
    fields.Add("uiGrid2", uiGrid2);
    fields.Add("grid2_Items", grid2_Items);
    fields.Add("ShopPackRewardContainer", ShopPackRewardContainer);
    fields.Add("rewardItem_Big", rewardItem_Big);
    fields.Add("label_BonusTitle", label_BonusTitle);
    fields.Add("label_BottomTip", label_BottomTip);
    fields.Add("label_MiddleTip", label_MiddleTip);
    fields.Add("particles", particles);
    fields.Add("leftTipLabel", leftTipLabel);
    fields.Add("rightTipLabel", rightTipLabel);
}

Routine RewardsPanel::OnShowUI() {
    // The cells are filled before the base's show is awaited, so the panel does not appear with
    // unfilled rows. Without data the template is shown as it stands.
    panelData = DataAs<UIPanelData_RewardsPanel>();
    if (panelData)
        OnShowBegin();
    co_await UIPanelBase::OnShowUI();
    PlayParticle();
}

Routine RewardsPanel::OnHideUI() {
    co_await UIPanelBase::OnHideUI();
    // Runs only after the base's hide has finished, so whatever the callback opens does not
    // overlap with this panel's closing.
    if (panelData)
        RunIfSet(panelData->callback);
}

// The panel is visible from the start and grows from 0.4 to full size, going slightly past it
// before settling. Real time keeps the tween independent of the game's time scale. The length is
// returned to the caller, so it must match the tween's.
float RewardsPanel::ShowTween() {
    SetMainGroupAlpha(true, false);
    _mainGroup->Object()->SetLocalScale({0.4f, 0.4f, 1});
    Tweens::Scale(_mainGroup->Object(), 1, kShowSeconds)
        .SetEase(Ease::OutBack)
        .SetName("uipanel_rewardpanel_show")
        .UseRealTime();
    return kShowSeconds;
}

Routine RewardsPanel::HideTween() {
    // Closing within the first 0.4 seconds would leave the growing tween running, and the two
    // would fight over the scale.
    Tweens::KillOn(_mainGroup->Object());
    Tweens::Scale(_mainGroup->Object(), 0.3f, kHideSeconds)
        .SetEase(Ease::InBack)
        .SetName("uipanel_rewardpanel_hide")
        .UseRealTime();
    // The wait equals the tween's length; turning the group transparent sooner would cut the
    // shrinking short.
    co_await WaitRealSeconds(kHideSeconds);
    SetMainGroupAlpha(false, false);
}

Task<> RewardsPanel::PlayParticle() {
    co_await WaitSeconds(0.5f);
    // The panel may have been destroyed during the wait, and its effects must not be touched then.
    if (IsDestroyed())
        co_return;
    for (const auto& effect : particles) {
        effect->Object()->SetActive(true);
        effect->Play();
    }
}

void RewardsPanel::OnShowBegin() {
    const Wording& title = panelData->title;
    hud::Write(label_Uptitle, title.IsEmpty() ? Wording::Term("SceneUI/Congrats_forRewards") : title);
    if (panelData->isShopPack)
        SetPanel_ForGemsPack();
    else
        SetPanel_ForCommon();
}

void RewardsPanel::SetPanel_ForGemsPack() {
    std::vector<GiftReward> gifts = panelData->giftRewards;
    // With 100 gems and no gifts, a middle tip keeps this layout; without the tip the gems become
    // a single cell in a plain row.
    if (panelData->numOfGems <= 0 || (gifts.empty() && panelData->middleTip.IsEmpty()))
        return SetPanel_ForCommon();

    ShopPackRewardContainer->SetActive(true);
    rewardItem_Big->SetRewardItem(GemCell());
    // The middle tip stands in for the row of extras: one of the two is visible, never both.
    label_MiddleTip->Object()->SetActive(gifts.empty());
    hud::Write(label_MiddleTip, panelData->middleTip);
    hud::Write(label_BonusTitle, panelData->bounsTitle);
    hud::Write(label_BottomTip, panelData->bottomTip);
    uiGrid1->SetActive(!gifts.empty());
    uiGrid1->SetLocalPosition({0, -kRowOffset, 0});
    FillRow(grid1_Items, gifts);
    uiGrid2->SetActive(false);
}

void RewardsPanel::SetPanel_ForCommon() {
    std::vector<GiftReward> cells = panelData->giftRewards;
    // The gem cell goes first, and only if there is room in two rows of five. Nine gifts and the
    // gems make ten cells; ten gifts already fill both rows, so no gem cell is added.
    if (panelData->numOfGems >= 1 && cells.size() < 2 * kCellsInRow)
        cells.insert(cells.begin(), GemCell());
    const bool isSplit = panelData->SplitNum >= 1;
    const bool hasTwoRows = isSplit || cells.size() > kCellsInRow;

    ShopPackRewardContainer->SetActive(false);
    uiGrid1->SetActive(!cells.empty());
    uiGrid2->SetActive(hasTwoRows);
    if (!cells.empty())
        ShowSplitTips();
    // The order of these two calls matters, as the first takes its cells out of the list. Seven
    // cells without a split give five above and two below; with a split of 3 they give three above
    // and four below. The gem cell counts towards the split.
    FillRow(grid1_Items, cells, isSplit ? panelData->SplitNum : kCellsInRow);
    FillRow(grid2_Items, cells);

    const float offset = hasTwoRows ? kRowOffset : 0;
    // A split sets the rows 310 apart instead of 260. A single row sits in the middle.
    uiGrid1->SetLocalPosition({0, isSplit ? 87 : offset, 0});
    uiGrid2->SetLocalPosition({0, isSplit ? -223 : -offset, 0});
}

void RewardsPanel::ShowSplitTips() const {
    const int split = panelData->SplitNum;
    if (split >= 1) {
        ShowTip(leftTipLabel, "Script/Event/GotoGarden");
        ShowTip(rightTipLabel, "Script/Event/GotoEventLevel");
    } else if (split == -1 || split == -2) {
        ShowTip(leftTipLabel, split == -1 ? "Script/Event/GotoGarden" : "Script/Event/GotoEventLevel");
        // With one tip, the left label keeps its horizontal place and only its height is set.
        leftTipLabel->Object()->SetLocalPosition({leftTipLabel->Object()->LocalPosition().x, 160, 0});
    }
}

GiftReward RewardsPanel::GemCell() const {
    return {UIGlobal::GetGiftRewardShowPrefabName("gems"), panelData->numOfGems};
}

// Fills as many cells as the row, the list and the limit all allow, and turns off the rest so that
// they show no stale reward. What was shown is erased from the caller's list: five cells, seven
// rewards and a limit of 2 leave two cells on, three off and five rewards for the next row.
void RewardsPanel::FillRow(const Row& row, std::vector<GiftReward>& rewards, size_t limit) {
    const size_t filled = std::min({row.size(), rewards.size(), limit});
    for (size_t i = 0; i < row.size(); ++i) {
        row[i]->Object()->SetActive(i < filled);
        if (i < filled)
            row[i]->SetRewardItem(rewards[i]);
    }
    rewards.erase(rewards.begin(), rewards.begin() + static_cast<std::ptrdiff_t>(filled));
}
