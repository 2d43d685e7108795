/*
 * Runs three panels of a match-3 level: extra moves for an advert, a notice that the moves have
 * run out, and an advert with possible rewards. Each one wires its buttons and fills its texts in
 * OnInitUI, after the base class has done its own set-up. The two advert offers share their common
 * texts through AdvertOfferTexts. Adverts end in callbacks that may come much later, so the level
 * is looked up again there and may be gone. Where the extra-move offer is concerned, the reward is
 * granted on watching and the level resumes after the advert has closed.
 */
#include "match3/bridge/ui_panel_match3_ad_offers.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/ads/ad_manager.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/engine/game_manager.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/top_bar_moves_panel.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/model/target_model.h"
#include "platform/assets/asset_fetch_system.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using match3::LevelBottomBar, match3::LevelController, match3::PropsType;

REGISTER_COMPONENT(UIPanel_Match3_ExtraMove);
REGISTER_COMPONENT(UIPanel_Match3_ADAddMove);
REGISTER_COMPONENT(UIPanel_Match3_ADReward);

namespace {

// A format term's words with `value` in place of "{0}", worded anew when another language is chosen.
void WriteTermWith(const Ref<engine::Text>& label, std::string term, std::string value) {
    hud::Write(label, Wording::Format(std::move(term), std::move(value)));
}

// Home to the garden from the match-3 scene, behind the cover; `manualClose` keeps it up until the next scene lifts it.
void LeaveForHome(const Ref<UIPanelBase>& panel, bool manualClose) {
    // The scene change captures nothing from the panel, so it does not depend on the panel that is
    // hidden right after it is requested. The match-3 scene is left before the home level is
    // loaded.
    UIPanel_SceneChange::EnterScene(
        [] {
            const Ref<match3::GameManager> manager = match3::GameManager::GetInstance();
            manager->GotoLevelSelectDirect();
            manager->QuitScene();
            if (const Ref<Game> game = Game::Instance())
                game->LoadLevel("Level_Home");
        },
        manualClose);
    UISystem::Instance().HideUI(Ref<UIBase>(panel));
}

// Removes the handlers that the background has by now, so that they no longer act on a tap beside
// the panel. It has to run after the base class's OnInitUI, or handlers added there would remain.
void ClearBackground(const Ref<engine::Button>& mask) {
    if (mask)
        mask->Clicked.Clear();
}

} // namespace

// --- The texts of the two offers ---

void AdvertOfferTexts::Describe(Fields& fields) {
    fields.Add("titleText", titleText);
    fields.Add("tipText", tipText);
    fields.Add("topText_left", topText_left);
    fields.Add("topText_right", topText_right);
    fields.Add("cardTipText_right", cardTipText_right);
    fields.Add("cardText_right", cardText_right);
    fields.Add("tipText_right1", tipText_right1);
    fields.Add("tipText_right2", tipText_right2);
    fields.Add("btnText", btnText);
}

void AdvertOfferTexts::Fill() const {
    hud::WriteTerm(titleText, "Script/Match3Game/Level/OtherTimeTitle");
    hud::WriteTerm(tipText, "Script/Match3Game/Level/OtherTimeTip7");
    hud::WriteTerm(topText_left, "Script/Match3Game/Level/OtherTimeTip1");
    hud::WriteTerm(topText_right, "Script/Match3Game/Level/OtherTimeTip2");
    hud::WriteTerm(cardTipText_right, "Script/Match3Game/Level/OtherTimeTip5");
    hud::WriteTerm(cardText_right, "Obj/Name/ScorePuzzle_Booster_Bomb");
    hud::WriteTerm(tipText_right1, "Script/Match3Game/Level/OtherTimeTip4");
    // The figure is fixed text and is not derived from kBrushChanceIn99, so a change to one calls
    // for a change to the other.
    WriteTermWith(tipText_right2, "Script/Match3Game/Level/OtherTimeTip6", "10%");
    hud::WriteTerm(btnText, "UI/Btn/Free");
}

// --- Six moves for an advert ---

void UIPanel_Match3_ExtraMove::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    // The shared texts are registered in the same set of fields as the panel's own, so the names
    // added below must differ from theirs.
    texts.Describe(fields);
    fields.Add("cardText_left1", cardText_left1);
    fields.Add("cardText_left2", cardText_left2);
    fields.Add("cardText_left3", cardText_left3);
    fields.Add("icon_left1", icon_left1);
    fields.Add("icon_left2", icon_left2);
    fields.Add("icon_left3", icon_left3);
    fields.Add("closeBtn", closeBtn);
    fields.Add("clickBtn", clickBtn);
}

