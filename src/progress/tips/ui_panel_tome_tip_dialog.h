#pragma once

#include "engine/prelude.h"

namespace engine {
class Button;
class Text;
} // namespace engine
class Component_NGUI_UITransition;
class Component_Overlay_DrawnObjectIcon;
class MatchObjectDefinition;
class TomeTip;

// The one dialog in which scripted tips are told. It stays in the scene, outside the panel stack, and fades in and out
// through its container's transition.
class UIPanel_TomeTipDialog : public Component {
public:
    void Describe(Fields& fields) override;

    bool IsShowing() const;
    // Fills the dialog with the tip's current page.
    Task<> SetData(Shared<TomeTip> tomeTip, Shared<MatchObjectDefinition> def);
    void FadeIn();
    // Turns the page, or closes after the last one.
    void Tapped();
    void PreviousTapped();
    void Hide();
    // Ends the fade at once, hidden.
    void EndNow();
    void SetGoNextTutorDelayTime(float seconds) { goNextTutorDelay = seconds; }

    Routine CheckItemStoreTutor();
    Routine CheckDeadLandTutor();

    const Shared<TomeTip>& CurrentTip() const { return m_currentTomeTip; }

private:
    std::vector<Ref<engine::Button>> clickColliders;
    Ref<Component_Overlay_DrawnObjectIcon> m_drawnSpeaker, m_drawnFocalObject;
    Ref<engine::Text> m_label_focusObject, m_label_textWide, m_label_textNarrow, m_label_header, m_label_pageCount;
    Ref<Component_NGUI_UITransition> m_transitioner;

    Shared<TomeTip> m_currentTomeTip;
    std::string drawnObjectSelectedGameTip;
    bool tappedComplete = false;
    float goNextTutorDelay = -1;
};
