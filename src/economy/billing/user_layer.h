#pragma once

#include "platform/common/singleton.h"

// The group of players, by how much they spend, whose offers this player sees.
class UserLayer : public SingletonClass<UserLayer> {
public:
    int GetUserLayer();
};
