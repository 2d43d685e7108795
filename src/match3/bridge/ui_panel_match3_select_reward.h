#pragma once

#include "engine/canvas/ui.h"
#include "match3/model/types.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/rewards/reward_pack_item.h"

#include <functional>

class Component_CurrencyBar;
class Component_Overlay_DrawnObjectIcon;
class Match3AutoChangeSpriteByDifficulty;
struct Match3Reward;
class Match3_SelectRewardSlot;

// The kinds of card in the reward choice, as stored.
enum class Match3SelectRewardType { CostAD = 1, CostGems = 2, Free = 3, ForceChoose = 4, ChestRoomFull = 5 };

// The last step of a won match-3 level and its only way out: one card for each reward that the level offers, free ones
// already chosen and rare ones bought with gems. "Continue" grants what is chosen, gives back the life that the level
// took and goes home.
class UIPanel_Match3_SelectReward : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_Match3_SelectReward";
    static constexpr auto kSlotName = "Match3_SelectRewardSlot";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    // Makes the panel and a card, and reads their pictures, ahead of a showing that is coming.
    static Task<> Prepare();
    // Builds the cards of the won level, which is the one before the current.
    Task<> RefreshRewards();

    // What the cards call as they are chosen and un-chosen.
    void SelectReward(const RewardPackItem& item);
    void RemoveReward(const RewardPackItem& item);
    void SelectDifficultyReward(match3::PropsType kind);
    void RemoveDifficultyReward(match3::PropsType kind);
    // Gems that a card has taken or given back; only what is still spent at "Continue" counts as spending.
    void NoteGems(int gems) { m_gemsSpent += gems; }

    int selectedRewardCount() const { return static_cast<int>(selectedRewards.size() + selectedMatch3Rewards.size()); }
    int totalRewardCount = 0;
    std::vector<RewardPackItem> selectedRewards; // with a chest already in the chest room
    std::vector<match3::PropsType> selectedMatch3Rewards;
    std::vector<RewardPackItem> selectedRewardsWithoutChestRoom; // what "Continue" still has to grant

private:
    void Continue();
    void SlideTop(float fromY, float toY, bool overshoot);
    void RefreshTip();
    void OfferEventRewards();
    Task<> OfferTimedChest();
    Task<> OfferList(std::vector<std::pair<RewardPackItem, int>> weighted, int count, Match3SelectRewardType kind,
                     std::vector<int> prices);
    Task<Ref<Match3_SelectRewardSlot>> NewCard();
    Task<> AddItemCard(RewardPackItem item, int gems, Match3SelectRewardType kind);

    Ref<SceneObject> topTweenRoot;
    Ref<engine::Text> titleText;
    Ref<engine::Text> tipText;
    Ref<engine::Button> continueBtn;
    Ref<engine::Text> continueBtnText;
    Ref<SceneObject> grid;
    Ref<Component_CurrencyBar> bar;

    Shared<Match3Reward> rewards;
    std::vector<Ref<Match3_SelectRewardSlot>> m_cards;
    int m_gemsSpent = 0;
    bool m_continued = false;
};

// One card of the reward choice: a reward item or a booster, free, bought with gems or chosen for good.
class Match3_SelectRewardSlot : public Component {
public:
    using ItemAction = std::function<void(const RewardPackItem&)>;
    using BoosterAction = std::function<void(match3::PropsType)>;
    using ItemExtraAction = std::function<Ref<SceneObject>(const RewardPackItem&)>;
    using BoosterExtraAction = std::function<Ref<SceneObject>(match3::PropsType)>;

    void Describe(Fields& fields) override;

    void Init(RewardPackItem reward, int gems, Match3SelectRewardType rewardType, ItemAction selectAction,
              ItemAction removeAction, ItemExtraAction selectExtraAction, bool isDifficultyExtra);
    void Init(match3::PropsType reward, int gems, Match3SelectRewardType rewardType, BoosterAction selectAction,
              BoosterAction removeAction, BoosterExtraAction selectExtraAction, bool isDifficultyExtra);
    void RefreshCard();
    void PlayShowTween();
    // Reads the faces that a card may take ahead, for a showing that is coming.
    void ReadFacesAhead() const;
    // Once the player has pressed "Continue", taps change nothing.
    void Lock() { m_locked = true; }

    // The gems that a choice takes or gives back are told to this panel.
    Ref<UIPanel_Match3_SelectReward> panel;

    bool isSelected = false;
    bool isWatchedAD = false;
    RewardPackItem normalADReward;
    RewardPackItem specialADReward;
    bool isExtra = false;

    static inline int tempIndex = 0; // the next place in the appear sequence
    int currentIndex = 0;

    Match3SelectRewardType RewardType() const { return _rewardType; }
    const RewardPackItem& Reward() const { return _reward; }
    match3::PropsType ExtraReward() const { return _extraReward; }
    int Gems() const { return _gems; }

private:
    // Forgets the reward and the actions of the last `Init`, and takes the card's next place in the appear sequence.
    void Reset(int gems, Match3SelectRewardType rewardType, bool isDifficultyExtra);
    void OnTap();
    void Unchoose();
    void Choose();
    void ShowChosen();
    void ShowStrip(const Ref<SceneObject>& strip);
    void ShowDefinition(const std::string& name);
    Routine ShowTween(float delay);

    Ref<engine::CanvasGroup> cardCanvasGroup;
    Ref<SceneObject> anim_Card;
    Ref<engine::Button> cardBtn;
    Ref<SceneObject> bottomGemsRoot;
    Ref<engine::Text> txt_gems;
    Ref<SceneObject> bottomADRoot;
    Ref<engine::Text> txt_ad;
    Ref<SceneObject> bottomNormalRoot;
    Ref<engine::Text> txt_Normal;
    Ref<SceneObject> bottomChooseRoot;
    Ref<engine::Text> txt_Choose;
    Ref<SceneObject> chooseBgEffect;
    Ref<engine::Text> nameText;
    Ref<engine::Text> levelText;
    Ref<engine::Text> bottomText;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> numText;
    Ref<SceneObject> adIcon;
    Ref<engine::Image> bgImage;
    Shared<engine::Picture> rareSprite;
    Shared<engine::Picture> freeSprite;
    Shared<engine::Picture> basicSprite;
    Shared<engine::Picture> selectSprite;
    Ref<Match3AutoChangeSpriteByDifficulty> autoChangeSpriteByDifficulty;
    Ref<SceneObject> extraRewardRoot;
    std::vector<Ref<SceneObject>> extraRewardIcons; // HoriAndVert, BigBomb, ColorBomb

    RewardPackItem _reward;
    match3::PropsType _extraReward = match3::PropsType::None;
    int _gems = 0;
    Match3SelectRewardType _rewardType = Match3SelectRewardType::Free;
    ItemAction _selectAction;
    ItemAction _removeAction;
    ItemExtraAction _selectExtraAction;
    BoosterAction _selectDifficultyAction;
    BoosterAction _removeDifficultyAction;
    BoosterExtraAction _selectDifficultyExtraAction;
    bool _isDifficultyExtra = false;
    bool m_locked = false;
    RoutineHandle m_showing;
};
