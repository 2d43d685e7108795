#pragma once

#include <memory>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

// Draws frames with OpenGL ES 3 into the bound framebuffer, which is `Screen::Size()` large and has an 8-bit stencil.
// It lives while its context is current, and there is one at a time.
class GlRenderer {
public:
    // Throws if the driver refuses the shaders.
    GlRenderer();
    ~GlRenderer();

    // Draws what the cameras see now.
    void RenderFrame();
    void Play(const DrawList& list);
    // Draws a frame and reads it back.
    Bitmap Capture();
    bool Screenshot(const std::filesystem::path& png) { return Capture().SavePng(png); }

    int LastDrawCalls() const { return m_drawCalls; }

private:
    struct Device;

    std::unique_ptr<Device> m_device;
    DrawList m_list;
    int m_drawCalls = 0;
};

} // namespace engine
