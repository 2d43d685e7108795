/*
 * Sells boosters or extra moves for gems, laid out as a fan of one to three cards, and gives two
 * moves for an advert. The panel data's inFailShop flag splits everything: an ordinary purchase
 * goes into the stock and closes the panel, while one made after a failed level is played onto the
 * board by a timed routine. m_giving bars a second purchase, a close or an advert once something
 * is being given. The timed routines change the level first and show it later, and they look up
 * the current level again after waiting, because it may have ended by then.
 */
#include "match3/bridge/ui_panel_match3_item_shop.h"

#include "economy/ads/ad_manager.h"
#include "economy/currencies.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "events/points/activity_system_grape_harvest.h"
#include "game/game.h"
#include "match3/bridge/match3_enter.h"
#include "match3/bridge/match3_item_manager.h"
#include "match3/bridge/match3_panel_data.h"
#include "match3/level/hud/level_bottom_bar.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/hud/top_bar_moves_panel.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "platform/bridge/platform_sdk.h"
#include "services/save/qz_save_load.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

using engine::Ease, engine::Tweens, match3::LevelController, match3::LevelBottomBar, match3::PropsType;
using Panel = UIPanel_Match3_ItemShop;

REGISTER_COMPONENT(UIPanel_Match3_ItemShop);

namespace {

// The two waits add up to the growth time, 0.4 + 0.1 = 0.5 seconds, so a lifted copy is destroyed
// just as it reaches full size. Change one of the three and the others need to follow.
constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.5f;
constexpr float kBeforeResumeSeconds = 0.4f;
constexpr float kBeforeHideSeconds = 0.1f;

// Texts for the ordinary shop, looked up by the kind of the first item. AddMoves has no row, since
// the out-of-moves offer writes its own texts; a kind without a row leaves the title and info as
// they were.
struct ShopTerms {
    PropsType kind;
    const char* title;
    const char* info;
};
constexpr ShopTerms kShopTerms[] = {
    {PropsType::Spoon, "Script/Match3Game/Level/Hammer", "Script/Match3Game/Level/HammerTips"},
    {PropsType::ColorBomb, "Script/Match3Game/Level/ItemName4", "Script/Match3Game/Level/ItemTips3"},
    {PropsType::HoriAndVert, "Script/Match3Game/Level/ItemName2", "Script/Match3Game/Level/ItemTips2"},
    {PropsType::Brush, "Script/Match3Game/Level/Broom", "Script/Match3Game/Level/BroomTips"},
    {PropsType::Glove, "Script/Match3Game/Level/Glove", "Script/Match3Game/Level/GloveTips"},
    {PropsType::Bell, "Script/Match3Game/Level/Bell", "Script/Match3Game/Level/BellTips"},
    {PropsType::BigBomb, "Script/Match3Game/Level/ItemName3", "Script/Match3Game/Level/ItemTips4"},
};

void RefreshBoosterBar() {
    if (const Ref<LevelBottomBar> bar = LevelBottomBar::Current())
        bar->OnPropsChanged();
}

} // namespace

void Panel::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("infoText", infoText);
    fields.Add("btnText", btnText);
    fields.Add("btn", btn);
    fields.Add("closebtn", closebtn);
    fields.Add("itemsGOs", itemsGOs);
    fields.Add("itemNumTexts", itemNumTexts);
    fields.Add("bombImages", bombImages);
    fields.Add("horiAndVertImages", horiAndVertImages);
    fields.Add("ColorBombImages", ColorBombImages);
    fields.Add("add5MovesImages", add5MovesImages);
    fields.Add("SpoonImages", SpoonImages);
    fields.Add("brushImages", brushImages);
    fields.Add("gloveImages", gloveImages);
    fields.Add("bellImages", bellImages);
    fields.Add("oneCardsLocalPos", oneCardsLocalPos);
    fields.Add("oneCardsEular", oneCardsEular);
    fields.Add("twoCardsLocalPos", twoCardsLocalPos);
    fields.Add("twoCardsEular", twoCardsEular);
    fields.Add("threeCardsLocalPos", threeCardsLocalPos);
    fields.Add("threeCardsEular", threeCardsEular);
    fields.Add("adAddMovesBtn", adAddMovesBtn);
    fields.Add("adAddMovesText", adAddMovesText);
    fields.Add("ui_GrapeHarvest_FailTip", ui_GrapeHarvest_FailTip);
}

