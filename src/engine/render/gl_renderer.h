#pragma once

#include <memory>
#include <span>

#include "engine/render/atlas.h"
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

    // Copies for the graphics card what the atlas has placed since it was last followed, with the pixels of the baked
    // pictures among `uploads`, in their order, read already by the caller, as a frame that times their reading does:
    // the next drawing copies only what is placed after.
    void Send(std::span<const Atlas::Upload> uploads, std::span<const BakedPixels> baked);

    int LastDrawCalls() const { return m_drawCalls; }
    const DrawList& LastList() const { return m_list; }
    // The OpenGL texture array that holds an atlas sheet's pages, or 0 before anything has been drawn from it.
    unsigned SheetTexture(int sheet) const;

private:
    struct Device;

    std::unique_ptr<Device> m_device;
    DrawList m_list;
    int m_drawCalls = 0;
};

} // namespace engine
