#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

// The seasonal card album.
class CollectCardSystem : public SingletonClass<CollectCardSystem> {
public:
    void RewardCardPack(const std::string& packName, std::function<void()> callback = {});
};