// Each button is cleared before it is subscribed, so it ends up with exactly one handler. For the
// mask this matters most: a tap beside the panel has to run through OnClose, with its streak
// warning and its lost level, and not through a plain hide.
void Panel::OnInitUI() {
    UIPanelBase::OnInitUI();
    _maskCloseBtn->Clicked.Clear();
    _maskCloseBtn->Clicked.Subscribe(this, &Panel::OnClose);
    closebtn->Clicked.Clear();
    closebtn->Clicked.Subscribe(this, &Panel::OnClose);
    btn->Clicked.Clear();
    btn->Clicked.Subscribe(this, &Panel::OnBuy);
    adAddMovesBtn->Clicked.Clear();
    adAddMovesBtn->Clicked.Subscribe(this, &Panel::OnAdvert);
}

// panelData has to be set before Refresh, which does nothing without it. The streak tip is hidden
// on each show so that the first close can bring it up again.
Routine Panel::OnShowUI() {
    panelData = DataAs<UIPanelData_Match3ItemShop>();
    Refresh();
    ui_GrapeHarvest_FailTip->SetActive(false);
    co_await UIPanelBase::OnShowUI();
}

bool Panel::InFailShop() const {
    return panelData && panelData->inFailShop;
}

void Panel::Refresh() {
    if (!panelData)
        return;
    const size_t cards = panelData->items.size();
    if (InFailShop()) {
        hud::WriteTerm(titleText, "Script/Match3Game/Level/NoTimeTitle");
        // The text follows the number of cards on offer: three give Tip1, two give Tip2 and any
        // other number Tip3.
        hud::WriteTerm(infoText, cards == 3   ? "Script/Match3Game/Level/NoTimeTip1"
                                 : cards == 2 ? "Script/Match3Game/Level/NoTimeTip2"
                                              : "Script/Match3Game/Level/NoTimeTip3");
    } else if (!panelData->items.empty()) {
        for (const ShopTerms& terms : kShopTerms) {
            if (terms.kind != panelData->items.front().first)
                continue;
            hud::WriteTerm(titleText, terms.title);
            hud::WriteTerm(infoText, terms.info);
        }
    }

    const Ref<LevelController> controller = LevelController::Current();
    // A gem purchase in the fail shop and the advert both raise buyItemFailShopCountInCurrent, so
    // either one ends the advert offer for the rest of the level.
    const bool advert = InFailShop() && controller && controller->buyItemFailShopCountInCurrent == 0 &&
                        Qelm::PlatformSdk::Instance().HasRewardAd();
    adAddMovesBtn->Object()->SetActive(advert);
    hud::WriteTerm(adAddMovesText, "Btn/ExtraSteps");
    btnText->SetText(std::to_string(panelData->gems));
    RefreshItems();
}

// Each list holds one picture per card slot, indexed as itemsGOs is. A kind without pictures gives
// null, which matches no list in RefreshItems, so the card then shows none.
const Panel::Objects* Panel::PicturesOf(PropsType kind) const {
    switch (kind) {
    case PropsType::BigBomb: return &bombImages;
    case PropsType::HoriAndVert: return &horiAndVertImages;
    case PropsType::ColorBomb: return &ColorBombImages;
    case PropsType::AddMoves: return &add5MovesImages;
    case PropsType::Spoon: return &SpoonImages;
    case PropsType::Brush: return &brushImages;
    case PropsType::Glove: return &gloveImages;
    case PropsType::Bell: return &bellImages;
    default: return nullptr;
    }
}

