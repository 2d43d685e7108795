/*
 * Counts a currency's shown number towards the amount held, and loads the player's portrait and
 * frame. The shown counts live in Currencies::currentShowCountDict, keyed by currency and not by
 * bar, so bars of one currency move the same number. In a level, each frame takes one step of the
 * count and then brings the fill into line with it. A paused bar does neither, and during infinite
 * energy the energy bar only swaps its labels.
 */
#include "ui/hud/component_currency_bar.h"

#include "data/definitions/prefab_db.h"
#include "economy/currencies.h"
#include "economy/infinite_energy_system.h"
#include "engine/canvas/ui.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(Component_CurrencyBar);
REGISTER_COMPONENT(Component_ProfileTopBar);

namespace {

// Each frame closes this part of the gap.
constexpr int kGainDivisor = 25;
// Spending closes the gap faster than gaining. A gap of 100 first moves by 4, a gap of -100 by
// -20. Below the divisor the division gives 0, so the step is held to at least 1 either way and
// the count still arrives.
constexpr int kSpendDivisor = 5;

// Points into the shared dictionary, so a write through it changes the count for all bars of that
// currency. It is null for a currency without an entry.
int* ShownCountOf(CurrencyID currency) {
    return Currencies::currentShowCountDict.Find(currency);
}

// Both parameters are taken by value because the coroutine still needs them after its wait.
Task<> LoadInto(Ref<engine::Image> image, std::string address) {
    const Shared<engine::Picture> picture = co_await PrefabDB::GetSpriteAsync(address);
    // The image may have gone while the picture was loading, so it is checked only now.
    if (picture && image)
        image->picture = picture;
}

} // namespace

void Component_CurrencyBar::Describe(Fields& fields) {
    fields.Add("t_Value", t_Value);
    fields.Add("img_Icon", img_Icon);
    fields.Add("slider", slider);
    fields.Add("m_currencyType", m_currencyType);
    fields.Add("t_MaxValue", t_MaxValue);
    fields.Add("label_infinite", label_infinite);
}

int Component_CurrencyBar::MaxValue() const {
    return Currencies::GetCurrencyCaps(m_currencyType);
}

int Component_CurrencyBar::CurrencyAmount() const {
    return Currencies::GetCurrencyAmount(m_currencyType);
}

void Component_CurrencyBar::RefreshInfo() {
    const int* shown = ShownCountOf(m_currencyType);
    if (!shown)
        return;
    m_previousMax = MaxValue();
    ShowCount(*shown);
    Update_Fill(true);
}

void Component_CurrencyBar::Update() {
    if (Game::GameState != GameStateID::InLevel || PauseCurrentShowCount)
        return;
    const bool isInfinite = m_currencyType == CurrencyID::Energy && InfiniteEnergySystem::Instance().IsInInfiniteTime();
    SetInInfiniteEnergyTime(isInfinite);
    if (isInfinite)
        return;
    // The label steps first, and its result forces the fill, which therefore follows the new count
    // in the same frame.
    Update_Fill(Update_NumberLabel());
    // Stored after the fill, which compares the cap with this value. Stored earlier, a changed cap
    // would go unnoticed while the count stands still.
    m_previousMax = MaxValue();
}

bool Component_CurrencyBar::Update_NumberLabel() {
    return Game::GameState == GameStateID::InLevel && UpdateNumIncrementally_FromTo(m_currencyType, CurrencyAmount());
}

bool Component_CurrencyBar::UpdateNumIncrementally_FromTo(CurrencyID currency, int target) {
    int* shown = ShownCountOf(currency);
    if (!shown)
        return false;
    const int gap = target - *shown;
    if (gap == 0) {
        // The count has arrived, but perhaps not through this bar: another may have moved the
        // shared number. The label is then written once more, without sound or punch.
        if (m_writtenCount != target) {
            ShowCount(target);
            Update_Fill(true);
        }
        return false;
    }
    *shown += gap > 0 ? std::max(gap / kGainDivisor, 1) : std::min(gap / kSpendDivisor, -1);
    ShowCount(*shown);
    const auto audio = AudioManager::Instance();
    if (const auto sound = audio->CurrencyHitUI_SFX.find(currency); sound != audio->CurrencyHitUI_SFX.end())
        audio->Play(sound->second);
    GameTween::PunchScale(img_Icon->Object(), "Punch " + std::string(EnumName(currency)), 1, 0.25f);
    return true;
}

void Component_CurrencyBar::ShowCount(int count) {
    m_writtenCount = count;
    t_Value->SetText(engine::Format("{0:n0}", count));
}

void Component_CurrencyBar::Update_Fill(bool force) {
    const int* shown = ShownCountOf(m_currencyType);
    const int cap = MaxValue();
    // Without force, work is done only while the count is moving or the cap has changed. A pause
    // stops even a forced fill.
    if (!shown || PauseCurrentShowCount || (!force && *shown == CurrencyAmount() && cap == m_previousMax))
        return;
    if (t_MaxValue)
        t_MaxValue->SetActive(*shown >= cap);
    // A count at or above the cap fills the slider, which also covers a cap of 0. Below it, 30 of
    // 120 gives 0.25.
    if (slider)
        slider->SetValue(*shown >= cap ? 1
                                       : engine::InverseLerp(0, static_cast<float>(cap), static_cast<float>(*shown)));
}

// The amount changes first, and the other label follows in the next frame.
void Component_CurrencyBar::SetInInfiniteEnergyTime(bool inInfiniteTime) {
    // The amount's own active state tells which half of the swap is due, so no separate flag is
    // kept.
    if (t_Value->Object()->IsActive() == inInfiniteTime)
        t_Value->Object()->SetActive(!inInfiniteTime);
    else if (label_infinite)
        label_infinite->SetActive(inInfiniteTime);
}

void Component_ProfileTopBar::Describe(Fields& fields) {
    fields.Add("profileFrame", profileFrame);
    fields.Add("profileIcon", profileIcon);
}

Task<> Component_ProfileTopBar::Refresh() {
    const auto friends = QzServices::GetFriendService();
    const auto player = friends ? friends->GetMyUserModel() : nullptr;
    if (!profileFrame || !profileIcon || !player)
        co_return;
    co_await LoadInto(profileIcon, player->ProfilePicUrl);
    // The frame is loaded after the portrait. Without a QuillmarkId the present frame stays.
    if (!player->QuillmarkId.empty())
        co_await LoadInto(profileFrame, "profile_" + player->QuillmarkId);
}

Task<> Component_ProfileTopBar::ShowPicture(std::string picture) {
    if (profileIcon)
        co_await LoadInto(profileIcon, std::move(picture));
}