void UIPanel_Match3_ExtraMove::OnInitUI() {
    UIPanelBase::OnInitUI();
    ClearBackground(_maskCloseBtn);
    // Both buttons are used without a check, so the panel's layout has to supply them.
    closeBtn->Clicked.Subscribe(this, [this] { LeaveForHome(Ref(this), true); });
    clickBtn->Clicked.Subscribe(this, &UIPanel_Match3_ExtraMove::Click);

    texts.Fill();
    // The three cards together make up the reward: 1 + 2 + 3 = 6, the value of kMoves. Changing
    // that constant means changing these as well.
    WriteTermWith(cardText_left1, "Script/Match3Game/Level/OtherTimeTip3", "+1");
    WriteTermWith(cardText_left2, "Script/Match3Game/Level/OtherTimeTip3", "+2");
    WriteTermWith(cardText_left3, "Script/Match3Game/Level/OtherTimeTip3", "+3");
    // The layout's own picture of moves stays where the game has no object of that name.
    if (MatchObjectDefinition::ContainsKey("moveChance")) {
        for (const auto& icon : {icon_left1, icon_left2, icon_left3})
            DrawnObject::CreateIcon_ForUI("moveChance", icon, false, true);
    }
}

void UIPanel_Match3_ExtraMove::Click() {
    // A tap that arrives while the panel is already on its way out starts no advert, nor does one
    // when no advert can be shown.
    if (IsHiding || !AdManager::Instance().CanShowAD_Normal())
        return;
    AdManager::Instance().PlayAd(ADTag::ADMatch3, Guard(this, [this] { OnWatched(); }));
}

// The moves, and the brush that may come with them, are given as soon as the advert has been watched; the new count
// shows, and play resumes, once it has been closed.
void UIPanel_Match3_ExtraMove::OnWatched() {
    // The level may have ended while the advert ran; then neither moves nor a brush are given.
    const Ref<LevelController> controller = LevelController::Current();
    if (!controller)
        return;
    controller->AddMoves(kMoves);
    // The draw runs from 1 to 99 and wins on 1 to 10: 10 chances in 99, or about 10.1%, which the
    // offer's text gives as 10%.
    const bool brush = Globals::RandomInt(1, 99) <= kBrushChanceIn99;
    if (brush)
        Match3ItemManager::Instance().AddItem(PropsType::Brush, 1);
    // The result of the draw is carried along by value, so that ShowWatched knows whether the
    // booster bar needs refreshing.
    AdManager::Instance().AfterAdvertClosed(Guard(this, [this, brush] { ShowWatched(brush); }));
}

void UIPanel_Match3_ExtraMove::ShowWatched(bool brush) {
    const Ref<LevelController> controller = LevelController::Current();
    // Looked up afresh, since the level can also go between the reward and the closing of the
    // advert.
    if (!controller)
        return;
    // The counter is set from the level's own count instead of being raised by kMoves, so it
    // agrees with the model whatever it showed before.
    controller->topBar->movesPanel->SetMoves(controller->Level->Moves());
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    controller->LevelDoStart();
    // The bar is set up again only if a brush was won; otherwise this offer has changed no
    // booster.
    if (const Ref<LevelBottomBar> bar = LevelBottomBar::Current(); brush && bar)
        bar->Init();
}

// --- The out-of-moves notice ---

void UIPanel_Match3_ADAddMove::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("tipText_1", tipText_1);
    fields.Add("tipText_2", tipText_2);
    fields.Add("closeBtn", closeBtn);
    fields.Add("clickBtn", clickBtn);
    fields.Add("btnText", btnText);
    fields.Add("lessImages", lessImages);
    fields.Add("lessTexts", lessTexts);
}

void UIPanel_Match3_ADAddMove::OnInitUI() {
    UIPanelBase::OnInitUI();
    ClearBackground(_maskCloseBtn);
    closeBtn->Clicked.Subscribe(this, [this] { LeaveForHome(Ref(this), false); });
    clickBtn->Clicked.Subscribe(this, &UIPanel_Match3_ADAddMove::Click);

    if (const Ref<LevelController> controller = LevelController::Current()) {
        const auto& targets = controller->Level->targets;
        // Goals and slots are paired by index and the shortest list sets the limit: with five
        // goals and four slots, the fifth goal is not shown.
        for (size_t i = 0; i < targets.size() && i < lessImages.size() && i < lessTexts.size(); ++i) {
            const Shared<match3::TargetModel>& target = targets[i];
            const Ref<SceneObject> slot = lessImages[i]->Object()->Parent();
            slot->SetActive(true);
            // The picture arrives later, so the index is captured by value. If none arrives, the
            // layout's own picture stays. The handle is kept because OnDestroyed has to release
            // it.
            spriteHandles.push_back(AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(
                "Eliminate/Sprites/" + target->Resource(), Guard(this, [this, i](Shared<engine::Picture> picture) {
                    if (picture)
                        lessImages[i]->picture = picture;
                })));
            // With 12 required and 9 eliminated, 3 are left. At 12 of 12 the result is 0 and the
            // slot is hidden again, as it is when more than the required number were eliminated,
            // so the notice lists just the open goals.
            const int left = target->NumReq - target->NumElim;
            lessTexts[i]->SetText(std::to_string(left));
            if (left < 1)
                slot->SetActive(false);
        }
    }
    hud::WriteTerm(titleText, "Script/Match3Game/Level/NoTimeTitle");
    hud::WriteTerm(tipText_1, "Script/Match3Game/Level/NoTimeTip1");
    hud::WriteTerm(tipText_2, "Script/Match3Game/Level/OtherTimeTip7");
    hud::WriteTerm(btnText, "UI/Btn/Free");
}

