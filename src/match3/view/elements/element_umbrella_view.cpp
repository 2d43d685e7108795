/*
 * Shows an umbrella's won colours by setting and clearing attachments on its rig. Each strike
 * first lights segments through ShowColor; a later UpdateView clears those and attaches the same
 * pictures to the lasting bones. Without a rig all of this does nothing.
 */
#include "match3/view/elements/element_umbrella_view.h"

#include "engine/rig/rig.h"
#include "engine/rig/rig_data.h"
#include "ui/framework/pictures_ahead.h"

namespace match3 {

ElementUmbrellaView::ElementUmbrellaView(Ref<engine::Rig> anim, int subType)
    : m_anim(std::move(anim)),
      m_animPrefix(fmt::format("yusan{}_", subType < 2   ? 5
                                           : subType < 4 ? 6
                                                         : 7)) {
    // A segment shows as a strike wins its colour, which may be minutes into the level: they are kept read while the
    // umbrella stands.
    if (!m_anim || !m_anim->Data())
        return;
    pictures_ahead::Rows segments;
    for (int color = ToInt(ElementColor::Red); color <= ToInt(ElementColor::Pink); ++color)
        segments.Picture(m_anim->Data()->FindPicture(SegmentName(color)));
    segments.ReadKeptWhile(m_segmentsRead);
}

void ElementUmbrellaView::Reset(bool init) {
    if (!m_anim)
        return;
    if (init)
        m_anim->SetToSetupPose();
    for (int color = ToInt(ElementColor::Red); color <= ToInt(ElementColor::Pink); ++color) {
        // An empty name takes the picture off.
        m_anim->SetAttachment(SegmentName(color), {});
        if (init)
            m_anim->SetAttachment(SegmentName(color) + "s", {});
    }
}

void ElementUmbrellaView::UpdateView(std::span<const ElementColor> colorsGot, int count) {
    if (!m_anim)
        return;
    Reset(false);
    // The min keeps first() within the list when the count is larger than the number of colours.
    for (const ElementColor color : colorsGot.first(std::min<size_t>(count, colorsGot.size())))
        m_anim->SetAttachment(SegmentName(ToInt(color)) + "s", SegmentName(ToInt(color)));
}

void ElementUmbrellaView::ShowColor(std::span<const ElementColor> colors) {
    if (!m_anim)
        return;
    for (const ElementColor color : colors)
        m_anim->SetAttachment(SegmentName(ToInt(color)), SegmentName(ToInt(color)));
}

} // namespace match3
