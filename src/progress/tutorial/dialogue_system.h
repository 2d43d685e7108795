#pragma once

#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_data_base.h"

// The conversations between characters.
class DialogueSystem : public SingletonClass<DialogueSystem> {
public:
    void InitSystem();
};

// Asks for a conversation.
class UIPanelData_Dialogue : public UIPanelDataBase {
public:
    UIPanelData_Dialogue(std::string prefabName, std::string key, std::function<void()> completed, UIShowLayer layer)
        : UIPanelDataBase(std::move(prefabName), layer),
          dialogueKey(std::move(key)),
          onComplete(std::move(completed)) {}

    std::string dialogueKey;
    std::function<void()> onComplete;
};
