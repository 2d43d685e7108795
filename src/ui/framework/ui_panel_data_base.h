#pragma once

#include "ui/framework/ui_data_base.h"

// The layers of the interface, from back to front.
enum class UIShowLayer { Main, Popup, Top, Loading, MostTop };

// The request with which the game's panels are opened. A panel that needs more derives its own.
class UIPanelDataBase : public UIDataBase {
public:
    explicit UIPanelDataBase(std::string prefabName, UIShowLayer layer = UIShowLayer::Popup)
        : UIDataBase(std::move(prefabName), std::string(EnumName(layer))), m_layer(layer) {}

    // The layer that it was made with. The panel is placed by `UIShowLayer_`, which an opener may rewrite.
    UIShowLayer Layer() const { return m_layer; }

    Shared<UIPanelDataBase> SetAudioEffectActive(bool active) {
        playShowAudioEffect = active;
        return Share(this);
    }

    // Whether a page turns audibly as it opens.
    bool playShowAudioEffect = true;

private:
    UIShowLayer m_layer;
};
