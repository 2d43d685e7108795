/*
 * Searches the board's objects by name or category and filters what it finds, and turns Unix
 * seconds into a date and a date into words for its age. Both searches filter a list of their own.
 */
#include "ui/hud/x_utils.h"

#include "engine/values/values.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"

namespace XUtils {

Tools::Found Tools::GetDefAvailableObject(const std::string& objectName, bool removeDead, bool removeInFog) {
    const DrawnObjects* all = DrawnObject::GetDefObject(objectName);
    if (!all || all->empty())
        return std::nullopt;
    // The pointer leads to a list held elsewhere, so the filter works on a copy.
    DrawnObjects found = *all;
    std::erase_if(
        found, [=](const auto& obj) { return !obj || (removeDead && obj->Dead()) || (removeInFog && obj->InFog()); });
    return found;
}

Tools::Found Tools::GetDrawnObjectsByCategoryID(CategoryID categoryId, bool DeadOnly, bool OwnedOnly) {
    DrawnObjects found = DrawnObject::GetDrawnObjectsByCategoryID(categoryId);
    if (found.empty())
        return std::nullopt;
    // With neither flag set the list goes back as it was found, without the check for null entries
    // that both filters make.
    if (DeadOnly)
        std::erase_if(found, [](const auto& obj) { return !obj || !obj->Dead(); });
    else if (OwnedOnly)
        std::erase_if(found, [](const auto& obj) { return !obj || obj->Dead() || obj->InFog(); });
    return found;
}

engine::DateTime Tools::ConvertTimeStampToDateTime(int64_t timeStamp) {
    return engine::DateTime::UnixEpoch().AddSeconds(static_cast<double>(timeStamp));
}

std::string Tools::ToHumanReadable(engine::DateTime time) {
    const auto say = [](const std::string& ending, int count = 0) {
        return engine::Replace(ScriptLocalization::Get("Script/CloudSave_LastSave_" + ending), "{0}",
                               std::to_string(count));
    };
    const engine::TimeSpan ago = engine::DateTime::UtcNow() - time;
    if (ago.TotalMinutes() < 1)
        return say("JustNow");
    // Each unit is used once the smaller one is full: 90 minutes reads as one hour. A time ahead
    // of the clock gives a negative span and reads "JustNow".
    if (ago.TotalHours() < 1)
        return ago.Minutes() == 1 ? say("Minutes_Singular") : say("Minutes_Plural", ago.Minutes());
    if (ago.TotalDays() < 1)
        return ago.Hours() == 1 ? say("Hours_Singular") : say("Hours_Plural", ago.Hours());
    return ago.Days() < 2 ? say("Days_Singular") : say("Days_Plural", ago.Days());
}

} // namespace XUtils
