#pragma once

#include "platform/common/singleton.h"

// The conversations between characters.
class DialogueSystem : public SingletonClass<DialogueSystem> {
public:
    void InitSystem();
};
