/*
 * Registers the component and lists its two fields by name.
 */
#include "garden/board/weekend_event_bg_root.h"

REGISTER_COMPONENT(WeekendEventBgRoot);

void WeekendEventBgRoot::Describe(Fields& fields) {
    fields.Add("bounds", bounds);
    fields.Add("cloudTran", cloudTran);
}
