/*
 * Runs the dialog in which the player names a creature. Showing it copies the creature and the
 * callback out of the request and fills the input; Okay then checks the characters, adds quotation
 * marks, checks for profanity, and only after that stores the name and closes. A refused name
 * leaves the dialog open and the creature unchanged.
 */
#include "garden/creatures/ui_panel_set_elves_name.h"

#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "engine/values/utf.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/creatures/monster.h"
#include "services/utils/profanity_check.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(UIPanel_SetElvesName);

namespace {

constexpr auto kHeaderTerm = "Dialogs/Modal_RenameDragon_Header";
constexpr std::string_view kOpeningMarks[] = {"\"", "\u201E", "\u201C", "\u201D"};
constexpr std::string_view kClosingMarks[] = {"\"", "\u201C", "\u201D"};

} // namespace

std::string UIPanel_SetElvesName::k_NO_NAME_FLAG() {
    return ScriptLocalization::Get("Script/TapToSetName");
}

// The test goes by UTF-16 unit, so an emoji stored as two surrogates is refused, since neither
// half is a letter, digit, punctuation or space. An empty name passes.
bool UIPanel_SetElvesName::HasOnlyAllowedCharacters(std::string_view name) {
    return std::ranges::all_of(engine::ToUtf16(name), [](char16_t unit) {
        return engine::IsLetter(unit) || engine::IsDigit(unit) || engine::IsPunctuation(unit) ||
               engine::IsWhiteSpace(unit);
    });
}

// Each side is looked at separately, so a name that already has its marks does not get a second
// pair: Bob gains both, and one with only an opening mark gains just the closing one. An empty
// name stays empty.
std::string UIPanel_SetElvesName::Quoted(std::string name) {
    if (name.empty())
        return name;
    if (std::ranges::none_of(kOpeningMarks, [&](auto mark) { return name.starts_with(mark); }))
        name.insert(0, "\"");
    if (std::ranges::none_of(kClosingMarks, [&](auto mark) { return name.ends_with(mark); }))
        name += '"';
    return name;
}

void UIPanel_SetElvesName::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("title", t_Title);
    fields.Add("firstDragon", t_FirstDragon);
    fields.Add("input", t_InputName);
    fields.Add("icon", DragonIconObj);
    fields.Handler("OnOkay", this, &UIPanel_SetElvesName::Event_OkayPressed);
    fields.Handler("OnClose", this, &UIPanel_SetElvesName::Event_ClosePressed);
}

Routine UIPanel_SetElvesName::OnShowUI() {
    InitFromDefinition(DataAs<UIPanelData_SetElvesName>()->definition);
    return UIPanelBase::OnShowUI();
}

void UIPanel_SetElvesName::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto request = definition.As<SetElfNamePopupDefinition>();
    // A request of another type, or one without a creature, changes nothing; Okay does nothing as
    // long as `_currentDragon` is null.
    if (!request || !request->Elf)
        return;
    hud::WriteTerm(t_Title, request->IsFirstElf ? "Script/FirstDragon_Header" : kHeaderTerm);
    t_FirstDragon->Object()->SetActive(request->IsFirstElf);
    _currentDragon = request->Elf;
    _callback = request->Callback;
    DrawnObject::CreateIcon_ForUI(_currentDragon->GetPrefabName(), DragonIconObj, true);
    ResetInputDefaults();
}

void UIPanel_SetElvesName::ResetInputDefaults() {
    t_InputName->SetText(_currentDragon ? _currentDragon->FirstName : k_NO_NAME_FLAG());
}

void UIPanel_SetElvesName::Event_OkayPressed() {
    if (!_currentDragon)
        return;
    // The typed text is left in the input here, so the player can correct it; a profane name is
    // instead replaced by the former one.
    if (!HasOnlyAllowedCharacters(t_InputName->GetText())) {
        return UISystem::Instance().ShowUI(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
            Wording::Term(kHeaderTerm), Wording::Term("Script/String_Not_Valid"), Wording::Term("Script/Button_Okay"),
            true));
    }
    // Quoting comes before the profanity check, so the text checked is exactly the text stored.
    const std::string name = Quoted(t_InputName->GetText());
    if (ProfanityCheck::IsProfane(name)) {
        ResetInputDefaults();
        return ProfanityCheck::ShowNameNotAllowedModal(name);
    }
    if (_currentDragon->Selected())
        _currentDragon->SetLabel(name);
    _currentDragon->FirstName = name;
    if (_callback)
        _callback(name);
    HideSelf();
}
