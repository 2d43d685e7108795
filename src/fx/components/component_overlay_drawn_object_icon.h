#pragma once

#include "engine/prelude.h"

namespace engine {
class Image;
class RigGraphic;
} // namespace engine

class DrawnObject;

// A slot of a panel that shows a board object.
class Component_Overlay_DrawnObjectIcon : public Component {
public:
    bool HasDrawnObject() const { return static_cast<bool>(m_drawnObject); }
    std::string PrefabNameOfDrawnObject() const;
    void FitDrawnObjectIntoBound(const Ref<DrawnObject>& copy, bool alignToBottom,
                                 const std::vector<Ref<engine::Image>>& images,
                                 const std::vector<Ref<engine::RigGraphic>>& rigs);

    // Writes the time onto the picture of an unlimited booster.
    void FillInfiniteText(int seconds);

    Ref<DrawnObject> m_drawnObject;
    bool disableBaseTween = false;
};
