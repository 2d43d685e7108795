/*
 * Tests texts against one word filter, built from a blocked and an allowed list at its first use,
 * and shows the dialog that turns a name down. The checks and the two list getters share that
 * filter, while reducing a text needs neither list. The two dialogs carry the same words; one also
 * runs a callback from its button.
 */
#include "services/utils/profanity_check.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/values/word_filter.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"

namespace {

std::vector<std::string> ReadList(std::string_view file) {
    const auto text = engine::content::ReadText(file);
    // A missing list is logged and then read as empty text, so the filter is still built, with no
    // words from that list.
    if (!text)
        engine::Log::Error("[ProfanityCheck] The word list {} is missing.", file);
    return engine::WordFilter::ReadList(text.value_or(""));
}

const engine::WordFilter& Filter() {
    // Built at the first call and kept until the program ends, so the references that the getters
    // return stay valid.
    static const engine::WordFilter filter(ReadList("words/blocked.txt"), ReadList("words/allowed.txt"));
    return filter;
}

// The name stays as the player wrote it.
Wording RefusalBody(const std::string& input) {
    // The lambda holds its own copy of the input and can run after the caller's string is gone.
    return Wording::Made(
        [input] { return input + "\n\n" + ScriptLocalization::Get("Script/Dialog_ProfaneName_Body"); });
}

} // namespace

const std::string ProfanityCheck::NonAlphanumericReplacer{engine::WordFilter::NonAlphanumeric};

bool ProfanityCheck::IsProfane(const std::string& input) {
    return Filter().IsProfane(input);
}

std::string ProfanityCheck::GetReducedInput(const std::string& input) {
    return engine::WordFilter::Reduce(input);
}

bool ProfanityCheck::IsLimitChat(const std::string& input) {
    return Filter().IsLimitChat(input);
}

const std::unordered_set<std::string>& ProfanityCheck::K_BAD_NAMES() {
    return Filter().Blocked();
}

const std::unordered_set<std::string>& ProfanityCheck::K_SAFE_NAMES() {
    return Filter().Allowed();
}

void ProfanityCheck::ShowNameNotAllowedModal(const std::string& input) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Script/Dialog_ProfaneName_Header"), RefusalBody(input)));
}

void ProfanityCheck::ShowNameNotAllowedModal(const std::string& input, std::function<void()> callback) {
    UISystem::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
                       Wording::Term("Script/Dialog_ProfaneName_Header"), RefusalBody(input),
                       Wording::Term("Script/Button_Okay"), true, UIAction(std::move(callback))),
                   ShowUIType::AddFirst);
}
