#pragma once

#include "platform/common/singleton.h"

// The schedule of live events.
class EventOpenSystem : public SingletonClass<EventOpenSystem> {
public:
    void InitEvent();
};
