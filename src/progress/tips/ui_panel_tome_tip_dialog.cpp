/*
 * Shows one page of a tip at a time and turns taps into page changes. SetData draws the tip's
 * CurrentStep, and Tapped or PreviousTapped first moves that step inside the tip and then calls
 * SetData again. The panel therefore keeps no page number of its own, only the tip in
 * m_currentTomeTip. Once the last page is passed, the tip reports DialogComplete, the panel hides,
 * and the tip is told that it has finished. The two icons are created asynchronously, so the
 * labels are filled after them.
 */
#include "progress/tips/ui_panel_tome_tip_dialog.h"

#include "data/definitions/match_object_definition.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/game_tween.h"
#include "garden/objects/drawn_object.h"
#include "progress/tips/tome_tip.h"
#include "settings/text/script_localization.h"
#include "ui/hud/hud_parts.h"
#include "ui/widgets/bouncing_arrow.h"
#include "ui/widgets/ui_transition.h"

using hud::Show;

namespace {

// Whoever the row names, the dialog's speaker is always the ladybug.
constexpr auto kSpeaker = "GardenElf_Ladybug_4";

// A creature that faces right is turned to face the text.
void FaceTheText(const Ref<DrawnObject>& icon, const Ref<Component_Overlay_DrawnObjectIcon>& container) {
    if (icon && icon->IsABeing() && icon->Object()->LocalScale().x > 0)
        container->Object()->SetLocalScale(Vector3(-1, 1, 1));
}

} // namespace

REGISTER_COMPONENT(UIPanel_TomeTipDialog);

void UIPanel_TomeTipDialog::Describe(Fields& fields) {
    fields.Add("clickColliders", clickColliders);
    fields.Add("m_drawnSpeaker", m_drawnSpeaker);
    fields.Add("m_drawnFocalObject", m_drawnFocalObject);
    fields.Add("m_label_focusObject", m_label_focusObject);
    fields.Add("m_label_textWide", m_label_textWide);
    fields.Add("m_label_textNarrow", m_label_textNarrow);
    fields.Add("m_label_header", m_label_header);
    fields.Add("m_label_pageCount", m_label_pageCount);
    fields.Add("m_transitioner", m_transitioner);
    fields.Handler("Tapped", this, &UIPanel_TomeTipDialog::Tapped);
    fields.Handler("PreviousTapped", this, &UIPanel_TomeTipDialog::PreviousTapped);
}

// Hide drops the tip at once while the transition may still be fading, so this is already false
// during a fade out.
bool UIPanel_TomeTipDialog::IsShowing() const {
    return m_transitioner && m_transitioner->IsShowing() && m_currentTomeTip;
}

void UIPanel_TomeTipDialog::FadeIn() {
    if (m_transitioner)
        m_transitioner->Show(false);
}

