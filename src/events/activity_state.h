#pragma once

// Where a live event stands.
enum class ActivityState { None, Playing, Error, Closed, Preview, ShowLastReward, Downloading };
