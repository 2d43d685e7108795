/*
 * Fills a reward from a JSON record, casting two of its numbers straight to enums and leaving
 * `subType` empty.
 */
#include "match3/level/system_award_item.h"

namespace match3 {

SystemAwardItem::SystemAwardItem(const engine::Json& json)
    : trackSource(static_cast<TrackGotSource>(json.GetInt("trackSource"))),
      type(static_cast<SysteItemType>(json.GetInt("type"))),
      num(json.GetInt("num")) {}

} // namespace match3