void Panel::RefreshItems() {
    const auto& items = panelData->items;
    // This array needs every list PicturesOf can return. A list left out would never be switched
    // off, and its picture from an earlier offer would stay on the card beside the new one.
    const Objects* all[] = {&bombImages,  &horiAndVertImages, &ColorBombImages, &add5MovesImages,
                            &SpoonImages, &brushImages,       &gloveImages,     &bellImages};
    for (size_t i = 0; i < itemsGOs.size(); ++i) {
        const bool shown = i < items.size();
        itemsGOs[i]->SetActive(shown);
        if (!shown)
            continue;
        const Objects* mine = PicturesOf(items[i].first);
        // Exactly the list that belongs to the kind is switched on at this slot and the others
        // off. The size check lets a list be shorter than the row of cards.
        for (const Objects* pictures : all) {
            if (i < pictures->size())
                pictures->at(i)->SetActive(pictures == mine);
        }
        itemNumTexts.at(i)->SetText(std::to_string(items[i].second));
    }

    // The fan of cards is written from the left; a right-to-left language lays it out from the right.
    const bool mirrored = MirrorForRightToLeft::IsMirroredAt(*Object());
    // Mirroring flips the sideways offset and the tilt together: a card at x = -120 turned by 15
    // degrees goes to x = 120 turned by -15. Flipping only one of them would break the fan's
    // shape.
    const auto place = [&](size_t slot, Vector3 position, Vector3 euler) {
        if (mirrored) {
            position.x = -position.x;
            euler.z = -euler.z;
        }
        itemsGOs.at(slot)->SetLocalPosition(position);
        itemsGOs.at(slot)->SetLocalRotation(engine::FromEuler(euler));
    };
    // Positions depend on how many cards are really shown, so four items on three card objects are
    // laid out as three. The last branch takes three or more, with an entry needed in both lists
    // for each card, and does nothing for zero.
    const size_t shown = std::min(items.size(), itemsGOs.size());
    if (shown == 1) {
        place(0, oneCardsLocalPos, oneCardsEular);
    } else if (shown == 2) {
        for (size_t i = 0; i < 2; ++i)
            place(i, twoCardsLocalPos.at(i), twoCardsEular.at(i));
    } else {
        for (size_t i = 0; i < shown; ++i)
            place(i, threeCardsLocalPos.at(i), threeCardsEular.at(i));
    }
}

// --- Buying, giving up and the advert ---

void Panel::OnBuy() {
    if (m_giving || IsHiding || !panelData)
        return; // the first purchase is still being carried out
    // The check comes before m_giving is set, so a player short of gems can still close the panel
    // or watch the advert afterwards.
    if (!Currencies::CanAfford(CurrencyID::Premium, panelData->gems))
        return Currencies::ShowNotEnoughPremiumCurrency();
    m_giving = true;
    if (InFailShop()) {
        // What the failed level is given lives in that level alone, but the gems paid for it are stored at once: a
        // kill before the next save gave them back.
        QzSaveLoad::SaveTogether([this] { Currencies::Charge(CurrencyID::Premium, panelData->gems, ""); });
        GiveFailShopRewards();
        return;
    }
    // The charge and the goods share one save. This relies on GiveRewards doing its work without
    // waiting; a co_await placed before AddItem there would let the save finish with the gems gone
    // and the boosters not yet in stock.
    QzSaveLoad::SaveTogether([this] {
        Currencies::Charge(CurrencyID::Premium, panelData->gems, "");
        GiveRewards();
    });
}

