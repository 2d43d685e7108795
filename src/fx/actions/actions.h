#pragma once

// The whole action library.

#include "fx/actions/composite_actions.h"
#include "fx/actions/custom_action_extension.h"
#include "fx/actions/custom_action_manager.h"
#include "fx/actions/ease_actions.h"
#include "fx/actions/instant_actions.h"
#include "fx/actions/look_actions.h"
#include "fx/actions/motion_actions.h"
