#pragma once

// The engine's everyday vocabulary, which the game uses without the namespace.

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/pending.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/log.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/game_time.h"
#include "engine/scene/templates.h"
#include "engine/values/values.h"

using engine::Bind, engine::Guard, engine::MakeShared, engine::Ref, engine::Share, engine::Shared;
using engine::Bounds, engine::Color, engine::Rect, engine::Vector2, engine::Vector2Int, engine::Vector3;
using engine::Component, engine::Destroy, engine::Fields, engine::Instantiate, engine::SceneObject;
using engine::EnumName, engine::Event, engine::Log, engine::ParseEnum, engine::Pending, engine::Time;
using engine::Routine, engine::RoutineHandle, engine::Task, engine::TaskSource;
using engine::WaitEndOfFrame, engine::WaitFrame, engine::WaitFrames, engine::WaitUntil, engine::WaitWhile;
using engine::WaitRealSeconds, engine::WaitSeconds;
