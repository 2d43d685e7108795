#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"

#include <optional>

enum class CategoryID;

class DrawnObject;

namespace XUtils {

// Two searches of the board, and two ways of writing when a save or a letter was made.
struct Tools {
    // None when the board has no such object at all; empty when all were left out.
    using Found = std::optional<std::vector<Ref<DrawnObject>>>;

    static Found GetDefAvailableObject(const std::string& objectName, bool removeDead, bool removeInFog);
    // `DeadOnly` holds over `OwnedOnly`.
    static Found GetDrawnObjectsByCategoryID(CategoryID categoryId, bool DeadOnly, bool OwnedOnly);

    static engine::DateTime ConvertTimeStampToDateTime(int64_t timeStamp);
    // How long ago that was, by the device's clock.
    static std::string ToHumanReadable(engine::DateTime time);
};

} // namespace XUtils
