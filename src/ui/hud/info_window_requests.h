#pragma once

#include "ui/dialogs/common_popups.h"

// Asks for the window that tells what a board object is.
class UIPanelData_DrawnObjectInfo : public UIPanelDataBase {
public:
    UIPanelData_DrawnObjectInfo(std::string heading, std::string objectName, std::string description,
                                UIBtnType buttonType, std::string buttonLabel, bool showLastUI)
        : UIPanelDataBase("UIPanel_DrawnObjectInfo"),
          title(std::move(heading)),
          desc(std::move(description)),
          btnType(buttonType),
          btnLabel(std::move(buttonLabel)),
          closeWithShowLastUI(showLastUI),
          assetName(std::move(objectName)) {}

    std::string title;
    std::string desc;
    UIBtnType btnType;
    std::string btnLabel;
    bool closeWithShowLastUI;
    // The object to draw; empty for none.
    std::string assetName;
};

// Asks for the window that shows a buff rising from one percentage to another.
class ModalDefinition_BuffInfo : public UIPanelDataBase {
public:
    ModalDefinition_BuffInfo(std::string heading, std::string description, std::string assetName, float from, float to)
        : UIPanelDataBase("UIPanel_BuffInfo"),
          oldCount(from),
          newCount(to),
          title(std::move(heading)),
          desc(std::move(description)),
          spriteName(std::move(assetName)) {}

    float oldCount;
    float newCount;
    std::string title;
    std::string desc;
    std::string spriteName;
};

// Asks for the window that tells what goal lifts a fog area.
class UIPanelData_GoalFogInfo : public UIPanelDataBase {
public:
    UIPanelData_GoalFogInfo(std::string count, std::string goal)
        : UIPanelDataBase("UIPanel_GoalFogInfo"), objectiveCount(std::move(count)), goalText(std::move(goal)) {}

    std::string objectiveCount;
    std::string goalText;
};
