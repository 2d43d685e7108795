#pragma once

#include "events/points/points_activity.h"
#include "platform/common/singleton.h"

// The treasure hunt.
class ActivitySystem_FindTreasure : public SingletonClass<ActivitySystem_FindTreasure>, public PointsActivity {};
