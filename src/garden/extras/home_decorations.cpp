/*
 * Registers the component and lists its five references by name, so that they can be filled from
 * outside.
 */
#include "garden/extras/home_decorations.h"

REGISTER_COMPONENT(HomeDecorations);

void HomeDecorations::Describe(Fields& fields) {
    fields.Add("HomeAreaDecoration", HomeAreaDecoration);
    fields.Add("leagueTree", leagueTree);
    fields.Add("leagueLock", leagueLock);
    fields.Add("cloudTran", cloudTran);
    fields.Add("organize_PropsObj", organize_PropsObj);
}
