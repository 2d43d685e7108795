#pragma once

#include "engine/canvas/image.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

struct SpriteKeyPair {
    void Describe(Fields& fields);

    std::string key;
    Shared<engine::Picture> sprite;
};

// Gives its image one of a list of pictures, by a key in any case.
class UIImageSwitcher : public Component {
public:
    void Describe(Fields& fields) override;
    // False for a key that is not listed. Of two equal keys the later counts.
    bool SetSprite(const std::string& key) const;
    // Those it may give, as a panel reads them ahead.
    std::vector<Shared<engine::Picture>> Pictures() const;

private:
    std::vector<SpriteKeyPair> spriteList;
};

// Changes its image's picture by fading out and in again.
class SmoothImageSwitcher : public Component {
public:
    void Describe(Fields& fields) override;

    Shared<engine::Picture> Sprite() const { return GetComponent<engine::Image>()->picture; }
    void SetSprite(Shared<engine::Picture> newSprite) { SetSpriteSmooth(std::move(newSprite)); }
    void SetSpriteSmooth(Shared<engine::Picture> newSprite);
    void SetAlpha(float alpha) const {
        const auto image = GetComponent<engine::Image>();
        image->SetColor(image->GetColor().WithAlpha(engine::Clamp01(alpha)));
    }

    float fadeDuration = 0.5f; // each way

private:
    Routine CrossFade(Shared<engine::Picture> newSprite);
    Routine Fade(float from, float to);

    RoutineHandle m_transition;
};

// Shows its items in turn for ever: one spins out, and the next spins in and bobs.
class RotateYoyoSwitch : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<SceneObject>> items;
    float scaleDuration = 0.4f;
    float rotationAngle = 360;
    float popElasticity = 1.2f;
    float yoyoAmplitude = 0.2f;
    float yoyoDuration = 1;

private:
    void OnStarted() override;
    Routine SwitchLoop();
    Routine AnimateOut(Ref<SceneObject> obj);
    Routine AnimateIn(Ref<SceneObject> obj);
    Routine AnimateYoyo(Ref<SceneObject> obj, float totalTime);

    size_t currentIndex = 0;
};

// A photo that hides behind its child "ShadowOverlay" until it is unlocked.
class UnlockImageFullHide : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows it at once, and lets a tap open its letter.
    void SetUnLocked();
    // Reveals it with a pop, the first time only.
    void Unlock(UIAction onComplete);

    float fadeDuration = 1;
    float popDuration = 0.4f;
    // Names the letter.
    std::string prefabName;

private:
    void OnCreated() override;
    void OpenLetter() const;

    Ref<engine::Image> m_mainImage;
    Ref<engine::Image> m_shadowOverlay;
    bool isUnlocked = false;
};