// The tip is taken by value so that the coroutine owns a share of it: `page` points into the tip
// and is used again after both awaits, when the panel may already have let go of it.
Task<> UIPanel_TomeTipDialog::SetData(Shared<TomeTip> tomeTip, Shared<MatchObjectDefinition> def) {
    tappedComplete = false;
    // Page turns pass no definition, so the value stored when the tip was opened survives them.
    if (def)
        drawnObjectSelectedGameTip = def->Selected_GameTip;
    m_currentTomeTip = tomeTip;
    TomeTipStep& page = tomeTip->CurrentStep;

    Show(m_drawnSpeaker, page.HasSpeaker());
    if (page.HasSpeaker() && m_drawnSpeaker) {
        // FaceTheText may have mirrored this container for an earlier page. Without the reset, a
        // creature that needs no turning would inherit the flip.
        m_drawnSpeaker->Object()->SetLocalScale(Vector3(1));
        // `page` is a reference, so this overwrites the speaker in the tip's own current step.
        page.SpeakerPrefab = kSpeaker;
        m_drawnSpeaker->DestoryIconAndReset();
        FaceTheText(co_await DrawnObject::CreateIcon_ForUIAsync(kSpeaker, m_drawnSpeaker, true, true), m_drawnSpeaker);
    }

    Show(m_drawnFocalObject, page.HasFocalObject());
    Show(m_label_focusObject, page.HasFocalObject());
    if (page.HasFocalObject() && m_drawnFocalObject) {
        m_drawnFocalObject->Object()->SetLocalScale(Vector3(1));
        m_drawnFocalObject->DestoryIconAndReset();
        // A definition wins over the page's own prefab. After a page turn there is none, and the
        // page's prefab is used.
        const std::string focal = def ? def->PrefabName : page.FocalObjectPrefab;
        const Ref<DrawnObject> icon =
            co_await DrawnObject::CreateIcon_ForUIAsync(focal, m_drawnFocalObject, false, true);
        FaceTheText(icon, m_drawnFocalObject);
        // The name is that of the object shown, also on a page that names it itself; without one, no earlier tip's
        // name is left under it.
        if (m_label_focusObject)
            hud::WriteName(m_label_focusObject, icon ? icon->Definition : nullptr);
    }

    if (m_label_header)
        m_label_header->SetText(tomeTip->m_locKey_header.empty() ? ""
                                                                 : ScriptLocalization::Get(tomeTip->m_locKey_header));
    Show(m_label_pageCount, tomeTip->HasMultiplePages());
    if (m_label_pageCount && tomeTip->HasMultiplePages())
        m_label_pageCount->SetText(fmt::format("{}/{}", page.PageNumber, tomeTip->NumPages()));
    // The narrow label leaves room for the focal picture; exactly one of the two body labels is
    // shown.
    const Ref<engine::Text> body = page.HasFocalObject() ? m_label_textNarrow : m_label_textWide;
    Show(m_label_textNarrow, page.HasFocalObject());
    Show(m_label_textWide, !page.HasFocalObject());
    if (body)
        body->SetText(page.Text());

    GameTween::PunchScale(Object(), "Punch TomeTip", 1, 0.025f);
    BouncingArrow::Enable(page.ArrowID);
    for (const Ref<engine::Button>& collider : clickColliders) {
        if (collider)
            collider->SetEnabled(true);
    }
    // The other colliders are only enabled; the first one also has its object activated.
    if (!clickColliders.empty() && clickColliders.front())
        clickColliders.front()->Object()->SetActive(true);
}

void UIPanel_TomeTipDialog::Tapped() {
    if (tappedComplete || !m_currentTomeTip)
        return;
    // Hide clears m_currentTomeTip, so this copy keeps the tip alive for the
    // TomeTipFinishedShowing call that follows it.
    const Shared<TomeTip> tip = m_currentTomeTip;
    tip->Advance();
    if (tip->DialogComplete) {
        // Further taps are ignored until SetData opens a page again and clears the flag.
        tappedComplete = true;
        Hide();
        tip->TomeTipFinishedShowing();
        goNextTutorDelay = -1;
        return;
    }
    tappedComplete = false;
    SetData(tip, nullptr);
}

void UIPanel_TomeTipDialog::PreviousTapped() {
    if (!m_currentTomeTip)
        return;
    m_currentTomeTip->GoBackOnePage();
    SetData(m_currentTomeTip, nullptr);
}

void UIPanel_TomeTipDialog::Hide() {
    if (m_transitioner)
        m_transitioner->Hide();
    m_currentTomeTip = nullptr;
}

// Unlike Hide, this leaves no fade running.
void UIPanel_TomeTipDialog::EndNow() {
    if (m_transitioner)
        m_transitioner->HideImmediate();
    if (m_transitioner)
        m_transitioner->ForceEnd();
    m_currentTomeTip = nullptr;
}

Routine UIPanel_TomeTipDialog::CheckItemStoreTutor() {
    co_await WaitFrame();
}

Routine UIPanel_TomeTipDialog::CheckDeadLandTutor() {
    co_await WaitFrame();
}
