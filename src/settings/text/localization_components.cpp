/*
 * Keeps objects and labels in step with the chosen language. `LanguageWatcher` compares the
 * current code with the one that it last acted on and calls `OnNewLanguage` when they differ; the
 * components built on it then switch their object on or off, or make their text again from a
 * stored term. The check runs from `Update`, and the locale's change event only winds the step
 * counter forward so that the next `Update` makes it. Arabic text set through the engine's own
 * binding takes a separate path, `ShownForm`.
 */
#include "settings/text/localization_components.h"

#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "settings/text/language_manager.h"
#include "settings/text/script_localization.h"

REGISTER_COMPONENT(Localization_ObjectHiderShower);
REGISTER_COMPONENT(Localization_TextObjectToggler);
REGISTER_COMPONENT(LocalizedStringEvent_Arabic);

namespace {

constexpr std::string_view k_REPLACE_NUMBER_SIGN = "{#}";
// The first plain text takes the palette's face and the next two its shade; texts after the third
// keep the colour they have.
constexpr size_t kTintedTextCount = 3;

// A label given a term in a layout shows its text as the texts that the code looks up show, in Arabic without vowel
// marks and with Arabic digits.
[[maybe_unused]] const bool kTermsShown = (engine::Text::SetTermForm(&LocalizedStringEvent_Arabic::ShownForm), true);

struct Palette {
    Color face;
    Color shade;
};

Color Rgb(float red, float green, float blue) {
    // Channels are given from 0 to 255 and stored from 0 to 1, so 171 becomes about 0.67. The
    // alpha is always 1.
    return {red / 255, green / 255, blue / 255, 1};
}

// An id with no entry here makes `SetColor` go back to the default colours.
const std::map<InfoTextColorID, Palette> kPalettes = {
    {InfoTextColorID::Blue, {Rgb(171, 231, 255), Rgb(0, 4, 75)}},
    {InfoTextColorID::Green, {Rgb(94, 255, 140), Rgb(0, 13, 6)}},
    {InfoTextColorID::Red, {Rgb(171, 0, 8), Rgb(255, 255, 255)}},
};

} // namespace

void LanguageWatcher::Describe(Fields& fields) {
    fields.Add("pollForLanguageUpdate", m_pollForLanguageUpdate);
}

void LanguageWatcher::UpdateForNewLanguage(const std::string& newLanguage) {
    // Stored before the hook runs, so that a check made from inside `OnNewLanguage` finds no
    // difference and does not call it again.
    m_thisObjectsMostRecentLanguageCode = newLanguage;
    OnNewLanguage();
}

void LanguageWatcher::CheckLanguage() {
    // The remembered code starts empty, so the first check counts as a change.
    // `Localization_ObjectHiderShower` relies on this to set its object when it is created.
    if (const std::string code = LanguageManager::CurrentLangaugeCode(); code != m_thisObjectsMostRecentLanguageCode)
        UpdateForNewLanguage(code);
}

void LanguageWatcher::OnEnabled() {
    engine::Locale::Changed().Subscribe(this, &LanguageWatcher::CheckInTheNextFrame);
}

void LanguageWatcher::OnDisabled() {
    engine::Locale::Changed().Unsubscribe(this, &LanguageWatcher::CheckInTheNextFrame);
}

void LanguageWatcher::Update() {
    // The counter is compared before it goes up: 0 to 19 return, and the 21st call, which finds
    // 20, goes on. `CheckInTheNextFrame` sets it to 20, so the very next call passes. With polling
    // off the counter is not looked at, and the change event has no effect either.
    if (!m_pollForLanguageUpdate || m_currentPollStep++ < k_pollEveryNUpdates)
        return;
    m_currentPollStep = 0;
    CheckLanguage();
}

void Localization_ObjectHiderShower::Describe(Fields& fields) {
    LanguageWatcher::Describe(fields);
    fields.Add("showInEnglish", m_showInEnglish);
    fields.Add("showInNonEnglish", m_showInNonEnglish);
}

void Localization_ObjectHiderShower::OnNewLanguage() {
    Object()->SetActive(LanguageManager::CurrentLanguageIsEnglish() ? m_showInEnglish : m_showInNonEnglish);
}

void Localization_TextObjectToggler::Describe(Fields& fields) {
    LanguageWatcher::Describe(fields);
    fields.Add("richTextLabel", m_richTextLabel);
    fields.Add("plainTextObjs", m_plainTextObjs);
}

void Localization_TextObjectToggler::OnCreated() {
    for (const Ref<engine::Text>& text : m_plainTextObjs) {
        text->SetSortingLayer("Floating Text");
        // The text itself gets the higher order and its shades share the lower one, all in the
        // same layer.
        text->SetSortingOrder(text == m_plainTextObjs.front() ? 2 : 1);
    }
    // Where a layout has both kinds, the label starts hidden and the plain texts are the ones
    // seen. `Show` goes on writing to both.
    if (m_richTextLabel && !m_plainTextObjs.empty())
        m_richTextLabel->Object()->SetActive(false);
}

