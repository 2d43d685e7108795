#include "host/services/advert_service.h"

#include "engine/canvas/ui.h"
#include "engine/scene/world.h"
#include "host/bridge.h"
#include "host/services/back_key.h"
#include "host/services/card_showing.h"

#include <cmath>

namespace host {

REGISTER_COMPONENT(AdvertCard);

AdvertService::AdvertService(Bridge& bridge) : m_bridge(bridge) {
    bridge.Define("hasRewardAd", [this] { return HasRewardAd(); });
    bridge.Define("showRewardAd", [this](const std::string& tag, int rewardId) { Show(Kind::Reward, tag, rewardId); },
                  {"adShowFailed", "{0}|2"});
    bridge.Define("showFullAd", [this](const std::string& tag) { Show(Kind::Full, tag, 0); },
                  {"adShowFailed", "{0}|1"});
}

AdvertService::~AdvertService() {
    if (m_card)
        Destroy(m_card->Object());
}

// One advert at a time: a second request while the first is up fails as a phone's does when none is loaded.
void AdvertService::Show(Kind kind, const std::string& tag, int rewardId) {
    const int kindNumber = static_cast<int>(kind);
    if (m_card) {
        m_bridge.Send("adShowFailed", fmt::format("{}|{}", tag, kindNumber));
        return;
    }
    m_kind = kind;
    m_tag = tag;
    m_rewardId = rewardId;
    m_watched = false;
    const Ref<SceneObject> card = Instantiate("host/advert");
    card->KeepAcrossScenes();
    m_card = card->GetComponent<AdvertCard>();
    m_card->Begin(*this, seconds);
    ShowOnceRead(card);
    m_bridge.Send("onAdShow", fmt::format("{}|{}", kindNumber, tag));
}

void AdvertService::OnWatchedToTheEnd() {
    m_watched = true;
    if (m_kind == Kind::Reward)
        m_bridge.Send("onReceiveReward", fmt::format("0|{}|{}", m_rewardId, m_tag));
}

void AdvertService::OnClosed() {
    if (m_card)
        Destroy(m_card->Object());
    m_card = nullptr;
    m_bridge.Send(m_kind == Kind::Reward ? "onVideoAdClosed" : "onFullAdClosed", m_tag);
    // The next advert is ready at once.
    m_bridge.Send("onAdLoaded", std::to_string(static_cast<int>(Kind::Reward)));
}

void AdvertCard::Describe(Fields& fields) {
    fields.Add("countdown", countdown);
    fields.Add("close", close);
    fields.Add("done", done);
    fields.Handler("OnCloseTapped", this, &AdvertCard::OnCloseTapped);
}

void AdvertCard::Begin(AdvertService& service, float seconds) {
    m_service = &service;
    m_left = seconds;
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(seconds))));
    // Heard before the game's updates, so that a back key pressed over the advert reaches no panel under it.
    engine::World::On(engine::Phase::Input).Subscribe(this, &AdvertCard::OnInput);
}

void AdvertCard::OnInput() {
    if (TakeBackKey())
        OnCloseTapped();
}

// The advert runs in real time, whatever the game's own clock is doing.
void AdvertCard::Update() {
    if (!m_service || IsDone())
        return;
    m_left -= engine::Time::RealDelta();
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(std::max(m_left, 0.0f)))));
    if (!IsDone())
        return;
    close->SetActive(false);
    done->SetActive(true);
    m_service->OnWatchedToTheEnd();
}

void AdvertCard::OnCloseTapped() {
    if (AdvertService* service = std::exchange(m_service, nullptr))
        service->OnClosed();
}

} // namespace host
