// Two decorations of advert offers that layouts may use: a gift icon that flies across the HUD, and the effect of a
// random advert pack flying to its button. The game starts neither by itself.

#include "economy/ads/fly_ad_system.h"
#include "engine/canvas/ui.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "ui/framework/ui_system.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kFlightEnd = 2560;

Vector3 RightOf(const SceneObject& object) {
    return glm::normalize(Vector3(object.WorldMatrix()[0]));
}

Vector3 UpAndRight() {
    return glm::normalize(Vector3(1, 1, 0));
}

} // namespace

// A gift that drifts across the HUD from left to right while the home or an event is on screen; a tap opens the
// advert offer with no bubble of the garden behind it.
class Icon_FlyAD : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("moveSpeed", moveSpeed);
        fields.Handler("OnClick", this, &Icon_FlyAD::OnClick);
    }

    void StartFly(float originPosY) {
        if (isFlying)
            return;
        start = {-kFlightEnd, originPosY, 0};
        end = {kFlightEnd, originPosY, 0};
        Object()->SetLocalPosition(start);
        isFlying = true;
        Object()->SetActive(true);
    }

    void EndFly() {
        if (!Object()->IsActive())
            return;
        isFlying = false;
        Object()->SetLocalPosition({kFlightEnd, 0, 0});
        Object()->SetActive(false);
    }

    void OnADWatchCB() { EndFly(); }

    void OnClick() { UISystem::Instance().ShowUI(MakeShared<UIPanelData_FlyAD>(nullptr, UIShowLayer::Popup)); }

    float moveSpeed = 30; // units a second

private:
    void Update() override {
        if (!isFlying || UISystem::Instance().HasInShowingUI())
            return;
        if (!Game::InAHomeArea() && !Game::InAnEventArea())
            return EndFly();
        Object()->SetLocalPosition(Object()->LocalPosition() + RightOf(*Object()) * Time::Delta() * moveSpeed);
        if (Object()->LocalPosition().x > end.x)
            EndFly();
    }

    bool isFlying = false;
    Vector3 start{0};
    Vector3 end{0};
};
REGISTER_COMPONENT(Icon_FlyAD);

// Flies from where a random advert pack was won to its button, then shakes now and then until it is used.
class RandomADPackFX : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("speed", speed); }

    void SetFX(Vector3 worldPos) {
        Object()->SetActive(true);
        engine::Tweens::KillOn(Object());
        if (const Ref<engine::Camera> camera = UISystem::Instance().UICamera())
            Object()->SetPosition(
                {Vector2(camera->ScreenToWorldPoint(engine::Camera::Main()->WorldToScreenPoint(worldPos))), 0});
        Object()->SetLocalScale(Vector3(0.01f));
        engine::Tweens::LocalMove(Object(), {0, 0, 0}, 0.3f)
            .SetName("Btn_RandomADPack_Icon_move")
            .SetEase(engine::Ease::InQuad);
        engine::Tweens::Scale(Object(), 1, 0.3f);
        canShake = true;
    }

    // Flies home on a curve that bends toward the button the longer it takes.
    Routine ShowFXTween() {
        canShake = false;
        const Vector3 target{0};
        const Vector3 velocity = UpAndRight();
        const float started = Time::Now();
        while (true) {
            const Vector3 position = Object()->LocalPosition();
            const float t = Time::Now() - started;
            const Vector3 attraction = glm::normalize(target - position) * 20.0f;
            const Vector3 direct = speed * Time::Delta() * (target - position);
            const Vector3 free = (velocity + attraction * t) * Time::Delta() * speed;
            if (glm::length(direct) <= glm::length(free))
                break;
            Object()->SetLocalPosition(position + free);
            co_await WaitFrame();
        }
        Object()->SetLocalPosition(target);
        canShake = true;
    }

    float speed = 300;

private:
    // Every four seconds a shake of a second.
    void Update() override {
        if (!canShake)
            return;
        shakeTimer += Time::Delta();
        if (shakeTimer < 4)
            return;
        shakeTimer = 0;
        engine::Tweens::Shake(Object(), engine::Placement::Position, UpAndRight() * 0.015f, 1);
    }

    bool canShake = false;
    float shakeTimer = 0;
};
REGISTER_COMPONENT(RandomADPackFX);
