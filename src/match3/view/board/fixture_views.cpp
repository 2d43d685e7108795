#include "match3/view/board/fixture_views.h"

namespace match3 {

REGISTER_COMPONENT(ConveyorView);
REGISTER_COMPONENT(Collection);

} // namespace match3