void Localization_TextObjectToggler::SetText_ByLocKey(std::string locKey, std::string unlocalizedPrepend,
                                                      std::string unlocalizedAppend, std::string unlocalizedReplace,
                                                      bool isShowLockKey) {
    m_locKey = std::move(locKey);
    // An empty key drops the stored term but leaves the words on screen; later changes of language
    // then leave them alone too, as `Refresh` stops at an empty key.
    if (m_locKey.empty())
        return;
    m_unlocalizedPrepend = std::move(unlocalizedPrepend);
    m_unlocalizedAppend = std::move(unlocalizedAppend);
    m_unlocalizedReplace = std::move(unlocalizedReplace);
    Refresh(isShowLockKey);
}

void Localization_TextObjectToggler::SetText(const std::string& text, std::string unlocalizedPrepend,
                                             std::string unlocalizedAppend) {
    // A text of its own is not written over by the term that it replaced when the language changes.
    m_locKey.clear();
    if (m_richTextLabel && m_richTextLabel->GetText() == text)
        return;
    if (!m_plainTextObjs.empty() && m_plainTextObjs.front()->GetText() == text)
        return;
    m_unlocalizedPrepend = std::move(unlocalizedPrepend);
    m_unlocalizedAppend = std::move(unlocalizedAppend);
    const std::string combined = m_unlocalizedPrepend + text + m_unlocalizedAppend;
    // The prefix is tested after joining, so a prepend in front of "Dialogs/" makes the whole a
    // literal. Without a label it is a literal in any case.
    Show(m_richTextLabel && combined.starts_with("Dialogs/") ? ScriptLocalization::Get(combined) : combined);
}

std::string Localization_TextObjectToggler::GetText() const {
    if (m_richTextLabel)
        return m_richTextLabel->GetText();
    return m_plainTextObjs.empty() ? "" : m_plainTextObjs.front()->GetText();
}

bool Localization_TextObjectToggler::IsRichTextLabelActive() const {
    return m_richTextLabel && m_richTextLabel->Object()->IsActive();
}

bool Localization_TextObjectToggler::IsPlainTextActive() const {
    return !m_plainTextObjs.empty() && m_plainTextObjs.front()->Object()->IsActive();
}

Ref<SceneObject> Localization_TextObjectToggler::GetActiveTextObject() const {
    // The label wins when both kinds are active; the result is null when neither is.
    if (IsRichTextLabelActive())
        return m_richTextLabel->Object();
    return IsPlainTextActive() ? m_plainTextObjs.front()->Object() : nullptr;
}

void Localization_TextObjectToggler::SetColor(InfoTextColorID newColorID) {
    if (std::exchange(colorID, newColorID) == newColorID)
        return;
    // Taken once, before the first tint, so that a later call does not save a tint as a default.
    // The order is that of the plain texts, which lets one index serve both lists.
    if (defaultColors.empty()) {
        for (const Ref<engine::Text>& text : m_plainTextObjs)
            defaultColors.push_back(text->GetColor());
    }

    const auto palette = kPalettes.find(colorID);
    for (size_t i = 0; i < m_plainTextObjs.size(); ++i) {
        if (palette == kPalettes.end())
            m_plainTextObjs[i]->SetColor(defaultColors.at(i));
        else if (i < kTintedTextCount)
            m_plainTextObjs[i]->SetColor(i == 0 ? palette->second.face : palette->second.shade);
    }
}

void Localization_TextObjectToggler::Refresh(bool isShowLockKey) {
    if (m_locKey.empty())
        return;
    const std::string localized = ScriptLocalization::Get(m_locKey);
    // With the prepend "+", the term's text "{#} gems" and the replacement "5", the result is "+5
    // gems". The sign is replaced after joining, so one in the prepend or append is filled in as
    // well. In Arabic it is still there to be found, because `FixWithSafeTag` copies anything in
    // braces unchanged.
    const std::string text = m_unlocalizedPrepend + (isShowLockKey ? localized : "") + m_unlocalizedAppend;
    Show(m_unlocalizedReplace.empty() ? text : engine::Replace(text, k_REPLACE_NUMBER_SIGN, m_unlocalizedReplace));
}

void Localization_TextObjectToggler::Show(const std::string& text) {
    if (m_richTextLabel)
        m_richTextLabel->SetText(text);
    for (const Ref<engine::Text>& plain : m_plainTextObjs) {
        // Empty slots in the list are passed over.
        if (plain)
            plain->SetText(text);
    }
}

std::string LocalizedStringEvent_Arabic::ShownForm(const std::string& value) {
    // Text that has already been through `ScriptLocalization::Get` may pass here again without
    // harm: its marks are gone and its digits are no longer "0" to "9", so a second pass changes
    // nothing.
    const bool isArabic = !value.empty() && LanguageManager::CurrentLanguageIsArabic();
    return isArabic ? ScriptLocalization::FixWithSafeTag(value) : value;
}

void LocalizedStringEvent_Arabic::UpdateString(const std::string& value) {
    LocalizedStringEvent::UpdateString(ShownForm(value));
}