// With a win streak running in the harvest event, giving up takes two closes: the first only shows
// the tip, and the second finds it active and goes on. Outside the fail shop the panel simply
// hides.
void Panel::OnClose() {
    if (m_giving || IsHiding)
        return;
    if (InFailShop()) {
        const ActivitySystem_GrapeHarvest& harvest = ActivitySystem_GrapeHarvest::Instance();
        if (harvest.ActivityState_ == ActivityState::Playing && harvest.ContinueWinCount > 0 &&
            !ui_GrapeHarvest_FailTip->IsActive()) {
            ui_GrapeHarvest_FailTip->SetActive(true);
            return; // the streak at stake is shown first; the next close goes on
        }
    }
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    if (InFailShop()) {
        // Declining more moves loses the level: the player is told so, and the fail panel leads home.
        LevelController::RecordContinueWinFail();
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(LevelController::kFailPanel));
    }
}

void Panel::OnAdvert() {
    if (m_giving || IsHiding)
        return;
    // m_giving is taken in the reward callback and not at the tap, so when no reward comes, buying
    // and closing still work. The exchange also drops a second callback, which would otherwise add
    // two more moves. The moves are added straight away, and their animation waits until the
    // advert has closed.
    AdManager::Instance().PlayAd(ADTag::ADMatch3, Guard(this, [this] {
                                     if (std::exchange(m_giving, true))
                                         return;
                                     GiveExtraMoves(2);
                                     AdManager::Instance().AfterAdvertClosed(Guard(this, [this] { ShowExtraMoves(); }));
                                 }));
}

// Moves go to the running level and are dropped when there is none; other kinds go into the stock.
// Afterwards whichever screen shows the stock is refreshed: the booster bar inside a level, or the
// entry panel if it is open.
Task<> Panel::GiveRewards() {
    const Ref<LevelController> controller = LevelController::Current();
    for (const auto& [kind, count] : panelData->items) {
        if (kind == PropsType::AddMoves) {
            if (controller)
                controller->AddBoughtMoves(count);
        } else {
            Match3ItemManager::Instance().AddItem(kind, count);
        }
    }
    if (Game::InMatch3Area())
        RefreshBoosterBar();
    else if (const auto entry = UISystem::Instance().TryGetUI<Match3Enter>(Match3Enter::kName))
        entry->RefreshUIState();
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    co_return;
}

// The copy hangs on the top layer and not on the panel, so it stays visible while the panel slides
// away. It keeps the card's world position and rotation. The caller owns it and has to destroy it.
Ref<SceneObject> Panel::LiftCard(size_t slot) const {
    const Ref<SceneObject> card = itemsGOs.at(slot);
    const Ref<SceneObject> lifted = Instantiate(card, card->Position(), UISystem::Instance().ugui_mostTopTran());
    lifted->SetRotation(card->Rotation());
    lifted->SetAsFirstSibling();
    Tweens::Scale(lifted, kLiftScale, kLiftSeconds).SetEase(Ease::OutBack);
    return lifted;
}

// Expects the new moves to be in the level already, because it reads the total and flies to that:
// with 0 left and 5 added it shows 5. Play resumes only when the tween ends, and the level is
// looked up again there since it may have gone meanwhile.
void Panel::ShowMovesFrom(const Ref<SceneObject>& card) {
    const Ref<LevelController> controller = LevelController::Current();
    if (!controller)
        return;
    const int moves = controller->Level->Moves();
    controller->topBar->movesPanel->SetMovesWithTween(moves, card->Position(), [] {
        if (const Ref<LevelController> level = LevelController::Current())
            level->LevelDoStart();
    });
}

