#pragma once

#include "engine/prelude.h"
#include "match3/model/types.h"

namespace match3 {

class ElementModel;

// What a book on the board asks for, and how much of it has come.
struct BookTargetData {
    Shared<ElementModel> model;
    ElementColor color = ElementColor::None;
    int numCollected = 0;
    int numRequire = 0;
    bool beCollected = false;
};

} // namespace match3
