#pragma once

#include "match3/view/item_view.h"

namespace match3 {

// The view of a layer under a piece.
class Addition : public ItemView {};

} // namespace match3
