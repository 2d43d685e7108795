#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

#include <memory>

namespace engine {

// A picture in a rectangle, or with no picture a block of colour. Given no size, it takes the picture's.
class Image : public Graphic {
public:
    // `Auto` slices a picture that has a border, and fits any other into the rectangle without distorting it.
    // `Cover` fills the rectangle without distortion and crops what is left over.
    enum class Mode { Auto, Stretch, Fit, Cover, Sliced, Tiled };
    // The way in which the shown part grows. The turns start at the top.
    enum class Fill { Right, Left, Up, Down, Clockwise, Anticlockwise };

    void Describe(Fields& fields) override;

    Drawn<Shared<Picture>> picture;
    Drawn<Mode> mode = Mode::Auto;
    // The size of borders and tiles, against the picture's own.
    Drawn<float> borderScale = 1;
    Drawn<bool> fillCenter = true;
    // How much of it shows, in 0..1. A sliced picture gets shorter and keeps its rounded ends.
    Drawn<float> fillAmount = 1;
    Drawn<Fill> fill = Fill::Right;
    // Its picture has no pixel that shows through. Drawn whole over all of the screen at full opacity, it hides what
    // is behind, which is then not drawn.
    Drawn<bool> opaque = false;

    // Throws when there is no such picture.
    void SetPicture(std::string_view path) { picture = Picture::Get(path); }
    // One unit for each of the picture's pixels.
    void SetNativeSize();

protected:
    void OnLoaded() override;
    void DrawWith(DrawList& list, const Material& shaded) override;

private:
    Mode EffectiveMode() const;
    void DrawSliced(DrawList& list, const Paint& paint, bool tiled) const;
    void DrawWhole(DrawList& list, const Paint& paint, Mode how) const;

    // The pieces of a sliced or tiled picture, made once it is drawn so: most pictures never are.
    mutable std::unique_ptr<KeptSlices> m_keptSlices;
};

} // namespace engine
