#include "ui/hud/common_ui_system.h"

REGISTER_COMPONENT(CommonUISystem);
