#include "settings/panels/modal_language_selector.h"

#include "engine/canvas/text.h"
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

void LanguageSelectorItem::SetInfo(const std::string& languageName, std::string languageCode,
                                   Ref<Modal_LanguageSelector> selector) {
    label_languageName->SetText(languageCode == "ar" ? ScriptLocalization::FixWithSafeTag(languageName) : languageName);
    m_languageSelectorDialog = std::move(selector);
    LanguageCode = std::move(languageCode);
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
    if (GridChildren.empty())
        co_await CreateItems();

    const std::string language = LanguageManager::CurrentLangaugeCode();
    const auto current =
        std::ranges::find_if(GridChildren, [&](const auto& item) { return item->LanguageCode == language; });
    if (current != GridChildren.end())
        m_currentSelection = *current;
    RefreshHighlights();
    co_await UIPanelBase::OnShowUI();
}

Routine Modal_LanguageSelector::CreateItems() {
    const auto& languages = LanguageManager::LocalizedLanguageNameToCode();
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
