#pragma once

#include "match3/view/addition.h"

namespace match3 {

// The view of one cell of red carpet.
class RedCarpetAddition : public Addition {};

} // namespace match3
