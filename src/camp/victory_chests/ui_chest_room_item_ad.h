#pragma once

#include "engine/prelude.h"

// The chest room's card for a chest that adverts open.
class UI_ChestRoom_Item_AD : public Component {
public:
    static inline bool isInitData = false;
};
