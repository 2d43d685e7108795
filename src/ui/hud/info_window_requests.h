#pragma once

#include "ui/dialogs/common_popups.h"

// Asks for the window that tells what a board object is.
class UIPanelData_DrawnObjectInfo : public UIPanelDataBase {
public:
    UIPanelData_DrawnObjectInfo(Wording heading, std::string objectName, Wording description, UIBtnType buttonType,
                                Wording buttonLabel, bool showLastUI)
        : UIPanelDataBase("UIPanel_DrawnObjectInfo"),
          title(std::move(heading)),
          desc(std::move(description)),
          btnType(buttonType),
          btnLabel(std::move(buttonLabel)),
          closeWithShowLastUI(showLastUI),
          assetName(std::move(objectName)) {}

    Wording title;
    Wording desc;
    UIBtnType btnType;
    Wording btnLabel;
    bool closeWithShowLastUI;
    // The object to draw; empty for none.
    std::string assetName;
};

// Asks for the window that shows a buff rising from one percentage to another.
class ModalDefinition_BuffInfo : public UIPanelDataBase {
public:
    ModalDefinition_BuffInfo(Wording heading, Wording description, std::string assetName, float from, float to)
        : UIPanelDataBase("UIPanel_BuffInfo"),
          oldCount(from),
          newCount(to),
          title(std::move(heading)),
          desc(std::move(description)),
          spriteName(std::move(assetName)) {}

    float oldCount;
    float newCount;
    Wording title;
    Wording desc;
    std::string spriteName;
};

// Asks for the window that tells what goal lifts a fog area.
class UIPanelData_GoalFogInfo : public UIPanelDataBase {
public:
    UIPanelData_GoalFogInfo(std::string count, Wording goal)
        : UIPanelDataBase("UIPanel_GoalFogInfo"), objectiveCount(std::move(count)), goalText(std::move(goal)) {}

    std::string objectiveCount;
    Wording goalText;
};
