/*
 * Numbers an engine's stages from -1 for Destroyed to 3 for RoundEnded, so a value-initialised
 * state is Created, not Destroyed.
 */
#pragma once

namespace match3 {

enum class EngineState { Destroyed = -1, Created, Initialized, RoundRunning, RoundEnded };

} // namespace match3
