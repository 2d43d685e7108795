// Small behaviours that only the board's templates use.

#include "engine/prelude.h"
#include "engine/render/sprite.h"
#include "engine/tween/tweens.h"
#include "garden/board/board.h"

namespace {

// Gives a sprite one of several pictures by the cell that it stands on, so that a field of them shows no pattern and
// looks the same at every visit.
class PictureByCell : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("pictures", m_pictures);
        fields.Add("shade", m_shade);
    }

private:
    static constexpr float kDriftSize = 5.3f; // cells

    void OnStarted() override {
        const auto sprite = GetComponent<engine::Sprite>();
        if (!sprite || m_pictures.empty())
            return;
        const glm::uvec2 cell(Board::IndexAt(Object()->Position()));
        const unsigned mixed = (cell.x * 73856093U ^ cell.y * 19349663U) * 2654435761U;
        sprite->SetPicture(m_pictures[(mixed >> 16) % m_pictures.size()]);

        const Vector2 drift = Vector2(cell) / kDriftSize;
        const float depth = engine::InverseLerp(0.35f, 0.75f, engine::PerlinNoise(drift.x, drift.y));
        sprite->SetColor(engine::Lerp(Color::White(), m_shade, depth));
    }

    std::vector<Shared<engine::Picture>> m_pictures;
    Color m_shade; // lies over the field in broad drifts
};

// A note over the garden that pops up, stays for a while and goes.
class PassingPopup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("body", m_body);
        fields.Add("seconds", m_seconds);
    }

private:
    static constexpr float kPopSeconds = 0.25f;

    void OnStarted() override { StartRoutine(Show()); }

    Routine Show() {
        m_body->SetLocalScale(Vector3(0));
        engine::Tweens::Scale(m_body, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
        co_await WaitSeconds(m_seconds);
        engine::Tweens::Scale(m_body, 0.0f, kPopSeconds).SetEase(engine::Ease::InBack);
        co_await WaitSeconds(kPopSeconds);
        Destroy(Object());
    }

    Ref<SceneObject> m_body;
    float m_seconds = 2.5f;
};

} // namespace

REGISTER_COMPONENT(PictureByCell);
REGISTER_COMPONENT(PassingPopup);