// Runs in three stages: grant the moves and lift the cards, resume the level after 0.4 seconds,
// then clean up after another 0.1. The reference into panelData is used only before the first
// wait; later stages work on local copies, so they also hold when the panel is destroyed in
// between.
Task<> Panel::GiveFailShopRewards() {
    const Ref<LevelController> controller = LevelController::Current();
    std::vector<Ref<SceneObject>> lifted;
    Ref<SceneObject> movesCard;
    std::vector<std::pair<PropsType, Vector3>> boosters;
    const auto& items = panelData->items;
    for (size_t i = 0; i < items.size() && i < itemsGOs.size(); ++i) {
        const auto [kind, count] = items[i];
        if (kind == PropsType::AddMoves) {
            if (!controller)
                continue;
            controller->AddBoughtMoves(count);
            controller->AddClockCountUp(count);
            // Kept apart from the booster cards because ShowMovesFrom flies the count from it. It
            // joins the list only for the clean-up.
            movesCard = LiftCard(i);
            continue;
        }
        const Ref<SceneObject> card = LiftCard(i);
        lifted.push_back(card);
        // Bought boosters land on the board as pieces; they never enter the stock.
        const Vector3 viewport = UISystem::Instance().UICamera()->WorldToViewportPoint(card->Position());
        // The card lives in the UI camera's space and the board in the main camera's. Viewport
        // coordinates link the two: a card at the middle of the screen is (0.5, 0.5) in both, so
        // the booster starts where the card is seen.
        const Vector3 board = engine::Camera::Main()->ViewportToWorldPoint(viewport);
        // One entry per unit, so a card with a count of 2 sends two pieces from the same spot.
        for (int unit = 0; unit < count; ++unit)
            boosters.emplace_back(kind, board);
    }
    // Started without being awaited, so the panel slides out during the wait below and not before
    // it.
    StartRoutine(HideTween_FullUI());
    co_await WaitSeconds(kBeforeResumeSeconds);

    if (const Ref<LevelController> level = LevelController::Current()) {
        RefreshBoosterBar();
        if (!boosters.empty()) {
            // The flag is raised only when there are boosters to fly, because only the callback at
            // the end of their flight lowers it. Raised for a purchase of moves alone, it would
            // stay on.
            level->IsShowTutor = true;
            level->FlyBoostersOntoBoard(std::move(boosters), [] {
                if (const Ref<LevelController> current = LevelController::Current())
                    current->IsShowTutor = false;
            });
        }
        if (movesCard)
            ShowMovesFrom(movesCard);
        ++level->buyItemFailShopCountInCurrent;
    }
    co_await WaitSeconds(kBeforeHideSeconds);
    // movesCard is null when no moves were sold, which the check in the loop allows for.
    lifted.push_back(movesCard);
    for (const Ref<SceneObject>& card : lifted) {
        if (card)
            Destroy(card);
    }
    if (!IsDestroyed())
        UISystem::Instance().HideUI(Ref<UIBase>(this));
}

// The advert's moves are the level's as soon as it has been watched; they are shown once it has been closed.
void Panel::GiveExtraMoves(int moves) {
    // Without a running level nothing is added and nothing counted. The counter is raised here and
    // not in ShowExtraMoves, so the advert is used up even if the animation never plays.
    if (const Ref<LevelController> controller = LevelController::Current()) {
        controller->AddMoves(moves);
        controller->AddClockCountUp(moves);
        ++controller->buyItemFailShopCountInCurrent;
    }
}

// GiveExtraMoves has to have run first, since only the display happens here. The card in the first
// slot is lifted whatever it shows, and the steps and waits match those of a gem purchase.
Task<> Panel::ShowExtraMoves() {
    if (!LevelController::Current())
        co_return;
    const Ref<SceneObject> card = LiftCard(0);
    StartRoutine(HideTween_FullUI());
    co_await WaitSeconds(kBeforeResumeSeconds);

    if (LevelController::Current()) {
        RefreshBoosterBar();
        ShowMovesFrom(card);
    }
    co_await WaitSeconds(kBeforeHideSeconds);
    if (card)
        Destroy(card);
    // The panel may have been destroyed during the waits, and only a living one can be hidden. The
    // lifted copy is destroyed before this check because it does not go with the panel.
    if (!IsDestroyed())
        UISystem::Instance().HideUI(Ref<UIBase>(this));
}
