/*
 * Turns a picture, or the white one when none is set, into pieces or triangles on a draw list.
 * DrawWith settles the mode, sends sliced and tiled pictures with a straight fill to DrawSliced,
 * and leaves the rest to DrawWhole. A partial fill is worked out in the unit square, with y
 * pointing up, and then laid over the rectangle.
 */
#include "engine/canvas/image.h"

#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Fill = Image::Fill;

bool IsTurning(Fill fill) {
    return fill == Fill::Clockwise || fill == Fill::Anticlockwise;
}

// The part of the unit square that a straight fill shows.
Rect FilledPart(Fill fill, float amount) {
    switch (fill) {
    case Fill::Left: return {1 - amount, 0, amount, 1};
    case Fill::Up: return {0, 0, 1, amount};
    case Fill::Down: return {0, 1 - amount, 1, amount};
    default: return {0, 0, amount, 1};
    }
}

// Where a ray from the middle of the unit square leaves it, after so many clockwise turns from the top.
Vector2 RimPoint(float turns) {
    const Vector2 direction(std::sin(turns * 2 * kPi), std::cos(turns * 2 * kPi));
    // Dividing by the longer component pushes the direction out to the square's edge: 0.125 turns
    // gives the corner (1, 1), and 0.25 gives (1, 0.5).
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

// The shown part of the unit square, as a fan around its first point.
std::vector<Vector2> FilledFan(Fill fill, float amount) {
    if (!IsTurning(fill)) {
        const Rect part = FilledPart(fill, amount);
        return {part.Min(), {part.x, part.YMax()}, part.Max(), {part.XMax(), part.y}};
    }
    const float way = fill == Fill::Clockwise ? 1 : -1;
    std::vector<Vector2> fan{{0.5f, 0.5f}, RimPoint(0)};
    // The square's corners lie at odd eighths of a turn. Clockwise at 0.5, the fan is the middle,
    // (0.5, 1), (1, 1), (1, 0) and (0.5, 0). A corner exactly at the amount is left to the closing
    // point below, so it is not added twice.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        if (corner < amount)
            fan.push_back(RimPoint(corner * way));
    }
    fan.push_back(RimPoint(amount * way));
    return fan;
}

Rect PartOf(const Rect& whole, const Rect& fractions) {
    return Rect::FromMinMax(whole.Min() + fractions.Min() * whole.Size(), whole.Min() + fractions.Max() * whole.Size());
}

} // namespace

REGISTER_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("picture", picture);
    fields.Add("mode", mode);
    fields.Add("borderScale", borderScale);
    fields.Add("fillCenter", fillCenter);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fill", fill);
    fields.Add("opaque", opaque);
}

void Image::OnLoaded() {
    Graphic::OnLoaded();
    if (!GetRectTransform()->HasExtent())
        SetNativeSize();
}

void Image::SetNativeSize() {
    if (picture)
        GetRectTransform()->SetSize(picture->PixelSize());
}

Image::Mode Image::EffectiveMode() const {
    // Past this line a picture is set, which is why DrawSliced can use it without a test.
    if (!picture || (mode == Mode::Auto && picture == Picture::White()))
        return Mode::Stretch;
    if (mode != Mode::Auto)
        return mode;
    const Picture::Border& border = picture->border;
    return border.left + border.right + border.bottom + border.top > 0 ? Mode::Sliced : Mode::Fit;
}

void Image::DrawWith(DrawList& list, const Material& shaded) {
    const Rect rect = LocalRect();
    // Written as a negation so that a fill that is not a number also draws nothing. An empty
    // rectangle must stop here, since DrawWhole divides by its stretch.
    if (!(fillAmount > 0) || rect.width <= 0 || rect.height <= 0)
        return;
    const Paint paint{.color = GetColor(), .material = &shaded};
    const Mode how = EffectiveMode();
    if ((how == Mode::Sliced || how == Mode::Tiled) && !IsTurning(fill)) {
        DrawSliced(list, paint, how == Mode::Tiled);
    } else {
        DrawWhole(list, paint, how);
    }
}

void Image::DrawSliced(DrawList& list, const Paint& paint, bool tiled) const {
    const Rect whole = LocalRect();
    const Picture::Border& border = picture->border;
    const Vector2 borders(border.left + border.right, border.bottom + border.top);

    // Corners that do not fit shrink evenly and so stay round. An axis without borders sets their scale.
    float scale = borderScale;
    // With side borders of 10 each on a 100 by 20 picture, a 300 by 40 rectangle gives 40 / 20 = 2
    // from the borderless axis. The next loop lowers that only if the borders would overrun: at a
    // width of 30 it becomes 30 / 20 = 1.5.
    for (int axis = 0; axis < 2 && !tiled; ++axis) {
        if (borders[axis] == 0)
            scale = whole.Size()[axis] / picture->PixelSize()[axis];
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (borders[axis] > 0)
            scale = std::min(scale, whole.Size()[axis] / borders[axis]);
    }
    // The scale above comes from the whole rectangle, so borders do not change size as the fill
    // shrinks the shown part.
    const Rect shown = PartOf(whole, FilledPart(fill, Clamp01(fillAmount)));
    if (!m_keptSlices)
        m_keptSlices = std::make_unique<KeptSlices>();
    list.AddPicture(*picture, ToWorld(), shown, paint, tiled ? DrawMode::Tiled : DrawMode::Sliced, scale, fillCenter,
                    *m_keptSlices);
}

void Image::DrawWhole(DrawList& list, const Paint& paint, Mode how) const {
    const Picture& shown = picture ? *picture : *Picture::White();
    Rect where = LocalRect();
    const Vector2 stretch = where.Size() / shown.PixelSize();
    if (how == Mode::Fit)
        where = Rect::FromCenter(where.Center(), shown.PixelSize() * std::min(stretch.x, stretch.y));
    // Cover takes the long way even when full, because its cropping is done through the texture
    // positions of the fan.
    if (how != Mode::Cover && fillAmount >= 1) {
        list.AddPicture(shown, ToWorld(), where, paint);
        if (opaque)
            list.HideWhatIsBehind(ToWorld(), where, paint);
        return;
    }

    // The share of the picture that Cover keeps on each axis, around its middle. A 100 by 50
    // picture in a 200 by 200 rectangle stretches by (2, 4), which leaves (0.5, 1): half the width
    // and all the height.
    const Vector2 used = how == Mode::Cover ? stretch / std::max(stretch.x, stretch.y) : Vector2(1);
    std::vector<ShapeVertex> vertices;
    std::vector<int> indices;
    for (const Vector2& point : FilledFan(fill, Clamp01(fillAmount))) {
        const int index = static_cast<int>(vertices.size());
        vertices.push_back({where.Min() + point * where.Size(), shown.Texel(0.5f + (point - 0.5f) * used)});
        // From the third point on, each point closes a triangle with the first point and the one
        // before it.
        if (index >= 2)
            indices.insert(indices.end(), {0, index - 1, index});
    }
    list.AddTriangles(*shown.texture, ToWorld(), vertices, indices, paint);
    if (opaque && fillAmount >= 1)
        list.HideWhatIsBehind(ToWorld(), where, paint);
}

} // namespace engine
