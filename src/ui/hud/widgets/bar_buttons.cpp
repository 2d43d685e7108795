/*
 * Small HUD parts that turn a press into a window, or the state of a level into a label. The
 * currency buttons and the restore button keep no state and ask for their panel by name. The
 * chalice popup gets its callback from a definition, which has to arrive before Confirm for
 * anything but closing to happen. The challenge clock is not told of changes: it polls the level
 * controller on each update and rewrites its label.
 */
#include "ui/hud/widgets/bar_buttons.h"

#include "game/game.h"
#include "game/levels/challenge_level_controller.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

#include <cmath>

REGISTER_COMPONENT(UIPanel_RestoreButton);
REGISTER_COMPONENT(HudChallengeClock);

namespace Harrowick::Garden::Components {

REGISTER_COMPONENT(Component_NGUI_Button_Coins);
REGISTER_COMPONENT(Component_NGUI_Button_Energy);
REGISTER_COMPONENT(Component_NGUI_Button_Stones);
REGISTER_COMPONENT(Component_NGUI_ModalEarnChalice);

void Component_NGUI_Button_Coins::OnCreated() {
    // The press is subscribed to here in code, while the energy and stones buttons expose theirs
    // as a named handler in Describe.
    btn_Coin->Clicked.Subscribe(this, &Component_NGUI_Button_Coins::Event_ButtonPressed);
}

void Component_NGUI_Button_Coins::Event_ButtonPressed() {
    hud::OpenPopup("UIPanel_CoinInfo");
}

void Component_NGUI_Button_Energy::Describe(Fields& fields) {
    fields.Handler("Event_ButtonPressed", this, &Component_NGUI_Button_Energy::Event_ButtonPressed);
}

void Component_NGUI_Button_Energy::Event_ButtonPressed() {
    UISystem::Instance().OpenUIPanel("UIPanel_EnergyInfo");
}

void Component_NGUI_Button_Stones::Describe(Fields& fields) {
    fields.Handler("Event_ButtonPressed", this, &Component_NGUI_Button_Stones::Event_ButtonPressed);
}

void Component_NGUI_Button_Stones::Event_ButtonPressed() {
    UISystem::Instance().OpenUIPanel("UIPanel_StoneInfo");
}

void Component_NGUI_ModalEarnChalice::Describe(Fields& fields) {
    PopupUIBase::Describe(fields);
    fields.Handler("Confirm", this, &Component_NGUI_ModalEarnChalice::Confirm);
    fields.Handler("Cancel", this, &Component_NGUI_ModalEarnChalice::Cancel);
}

void Component_NGUI_ModalEarnChalice::InitPanel() {
    InitByDefaultFormat();
    SetInitUI();
}

void Component_NGUI_ModalEarnChalice::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // Only the confirm callback is kept from the definition, so Cancel just hides the popup and
    // reports to nobody.
    _confirmCallback = definition->ConfirmCallback;
}

void Component_NGUI_ModalEarnChalice::Confirm() {
    // The callback runs while the popup is still up, and hiding comes after it. Without a callback
    // the popup simply closes.
    RunIfSet(_confirmCallback);
    Hide();
}

void Component_NGUI_ModalEarnChalice::Hide() {
    UISystem::Instance().HideUI(Ref<UIBase>(this));
}

} // namespace Harrowick::Garden::Components

void UIPanel_RestoreButton::Describe(Fields& fields) {
    fields.Add("RestoreButton", RestoreButton);
    fields.Add("RestoreLabel", RestoreLabel);
}

void UIPanel_RestoreButton::OnCreated() {
    RestoreButton->Clicked.Subscribe(this, &UIPanel_RestoreButton::OnClickResoreButton);
}

void UIPanel_RestoreButton::OnClickResoreButton() {
    UISystem::Instance().OpenUIPanel("UIPanel_DownloadCloudSave");
}

void UIPanel_RestoreButton::HideRestoreButton() {
    Object()->SetActive(false);
    hud::Show(RestoreButton, false);
    hud::Show(RestoreLabel, false);
}

void HudChallengeClock::Describe(Fields& fields) {
    fields.Add("face", m_face);
    fields.Add("label", m_label);
}

void HudChallengeClock::Update() {
    constexpr int kHurrySeconds = 10;
    constexpr Color kHurryColor{1, 0.45f, 0.35f, 1};

    // Outside a challenge area the controller is not even asked for, and null stands for "no
    // clock".
    const auto challenge = Game::InAChallengeArea() ? ChallengeLevelController::Instance() : nullptr;
    m_face->SetActive(challenge && challenge->totalTimeInSeconds > 0);
    if (!challenge)
        return;
    // Rounding up keeps the last second on show until it has run out: 125.3 seconds left gives
    // 126, written as 2:06, and 0.2 gives 0:01. Once time is up the value is fixed at 0, so an
    // overrun cannot print a negative time.
    const int seconds = challenge->IsTimeUp() ? 0 : static_cast<int>(std::ceil(challenge->TimeLeftInSeconds()));
    hud::Write(m_label, fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    // The rounded figure is compared, so the colour turns just as the label reaches 0:10.
    m_label->SetColor(seconds <= kHurrySeconds ? kHurryColor : Color::White());
}
