#pragma once

#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;
class ItemScaleTween;
struct PointsReward;

// One tier of an event's reward track: its free reward above its gold-pass reward, each with a lock until it can be
// had, a glow and a pulse while it waits to be taken, and a check once it was.
class UI_Activity_Item : public Component {
public:
    using Claim = std::function<void()>;

    void Describe(Fields& fields) override;

    // Completes once both pictures are made. `eventChain` gives the event's background to rewards of that chain, and
    // so does `showSpecialBgList` to the rewards it names.
    Task<> SetItemInfo(std::string upPrefabName, int upCount, std::string downPrefabName, int downCount, bool isFinish,
                       bool isBuyPass, bool isUpCollected, bool isDownCollected, Claim upCB, Claim downCB,
                       std::string eventChain = {}, std::optional<std::vector<std::string>> showSpecialBgList = {});

    void ClickUpItemBtn();
    void ClickDownItemBtn();

private:
    struct Backgrounds {
        Ref<SceneObject> normal, gems, eventElf;
    };
    static void ShowBackground(const Backgrounds& backgrounds, const std::string& prefabName,
                               const std::string& eventChain,
                               const std::optional<std::vector<std::string>>& showSpecialBgList);
    static std::string CountText(const std::string& name, int count);

    Ref<Component_Overlay_DrawnObjectIcon> upIconContaienr;
    Ref<engine::Text> uPCountLabel;
    Ref<SceneObject> upLockIcon, upCheckIconGO;
    Ref<ItemBreathTween> upItemBreathTween;
    Ref<SceneObject> upItemEffect;
    Backgrounds up;
    Ref<Component_Overlay_DrawnObjectIcon> downIconContainer;
    Ref<engine::Text> downCountLabel;
    Ref<SceneObject> downLockIcon, downCheckIcon;
    Ref<ItemBreathTween> downItemBreathTween;
    Ref<SceneObject> downItemEffect;
    Ref<ItemScaleTween> downItemScaleTween;
    Backgrounds down;
    Claim upCB, downCB;
};

// A track's cards over its tiers, as the track panels of the points events and of the weekend lay them out.
struct TrackCards {
    std::vector<Ref<UI_Activity_Item>> cards; // those beyond the tiers hide
    std::vector<PointsReward> tiers;
    int tier = 0; // the tier that the points are in: the tiers below it are reached
    bool goldPass = false;
    std::vector<bool> freeClaims, passClaims;
    std::function<void(bool isFree, int index)> claim; // a card's tap
    std::string chain;
    std::optional<std::vector<std::string>> specialBackgrounds;
    std::function<bool()> goOn; // when given, the cards stop filling once it says no, as for a panel that is gone
};
Task<> FillTrackCards(TrackCards track);

// Over a track's bar: the points inside the tier of its size, or, once every tier is done, the words that say so.
std::string TrackProgressText(int tier, int tiers, int done, int needed);

// The free rewards of the last tiers in `icons`, the last tier's first.
Task<> ShowLastTiersFreeRewards(std::vector<Ref<Component_Overlay_DrawnObjectIcon>> icons,
                                std::vector<PointsReward> tiers);

// The parts of a track's panel, as its template names them: the title, the time left, the points inside the tier, the
// marks of the tiers reached, a bar over the tiers, the cards, the final prize, and the gold pass for sale.
struct RewardTrackParts {
    Ref<engine::Text> t_title, t_CountDown, t_missionProgress, t_buy, t_bottomTip;
    Ref<engine::Button> btn_Close, btn_buy, btn_BottomTip, tutorPanel;
    std::vector<Ref<SceneObject>> taskItemCircleGOs;
    std::vector<Ref<UI_Activity_Item>> ui_FindTreasure_Items;
    Ref<engine::Slider> itemsSlider;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> gO_check;

    void Describe(Fields& fields);
};

// What the middle of a track's panel shows. Without `progress`, the points not being known, it stops at the bar.
struct TrackMiddle {
    std::string finalReward;
    bool goldPass = false;
    int passPayID = 0; // whose price the buy button shows until the pass is bought
    float slider = 0;
    struct Progress {
        int tier = 0, done = 0, needed = 0;
    };
    std::optional<Progress> progress;
    int tierCount = 0; // past the last tier, the progress says that all are done
    TrackCards cards;  // its `cards`, `tier` and `goldPass` are those of the parts and the progress
};
Task<> ShowTrackMiddle(RewardTrackParts parts, TrackMiddle middle);
// Of those, the words alone: the guide below the track, the gold pass's button and the progress. A panel writes them
// again when the language changes.
void WriteTrackWords(const RewardTrackParts& parts, const TrackMiddle& middle);
