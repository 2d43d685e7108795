#pragma once

#include "ui/framework/ui_panel_base.h"

namespace engine {
class Text;
}

// Asks for the tip panel of a tutorial step: a title, a text and an optional illustration.
class UIPanelData_TutorTip : public UIPanelDataBase {
public:
    UIPanelData_TutorTip(std::string title, std::string content, std::string prefab, UIShowLayer layer)
        : UIPanelDataBase("UIPanel_TutorTip", layer),
          tutorTipTitle(std::move(title)),
          tutorTipContent(std::move(content)),
          tutorTipPrefab(std::move(prefab)) {}

    std::string tutorTipTitle;   // a term
    std::string tutorTipContent; // a term
    std::string tutorTipPrefab;  // a template, or empty
};

// The popup of a tip step. Closing it moves the tutorial on, when a tip step is current.
class UIPanel_TutorTip : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    Task<> IntPanelData();
    void Close();
    // The back key closes it as a tap does.
    void AnswerBackKey() override { Close(); }

    Ref<SceneObject> Illustration() const { return tipRootPrefabGO; }

private:
    Ref<engine::Text> txt_Title, txt_Tip, txt_Continue;
    Ref<SceneObject> tipRoot;
    std::string tutorTipTitle, tutorTipContent, tutorTipPrefab;
    Ref<SceneObject> tipRootPrefabGO;
};