void UIPanel_Match3_ADAddMove::OnDestroyed() {
    // Each handle taken in OnInitUI is given back here, and clearing the list keeps it from being
    // released a second time.
    for (const engine::AssetHandle& handle : spriteHandles)
        handle.Release();
    spriteHandles.clear();
}

// --- The advert with its possible rewards ---

void UIPanel_Match3_ADReward::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    texts.Describe(fields);
    fields.Add("cardText_lefts", cardText_lefts);
    fields.Add("icon_lefts", icon_lefts);
    fields.Add("icon_right", icon_right);
    fields.Add("closeBtn", closeBtn);
    fields.Add("clickBtn", clickBtn);
    fields.Add("endTitleText", endTitleText);
    fields.Add("endBtn", endBtn);
    fields.Add("endBtnText", endBtnText);
    fields.Add("endTipText", endTipText);
}

void UIPanel_Match3_ADReward::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Opened without data of this type, the panel keeps its defaults: no rewards on the cards and
    // no actions to run.
    if (const auto data = DataAs<UIPanelData_Match3_ADReward>()) {
        action = data->action;
        reward_chance = data->reward_chance;
        reward_sp = data->reward_sp;
        animationAction = data->animationAction;
    }
    ClearBackground(_maskCloseBtn);
    closeBtn->Clicked.Subscribe(this, &UIPanel_Match3_ADReward::HideSelf);
    endBtn->Clicked.Subscribe(this, &UIPanel_Match3_ADReward::HideSelf);
    clickBtn->Clicked.Subscribe(this, [this] {
        // The reward is left to `action`, which receives the panel itself. The panel is not hidden
        // here; the close and end buttons do that.
        AdManager::Instance().PlayAd(ADTag::Match3ADReward, Guard(this, [this] { RunIfSet(action, Ref(this)); }));
    });

    texts.Fill();
    hud::WriteTerm(endTitleText, "Tut/Header/Tome_Rewards_1");
    hud::WriteTerm(endBtnText, "Script/Button_Continue");
    hud::WriteTerm(endTipText, "Script/Match3Game/Level/OtherTimeTip7");
    // Without a special reward the name is empty, and the right card keeps the icon of the layout.
    if (!reward_sp.Name.empty())
        DrawnObject::CreateIcon_ForUI(reward_sp.Name, icon_right, false, true);
    ShowLeftCards();
}

void UIPanel_Match3_ADReward::ShowLeftCards() {
    // Works on a copy, so that the full list of possible rewards is not thinned out.
    std::vector<RewardPackItem> shown = reward_chance;
    // Drops random entries until six remain, and the rest keep their order. Of eight rewards, one
    // is removed at an index from 0 to 7, then one from 0 to 6. Six or fewer are all kept.
    while (shown.size() > kMostLeftCards)
        shown.erase(shown.begin() + Globals::RandomInt(0, static_cast<int>(shown.size()) - 1));
    for (size_t i = 0; i < shown.size() && i < icon_lefts.size() && i < cardText_lefts.size(); ++i) {
        // The card is the icon's parent object, so cards without a reward are left as the layout
        // has them.
        icon_lefts[i]->Object()->Parent()->SetActive(true);
        DrawnObject::CreateIcon_ForUI(shown[i].Name, icon_lefts[i], false, true);
        // A reward without a definition still gets its icon, but its label is not rewritten.
        if (const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(shown[i].Name))
            hud::WriteName(cardText_lefts[i], definition);
    }
}

void UIPanel_Match3_ADReward::OnDestroyed() {
    // Runs when the panel is destroyed, whether or not an advert was watched, so the callback
    // cannot take a reward for granted.
    RunIfSet(animationAction);
}
