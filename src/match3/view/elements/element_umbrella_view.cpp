#include "match3/view/elements/element_umbrella_view.h"

#include "engine/rig/rig.h"

namespace match3 {

ElementUmbrellaView::ElementUmbrellaView(Ref<engine::Rig> anim, int subType)
    : m_anim(std::move(anim)),
      m_animPrefix(fmt::format("yusan{}_", subType < 2   ? 5
                                           : subType < 4 ? 6
                                                         : 7)) {}

void ElementUmbrellaView::Reset(bool init) {
    if (!m_anim)
        return;
    if (init)
        m_anim->SetToSetupPose();
    for (int color = ToInt(ElementColor::Red); color <= ToInt(ElementColor::Pink); ++color) {
        m_anim->SetAttachment(SegmentName(color), {});
        if (init)
            m_anim->SetAttachment(SegmentName(color) + "s", {});
    }
}

void ElementUmbrellaView::UpdateView(std::span<const ElementColor> colorsGot, int count) {
    if (!m_anim)
        return;
    Reset(false);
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
