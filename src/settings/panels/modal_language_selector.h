#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Modal_LanguageSelector;

// One language of the list, under its own name.
class LanguageSelectorItem : public Component {
public:
    void Describe(Fields& fields) override;

    void SetInfo(const std::string& languageName, std::string languageCode, Ref<Modal_LanguageSelector> selector);
    void ShowSelectionHighlight() const { m_selectionHighlight->SetActive(true); }
    void HideSelectionHighlight() const { m_selectionHighlight->SetActive(false); }
    // Whether its name's letters are made; begins those that are not.
    bool MakeLetters() const;

    std::string LanguageCode;

private:
    void OnCreated() override;
    void Event_Tapped();

    Ref<engine::Text> label_languageName;
    Ref<SceneObject> m_selectionHighlight;
    Ref<engine::Button> btn_select;
    Ref<Modal_LanguageSelector> m_languageSelectorDialog;
};

// The list of languages. A pick takes effect only when it is saved.
class Modal_LanguageSelector : public UIPanelBase {
public:
    void Describe(Fields& fields) override;

    void OnInitUI() override;
    Routine OnShowUI() override;

    // Begins, while the settings that lead to the list are up, what its first showing would do first: building the
    // templates of the list and of its rows, and making the letters of the names, each in its own script, so that the
    // list comes in fewer frames, which on a busy wide screen are long ones, and with every name in its row.
    static void MakeAhead();

    void Event_LanguageSelected(Ref<LanguageSelectorItem> item);

private:
    Routine CreateItems();
    Routine WaitForNames();
    void RefreshHighlights() const;
    void Event_SaveAndExit();
    void Event_CancelCloseBox();

    std::vector<Ref<LanguageSelectorItem>> GridChildren;
    Ref<LanguageSelectorItem> m_currentSelection;
    Ref<engine::Button> btn_close;
    Ref<SceneObject> trans_content;
    Ref<engine::Button> btn_Save;
};
