#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
class Sprite;
} // namespace engine

namespace match3 {

// Scales its object so that a sprite covers the camera's view, whenever the camera is fitted to the screen.
class BackgroundAdapter : public Component {
public:
    void Describe(Fields& fields) override;

    void Adapt(const Ref<engine::Camera>& camera);

private:
    void OnCreated() override;

    Ref<engine::Sprite> m_sprite; // The object's own unless given.
};

// A level's backdrop: a sprite that covers the main camera's view, and pieces pinned to the screen's corners.
class Match3BgFullScreen : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Sprite> sr;
    Ref<engine::Sprite> sr_lt;
    Ref<engine::Sprite> sr_lb;
    Ref<engine::Sprite> sr_rt;
    Ref<engine::Sprite> sr_rb;

    void RefreshSize();
    void RefreshSizeExtra();

private:
    void OnStarted() override;
    void OnCameraFitted(const Ref<engine::Camera>&) { RefreshSize(); }
};

// Lays the reference resolution of its canvas scaler along the screen's long side.
class CanvasScalarAdapter : public Component {
public:
    void OrientationChanged(bool isLandscape);

private:
    void OnCreated() override;
};

} // namespace match3
