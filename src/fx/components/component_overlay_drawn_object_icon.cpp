#include "fx/components/component_overlay_drawn_object_icon.h"

REGISTER_COMPONENT(Component_Overlay_DrawnObjectIcon);
