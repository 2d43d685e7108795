#pragma once

#include "camp/world/qz_grid.h"
#include "camp/world/qz_isometric.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"

#include <functional>
#include <optional>

class MapData;
class QzUserModel;
class SaveData_DrawnObject;
class SaveData_Level;
class SaveData_OwnedMonsters;

// What a visit to a friend's camp shows: the friend's saved home and creatures, laid over the current home map.
class QzFriendCamp {
public:
    QzFriendCamp(Shared<SaveData_Level> campSaveData, Shared<SaveData_OwnedMonsters> monsterSaveData,
                 const Shared<QzUserModel>& user);
    QzFriendCamp(Shared<SaveData_Level> campSaveData, Shared<SaveData_OwnedMonsters> monsterSaveData);

    // The home map of the current version, with its cell offsets.
    static Shared<MapData> LoadCampMapData();
    // More than six whole days since the friend first played; false while that is unknown.
    bool IsPremiumLand4AfterSevenDays() const;

    Shared<MapData> map;
    Shared<SaveData_Level> level;
    Shared<SaveData_OwnedMonsters> monsters;
    std::optional<engine::DateTime> first_session;
};

// Asking about blocking or reporting another user.
class QzFriendUtils {
public:
    // Blocks the user when it is a friend; otherwise does nothing.
    static std::function<void()> GetDefaultBlockAction(const Shared<QzUserModel>& userModel);
    // Whether reporting is on and the user is a friend who may be reported. Shows nothing and runs nothing.
    static bool ShowBlockOrReportUser(const Shared<QzUserModel>& user, const std::function<void()>& onBlockAction);
};

// The creatures that a camp shows: at most twenty, and from a large collection a spread over rarities and levels.
class QzCampCreatures {
public:
    static constexpr int k_maxShown = 20;
    // Above this many the spread applies.
    static constexpr int k_spreadFrom = 41;

    using Records = std::vector<Shared<SaveData_DrawnObject>>;
    // `shuffle` reorders each band's list; the camp passes a uniform shuffle.
    static Records Choose(const Records& collection, const std::function<void(Records&)>& shuffle);
};
