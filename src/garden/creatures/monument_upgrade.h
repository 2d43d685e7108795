#pragma once

#include "engine/prelude.h"

// A monument, which creatures work on to raise it.
class MonumentUpgrade : public Component {
public:
    void Tapped();
};
