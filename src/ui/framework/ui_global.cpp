/*
 * Builds the rewards bubble, plays the pops of items and cards, and works out colours, titles,
 * positions and the power at home. Both pops end in PopLikeACard, so they share one length and one
 * scale curve. The coroutines that start them stop older tweens first and look at their root again
 * after waiting, since it may have gone by then. The only state kept between calls is the cached
 * power.
 */
#include "ui/framework/ui_global.h"

#include "data/definitions/match_object_definition.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "engine/canvas/canvas_group.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/scenes/global_asset.h"
#include "garden/objects/drawn_object.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/rewards/reward_cells.h"

using engine::Ease, engine::Tweens;

namespace {

constexpr float kPopSeconds = 0.35f;

// The progress runs linearly because the asset's curve does the shaping; another ease would bend
// that curve a second time. Without the asset the scale is simply 1.
void PopLikeACard(const Ref<SceneObject>& root) {
    Tweens::Value(root, 0, 1, kPopSeconds, [root](float progress) {
        const Ref<GlobalAsset> assets = GlobalAsset::Instance();
        root->SetLocalScale(Vector3(assets ? assets->cardScaleAnimCurve.Evaluate(progress) : 1));
    }).SetEase(Ease::Linear);
}

Color FromBytes(float red, float green, float blue) {
    return {red / 255, green / 255, blue / 255, 1};
}

} // namespace

// The bubble shows the rewards' icons from its first frame: their pictures are read first, for a frame or a few.
Task<Ref<UGUI_UI_ShowRewardInfo>> UIGlobal::ShowRewardsBubble(Ref<SceneObject> targetTransform,
                                                              std::vector<RewardPackItem> rewardPackItems) {
    std::vector<std::string> icons;
    // A reward without a definition is left out of the wait, but still goes to SetReward below.
    for (const RewardPackItem& item : rewardPackItems) {
        if (const Shared<MatchObjectDefinition> definition =
                MatchObjectDefinition::GetDefinition(item.ShowPrefabName()))
            icons.push_back(definition->PrefabName);
    }
    // All reads are asked for before the one wait, so the pictures load side by side rather than
    // one after the other.
    for (const std::string& icon : icons)
        pictures_ahead::ReadNamedBy(icon);
    co_await pictures_ahead::WaitUntilReadNamedBy(std::move(icons));
    const auto object = co_await UIPoolManager::Instance()->Spawn("UGUI_UI_ShowRewardInfo", targetTransform);
    if (!object)
        co_return nullptr;
    const auto bubble = object->GetComponent<UGUI_UI_ShowRewardInfo>();
    object->SetActive(false); // so that it pops open anew
    // Filled while inactive, so that the bubble never shows without its rewards.
    bubble->SetReward(rewardPackItems);
    object->SetActive(true);
    co_return bubble;
}

Task<> UIGlobal::DoShowItemTween(Ref<SceneObject> tweenRoot, Ref<engine::CanvasGroup> canvasGroup) {
    if (!tweenRoot || !canvasGroup)
        co_return;
    // Older tweens must stop before the start values are set, or they would write over them.
    Tweens::KillOn(canvasGroup);
    Tweens::KillOn(tweenRoot);
    canvasGroup->alpha = 0;
    tweenRoot->SetLocalScale(Vector3(0.5f));
    // The item spends this frame invisible and at half size. From then on the curve sets the
    // scale, while the fade takes equally long.
    co_await WaitFrame();
    if (!tweenRoot)
        co_return;
    Tweens::Fade(canvasGroup, 1, kPopSeconds).SetEase(Ease::OutQuad);
    PopLikeACard(tweenRoot);
}

Task<> UIGlobal::DoCardTweenScale(Ref<SceneObject> tweenRoot, float delay, engine::CancellationToken token) {
    // A negative delay counts as none. The root is looked at only after the wait, and its running
    // tweens are stopped only then, so they go on during the delay.
    co_await WaitSeconds(std::max(delay, 0.0f), token);
    if (!tweenRoot)
        co_return;
    Tweens::KillOn(tweenRoot);
    tweenRoot->SetLocalScale(Vector3(1));
    PopLikeACard(tweenRoot);
}

Color UIGlobal::GetUIBtnLabelEffectColor(UIBtnType btnType) {
    // The three sizes of a colour share one outline; every other type gets dark grey.
    switch (btnType) {
        using enum UIBtnType;
    case Green:
    case Green_Big:
    case Green_Small: return FromBytes(10, 99, 5);
    case Blue:
    case Blue_Big:
    case Blue_Small: return FromBytes(28, 48, 105);
    case Red:
    case Red_Big:
    case Red_Small: return FromBytes(255, 0, 24);
    case Gold:
    case Gold_Big:
    case Gold_Small: return FromBytes(255, 155, 0);
    default: return FromBytes(70, 70, 70);
    }
}

std::string UIGlobal::GetLocalTitle(const PremiumCurrencyPackDefinition& def) {
    // Only the first tag counts: "monthcard" in second place still gives the pack title.
    const std::string tag = def.Tags.empty() ? "" : def.Tags.front();
    if (tag == "exchage")
        return ScriptLocalization::Get("SceneUI/PremiumShop/DailyCardTitle");
    if (tag == "monthcard")
        return ScriptLocalization::Get("SceneUI/PremiumShop/MonthlyCardTitle");
    return ScriptLocalization::Get("SceneUI/PremiumShop/PackCardTitle");
}

// The margin is strict: with the panel at y 1, an object at 1.25 is not above it, one at 1.5 is.
bool UIGlobal::JustifyUI_InUp(const Ref<engine::RectTransform>& panel, const Ref<SceneObject>& uitran) {
    return uitran->Position().y > panel->Object()->Position().y + 0.25f;
}

int UIGlobal::GetHomeElvesPower() {
    // At home the live total is returned and also remembered for the time away.
    if (Game::InAHomeArea())
        return cachedHomeElvesPower = DrawnObject::TotalDragonPower;
    // A remembered 0 counts as not known, so the saved stats are asked next. What they give is not
    // remembered, so they are loaded again at each such call. Without stats the live total has to
    // do.
    if (cachedHomeElvesPower >= 1)
        return cachedHomeElvesPower;
    const Shared<SaveData_HomeStats> stats = QzSaveLoad::LoadHomeStats(Level::LevelHomeID);
    return stats ? stats->m_dragonPower : DrawnObject::TotalDragonPower;
}
