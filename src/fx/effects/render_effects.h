#pragma once

// Components that change how something is drawn, not where.

#include "engine/prelude.h"
#include "engine/render/material.h"

namespace engine {
struct ImagePass;
class Picture;
class Renderer;
class Sprite;
} // namespace engine

// Gives its object's renderer a material of its own, with a place in the queue.
class Component_SetRenderQueue : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("m_renderQueue", m_renderQueue); }
    // Counts only before its first frame.
    void Init(int renderQueue) { m_renderQueue = renderQueue; }

private:
    void OnStarted() override;

    int m_renderQueue = engine::Material::kDefaultQueue;
};

// Keeps one renderer on the sorting layer of another.
class Component_SetRenderValue : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<engine::Renderer> render;
    Ref<engine::Renderer> value;
};

// Blurs the image of its object's camera. All blurs share one setting: that of the last to start or be switched.
class GaussianBlurEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void SetBlurValue(bool openBlur);

private:
    struct Settings {
        int DownSampleNum; // halvings of the image
        float BlurSpreadSize;
        int BlurIterations;
    };

    void OnStarted() override { s_shared = m_settings; }
    void OnEnabled() override;
    void OnDisabled() override;
    void AddPasses(std::vector<engine::ImagePass>& passes);

    static inline Settings s_shared{};
    Settings m_settings{2, 3, 3};
};

// Stretches its sprite over the whole view of the main camera.
class FullscreenSprite : public Component {
public:
    void SetSprite(const Shared<engine::Picture>& newSprite);
    void RefreshSize();

private:
    void OnStarted() override { RefreshSize(); }
};

// Cuts the sprites below it to the circle collider of its parent.
class EffectAreaClip : public Component {
public:
    void Describe(Fields& fields) override;
    // Left, bottom, right and top.
    engine::Vector4 CalculateArea(Vector2 position) const { return {position - m_halfSize, position + m_halfSize}; }

private:
    void OnStarted() override;

    Vector2 m_halfSize{0};
};
