#pragma once

#include "engine/prelude.h"

namespace engine {
class Text;
}

namespace host {

class Bridge;
class AdvertCard;

// The desktop has no advert network, so the host shows short adverts of its own: a card of the game's art with a
// countdown, over everything, which the player watches to the end or closes early. It reports them to the game as a
// phone's advert host does: shown, watched to the end, closed, and that the next one is ready.
class AdvertService : public engine::Tracked {
public:
    explicit AdvertService(Bridge& bridge);
    ~AdvertService() override;

    // How long an advert runs before its reward is earned.
    static inline float seconds = 5;
    // Whether the network has adverts to give at all. A phone's often has none for a while.
    static inline bool filled = true;

    // Called by the card.
    void OnWatchedToTheEnd();
    void OnClosed();

private:
    enum class Kind { Full = 1, Reward = 2 };

    bool HasRewardAd() const { return filled && !m_card; }
    void Show(Kind kind, const std::string& tag, int rewardId);

    Bridge& m_bridge;
    Ref<AdvertCard> m_card;
    Kind m_kind = Kind::Reward;
    std::string m_tag;
    int m_rewardId = 0;
    bool m_watched = false;
};

// The card itself: the countdown, and the button that closes it, which turns into a tick once the reward is earned.
class AdvertCard : public Component {
public:
    void Describe(Fields& fields) override;

    void Begin(AdvertService& service, float seconds);
    bool IsDone() const { return m_left <= 0; }
    // What either button does: skips the advert, or collects it once it has run out.
    void OnCloseTapped();

private:
    void Update() override;
    // The back key is the advert's while it is up, as on a phone: it does what the card's button does.
    void OnInput();

    AdvertService* m_service = nullptr;
    float m_left = 0;
    Ref<engine::Text> countdown;
    Ref<SceneObject> close;
    Ref<SceneObject> done;
};

} // namespace host
