#pragma once

#include "engine/prelude.h"

namespace engine {
class Camera;
class Picture;
class Sprite;
} // namespace engine

// A sky below a camera, scaled to cover the view at every zoom. Each kind of place has its own.
class Component_CameraBg : public Component {
public:
    enum class Place { Level, Event, Home };

    void Describe(Fields& fields) override;
    // Reads the sky of a garden about to be entered on a worker, as it is asked for, so that the frame that first
    // shows the sky need not stop to read a screen-sized picture.
    static void ReadSkyAhead(bool home);

private:
    void OnCreated() override;
    void Fit();
    bool BelongsHere() const;

    Place m_place = Place::Level;
    Ref<engine::Camera> m_camera;
    Ref<engine::Sprite> m_sprite;
    // The sprite's picture, which it has only while it shows: the sky of another kind of place is then none of the
    // pictures that a garden's loading reads ahead, a screen-sized picture read for nothing.
    Shared<engine::Picture> m_sky;
};
