/*
 * Answers which buttons the tutorials have unlocked, writes labels, and gives the HUD its
 * countdown texts and access to panels. The unlocking tests all rest on HasStarted. The label
 * writers all end in Write, which either hands the label a function that makes its words or sets
 * plain text.
 */
#include "ui/hud/hud_parts.h"
#include "ui/framework/countdown.h"

#include "data/definitions/match_object_definition.h"
#include "platform/firebase/firebase_system.h"
#include "platform/time/timer_system.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

namespace hud {

bool HasStarted(const std::string& tutorial) {
    const auto tutor = UI_TutorManager::Instance();
    // With no tutorial manager every tutorial counts as started, so the settings come in and the
    // cloud icon stays out.
    return !tutor || tutor->HasStartTutor(tutorial);
}

bool SettingsLetIn() {
    return HasStarted(kTutorTapEggNests);
}
bool CloudIconLetIn() {
    return !SettingsLetIn();
}
bool Match3LetIn() {
    return HasStarted(kTutorTapEggNests);
}
// From the end of the nest's tutorial, during which only the nest is meant to be tapped, unless the isles' own has
// begun.
bool LevelPickerLetIn() {
    if (HasStarted(kTutorEnterLevel))
        return true;
    const auto tutor = UI_TutorManager::Instance();
    // The start alone is not enough: HasStarted can be true while tap_egg_nests still runs, and
    // the button waits until that is over.
    return HasStarted(kTutorTapEggNests) && !(tutor && tutor->IsInTutorName("tap_egg_nests"));
}
bool ElfBookLetIn() {
    return HasStarted(kTutorTapEggNests);
}

void Write(const Ref<engine::Text>& label, Wording words) {
    if (!label)
        return;
    if (words.Maker())
        return label->SetLocalized(words.Maker());
    // Writing the same words again leaves the label alone.
    if (std::string text = std::move(words).TakeText(); label->GetText() != text)
        label->SetText(std::move(text));
}

void WriteTerm(const Ref<engine::Text>& label, std::string term) {
    Write(label, Wording::Term(std::move(term)));
}

void WriteLocalized(const Ref<engine::Text>& label, std::function<std::string()> make) {
    Write(label, Wording::Made(std::move(make)));
}

void WriteName(const Ref<engine::Text>& label, Shared<MatchObjectDefinition> definition, std::string otherwise) {
    if (!definition)
        return Write(label, std::move(otherwise));
    // The function holds the definition itself, so the name can be made again after the caller has
    // let go of it.
    WriteLocalized(label, [definition = std::move(definition)] { return definition->Name(); });
}

Ref<UIPanel_MainPanel> MainPanel() {
    const auto system = CommonUISystem::Instance();
    return system ? system->mainPanel : nullptr;
}

void OpenPopup(const std::string& panelName) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(panelName));
}

std::string TimeUntil(engine::DateTimeOffset end) {
    return countdown::Until(end, countdown::Form::Short);
}

std::string TimeUntilMidnight() {
    // The day ends at midnight UTC by the server's clock, not the player's: at 22:30 the end is
    // 00:00 of the next day, 90 minutes away.
    return TimeUntil(
        engine::DateTimeOffset(TimerSystem::ServerUtcNow().UtcDateTime().Date().AddDays(1), engine::TimeSpan()));
}

void WriteTimeUntilMidnight(const Ref<engine::Text>& label) {
    WriteLocalized(label, [] { return TimeUntilMidnight(); });
}

void ReportSetUpFailure(std::string_view step, const std::exception& error) {
    Log::Error("Setting up the HUD failed at '{}': {}", step, error.what());
    FirebaseSystem::Instance().SetForbidUploadCloudData(true);
}

} // namespace hud
