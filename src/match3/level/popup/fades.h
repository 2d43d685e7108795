#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

namespace match3 {

// Moves an alpha to a value at an even pace. A fade's callback runs when it ends, or when another cuts it short.
class AlphaFade : public Component {
public:
    using Callback = std::function<void()>;

    void Describe(Fields& fields) override;

    float fadeInTime = 0.3f;
    float fadeOutTime = 0.1f;
    float alpValue = -1; // The full alpha; what the object starts with unless set.

    // False, dropping the callback, when it is fading out already.
    bool FadeOutAnim(Callback callback = {});
    void ActionAnim(float targetAlpValue, Callback callback = {});
    void StopActionAnim();

protected:
    // None while there is nothing to fade.
    virtual std::optional<float> Alpha() const = 0;
    virtual void SetAlpha(float alpha) const = 0;

    bool IsFadingIn() const { return m_action && m_changeAplSpeed >= 0; }
    float TargetAlpha() const { return m_targetAlpValue; }

private:
    void Update() override;

    bool m_action = false;
    Callback m_actionCallBack;
    float m_changeAplSpeed = 0;
    float m_endTime = 0;
    float m_targetAlpValue = 0;
};

// Fades its object with all that is below it.
class CanvasGroupFade : public AlphaFade {
public:
    // Dropped, with its callback, when it is fading in already.
    void FadeInAnim(Callback callback = {});
    void ResetAlpha() const;

private:
    void OnCreated() override;
    std::optional<float> Alpha() const override {
        return m_canvasGroup ? std::optional(m_canvasGroup->alpha) : std::nullopt;
    }
    void SetAlpha(float alpha) const override { m_canvasGroup->alpha = alpha; }

    Ref<engine::CanvasGroup> m_canvasGroup;
};

// Fades its object's image, and fades it in whenever it is enabled.
class ImageFade : public AlphaFade {
public:
    // With `reset` it starts from nothing.
    void FadeInAnim(Callback callback, bool reset);

private:
    void OnEnabled() override { FadeInAnim({}, true); }
    void OnStarted() override;
    std::optional<float> Alpha() const override {
        return m_image ? std::optional(m_image->GetColor().a) : std::nullopt;
    }
    void SetAlpha(float alpha) const override { m_image->SetColor(m_image->GetColor().WithAlpha(alpha)); }

    Ref<engine::Image> m_image;
};

} // namespace match3
