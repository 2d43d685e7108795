#pragma once

#include "engine/prelude.h"

namespace engine {
class Text;
}
class Component_Overlay_DrawnObjectIcon;

// The speech bubble of the tutorials, at the player's portrait on the HUD.
class UI_DialogueTip : public Component {
public:
    void Describe(Fields& fields) override;

    // `useOtherProfile` shows the bubble's own profile with the goals done, in place of the HUD's score. News, such
    // as a discovery, and what is said in the garden keep clear of the bubble while it shows.
    void ShowDialogue(const std::string& icon, const std::string& content, bool useOtherProfile);
    // Gives the HUD its score back; hiding the bubble is its owner's business.
    void HideDialogue();

private:
    Ref<SceneObject> bubble;
    Ref<engine::Text> txt_Content;
    Ref<Component_Overlay_DrawnObjectIcon> iconRoot;
    Ref<SceneObject> profileRoot;
    Ref<engine::Text> txt_Power;
    // The text's left inset as laid out, beside the icon; without an icon the text takes the icon's room.
    float m_textLeftBesideIcon = -1;
};
