// The schedule of the live events starts first of the events' step of the load.

#include "events/event_open_system.h"
#include "game/load_rows.h"

namespace {

[[maybe_unused]] const bool kRow = load_rows::Add(
    {load_rows::Sequence::Load, load_rows::kEventsStep, 10, [] { EventOpenSystem::Instance().InitEvent(); }});

} // namespace
