#pragma once

#include "platform/common/singleton.h"

// Offers that the server pushes.
class InAppMessageSystem : public SingletonClass<InAppMessageSystem> {
public:
    void InitSystem();
};
