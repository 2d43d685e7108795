/*
 * Places a tutorial speech bubble over the player's portrait, fills its text, icon and profile,
 * and has toasts and garden words keep clear of it. ShowDialogue sets this up for one line of
 * speech and may be called again for the next; HideDialogue takes back the changes made to the
 * toasts, the words and the HUD's score. Neither one activates or deactivates the bubble's own
 * object, which is left to the caller.
 */
#include "progress/tutorial/ui_dialogue_tip.h"

#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/keep_clear_of_hud.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(UI_DialogueTip);

void UI_DialogueTip::Describe(Fields& fields) {
    fields.Add("bubble", bubble);
    fields.Add("txt_Content", txt_Content);
    fields.Add("iconRoot", iconRoot);
    fields.Add("profileRoot", profileRoot);
    fields.Add("txt_Power", txt_Power);
}

void UI_DialogueTip::ShowDialogue(const std::string& icon, const std::string& content, bool useOtherProfile) {
    const Ref<UIPanel_MainPanel> panel = hud::MainPanel();
    // At the player's portrait, seen through the interface's camera.
    if (panel && panel->profileBgTran) {
        if (const Ref<engine::Camera> camera = UISystem::Instance().UICamera()) {
            Vector3 screen = camera->WorldToScreenPoint(panel->profileBgTran->Position());
            screen.z = 0;
            Object()->SetPosition(screen);
        }
    }
    hud::Show(panel ? panel->ScoreRoot : nullptr, !useOtherProfile);
    // The old registration goes before the new one is made, so lines shown in a row, with no
    // HideDialogue between them, don't pile up.
    Toast::Instance().StopKeepingClearOf(bubble);
    Toast::Instance().KeepClearOf(bubble, nullptr);
    hud::KeepWordsClearOf(bubble);
    hud::Show(profileRoot, useOtherProfile);
    if (useOtherProfile && txt_Power) {
        const Shared<LevelData> level = Game::CurrentLevelData();
        // Outside a home area, or without level data, the text is emptied so that an earlier
        // number doesn't linger.
        txt_Power->SetText(Game::InAHomeArea() && level ? std::to_string(level->GoalsCompleteInAllChains()) : "");
    }
    if (txt_Content) {
        hud::WriteTerm(txt_Content, content);
        if (const Ref<engine::RectTransform> rect = txt_Content->GetComponent<engine::RectTransform>()) {
            // The inset is read before the line below first overwrites it; -1 means not read yet.
            // With a laid-out inset of 120 and a right offset of -20, the text starts at 120
            // beside an icon and at 20 without one, which equals the right margin.
            if (m_textLeftBesideIcon < 0)
                m_textLeftBesideIcon = rect->OffsetMin().x;
            rect->SetOffsetMin({icon.empty() ? -rect->OffsetMax().x : m_textLeftBesideIcon, rect->OffsetMin().y});
        }
    }
    if (!iconRoot)
        return;
    iconRoot->Object()->SetActive(!icon.empty());
    if (!icon.empty())
        DrawnObject::CreateIcon_ForUIAsync(icon, iconRoot, false);
}

void UI_DialogueTip::HideDialogue() {
    Toast::Instance().StopKeepingClearOf(bubble);
    hud::StopKeepingWordsClearOf(bubble);
    const Ref<UIPanel_MainPanel> panel = hud::MainPanel();
    if (panel && panel->ScoreRoot && !panel->ScoreRoot->IsActive())
        panel->ScoreRoot->SetActive(true);
}
