#pragma once

// The everyday parts of a panel, which the game uses without the namespace.

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text.h"
#include "engine/canvas/toggle.h"

using engine::Button, engine::ScrollView, engine::Slider, engine::Toggle;
using engine::CanvasGroup, engine::Image, engine::PointerEvent, engine::RectTransform, engine::Text;
