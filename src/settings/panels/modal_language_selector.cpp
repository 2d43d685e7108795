#include "settings/panels/modal_language_selector.h"

#include "engine/async/waits.h"
#include "engine/canvas/text.h"
#include "engine/locale/locale.h"
#include "engine/render/pictures_under.h"
#include "engine/system/clocks.h"
#include "fx/components/component_object_info_bar.h"
#include "game/consts.h"
#include "platform/assets/asset_fetch_system.h"
#include "settings/audio/audio_manager.h"
#include "settings/panels/modal_settings.h"
#include "settings/text/language_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(LanguageSelectorItem);
REGISTER_COMPONENT(Modal_LanguageSelector);

void LanguageSelectorItem::Describe(Fields& fields) {
    fields.Add("label_languageName", label_languageName);
    fields.Add("m_selectionHighlight", m_selectionHighlight);
    fields.Add("btn_select", btn_select);
}

void LanguageSelectorItem::OnCreated() {
    btn_select->Clicked.Subscribe(this, &LanguageSelectorItem::Event_Tapped);
}

namespace {

// Arabic is shaped for the screen.
std::string ShownName(const std::string& languageName, const std::string& languageCode) {
    return languageCode == "ar" ? ScriptLocalization::FixWithSafeTag(languageName) : languageName;
}

// Each language under its own name, as its row shows it.
std::vector<std::string> ShownNames() {
    std::vector<std::string> names;
    for (const auto& [name, code] : LanguageManager::LocalizedLanguageNameToCode())
        names.push_back(ShownName(name, code));
    return names;
}

} // namespace

void LanguageSelectorItem::SetInfo(const std::string& languageName, std::string languageCode,
                                   Ref<Modal_LanguageSelector> selector) {
    label_languageName->SetText(ShownName(languageName, languageCode));
    m_languageSelectorDialog = std::move(selector);
    LanguageCode = std::move(languageCode);
}

bool LanguageSelectorItem::MakeLetters() const {
    return !label_languageName || label_languageName->MakeLetters();
}

void LanguageSelectorItem::Event_Tapped() {
    if (!m_languageSelectorDialog)
        m_languageSelectorDialog = GetComponentInParent<Modal_LanguageSelector>();
    m_languageSelectorDialog->Event_LanguageSelected(this);
}

void Modal_LanguageSelector::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_close", btn_close);
    fields.Add("trans_content", trans_content);
    fields.Add("btn_Save", btn_Save);
}

void Modal_LanguageSelector::OnInitUI() {
    UIPanelBase::OnInitUI();
    btn_Save->Clicked.Subscribe(this, &Modal_LanguageSelector::Event_SaveAndExit);
    btn_close->Clicked.Subscribe(this, &Modal_LanguageSelector::Event_CancelCloseBox);
}

Routine Modal_LanguageSelector::OnShowUI() {
    engine::Locale::ReadOthersAhead();
    if (GridChildren.empty())
        co_await CreateItems();
    co_await WaitForNames();

    const std::string language = LanguageManager::CurrentLangaugeCode();
    const auto current =
        std::ranges::find_if(GridChildren, [&](const auto& item) { return item->LanguageCode == language; });
    if (current != GridChildren.end())
        m_currentSelection = *current;
    RefreshHighlights();
    co_await UIPanelBase::OnShowUI();
}

void Modal_LanguageSelector::MakeAhead() {
    // The language chosen in the list has its texts read by then.
    engine::Locale::ReadOthersAhead();
    UISystem::BuildPanelAhead(Consts::UIPanel_ChooseLanguage);
    UISystem::BuildPanelAhead(Consts::UI_ChooseLanguage_Item);
    engine::Text::MakeLettersAhead(ShownNames());
}

Routine Modal_LanguageSelector::CreateItems() {
    const auto& languages = LanguageManager::LocalizedLanguageNameToCode();
    // Their letters are made while the rows are.
    engine::Text::MakeLettersAhead(ShownNames());
    std::vector<Task<Ref<SceneObject>>> creations;
    for (size_t i = 0; i < languages.size(); ++i)
        creations.push_back(AssetFetchSystem::Instance().InstantiateAsync("UI_ChooseLanguage_Item", trans_content));

    auto creation = creations.begin();
    for (const auto& [name, code] : languages) {
        const Ref<SceneObject> object = co_await *creation++;
        if (!object)
            continue;
        GridChildren.push_back(object->GetComponent<LanguageSelectorItem>());
        GridChildren.back()->SetInfo(name, code, this);
    }
}

// Each name is written in its own script, most of which nothing else on the screen has shown, so their letters are
// still being made as the rows come: the list waits for them rather than open with rows empty, a frame at a time, as
// it waits for its pictures, and a little longer, since a list of languages without their names is of no use.
Routine Modal_LanguageSelector::WaitForNames() {
    constexpr double kMostMilliseconds = 2.5 * engine::kMostMillisecondsUnseen;
    constexpr int kMostFrames = 30;
    const auto named = [this] {
        return std::ranges::all_of(GridChildren,
                                   [](const Ref<LanguageSelectorItem>& item) { return !item || item->MakeLetters(); });
    };
    const double until = engine::WallMilliseconds() + kMostMilliseconds;
    for (int frame = 0; !named() && frame < kMostFrames; ++frame) {
        // Where late results are waited for, the letters come in a set frame, whatever the clock says.
        if (!engine::Waits::AreLateResultsWaited() && engine::WallMilliseconds() >= until)
            break;
        co_await WaitFrame();
    }
}

void Modal_LanguageSelector::Event_LanguageSelected(Ref<LanguageSelectorItem> item) {
    m_currentSelection = std::move(item);
    RefreshHighlights();
    if (m_currentSelection)
        engine::Text::MakeLettersAhead(m_currentSelection->LanguageCode);
    AudioManager::Instance()->Play(AudioManager::SFX_OptionToggleOn);
}

void Modal_LanguageSelector::RefreshHighlights() const {
    for (const Ref<LanguageSelectorItem>& item : GridChildren)
        item == m_currentSelection ? item->ShowSelectionHighlight() : item->HideSelectionHighlight();
}

void Modal_LanguageSelector::Event_SaveAndExit() {
    if (m_currentSelection) {
        LanguageManager::PlayerSelectedNewLanguage(m_currentSelection->LanguageCode);
        if (const auto hud = CommonUISystem::Instance())
            hud->Refresh_ByChangeLanguage();
    }
    HideSelf();
    if (const auto settings = UISystem::Instance().TryGetUI<Modal_Settings>(Consts::UIPanel_Setting))
        settings->Refresh();
}

void Modal_LanguageSelector::Event_CancelCloseBox() {
    if (const auto hud = CommonUISystem::Instance(); hud && hud->mainPanel)
        hud->mainPanel->ObjectInfoBar->ForceUpdataCurrent_ShowInfo();
    HideSelf();
}
