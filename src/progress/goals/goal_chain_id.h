#pragma once

// The three chains of goals of a home area or an event level.
enum class GoalChainID { NONE = -1, A, B, C };
