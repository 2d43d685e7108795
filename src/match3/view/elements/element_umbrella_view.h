#pragma once

#include <memory>
#include <span>

#include "engine/prelude.h"
#include "match3/model/types.h"

namespace engine {
class Rig;
}

namespace match3 {

// The coloured segments of an umbrella, which are attachments of its rig. Each colour has a bone for the strike that
// wins it, and one ending in "s" on which it stays.
class ElementUmbrellaView {
public:
    ElementUmbrellaView(Ref<engine::Rig> anim, int subType);

    // Clears the struck segments, and with `init` the lasting ones too.
    void Reset(bool init);
    // Shows the first `count` colours as won before.
    void UpdateView(std::span<const ElementColor> colorsGot, int count);
    // Shows colours as won by the present strike.
    void ShowColor(std::span<const ElementColor> colors);

private:
    std::string SegmentName(int color) const { return m_animPrefix + std::to_string(color); }

    Ref<engine::Rig> m_anim;
    std::string m_animPrefix;
    std::shared_ptr<const void> m_segmentsRead = std::make_shared<int>(); // keeps the segments' pictures read
};

} // namespace match3
