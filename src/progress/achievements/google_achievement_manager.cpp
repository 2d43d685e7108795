/*
 * Turns game counts into achievement steps from 0 to 100 and sends them to the platform. Info
 * loads the achievement lists from the remote table and subscribes to game actions; until a table
 * has been read well, the update methods return without doing anything. Each takes its own list,
 * works out a step for each usable row and passes it to UpdateArchievement, which sends only steps
 * that differ from the last one stored. Wonders are matched by name instead of by count, and the
 * leaderboard is sent separately.
 */
#include "progress/achievements/google_achievement_manager.h"

#include "engine/values/numbers.h"
#include "game/game.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/config_service.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"
#include "progress/goals/game_action_handler.h"

using Manager = GoogleAchievementManager;

namespace {

// The elf count and elf power kept here are the values that last reached a threshold, and only
// greater ones are reported after that. The star value is written but does not hold back later
// reports.
const StoredInt kElfNum{"googleachievement_elfnum"};
const StoredInt kElfPower{"googleachievement_elfpower", BackedUp{32}};
const StoredInt kStar{"googleachievement_star", BackedUp{30}};
// The step last reported of each achievement, and whether a wonder was reported.
const StoredFamily<int> kReportedStep{"gac_up_"};
// Keyed by the wonder's keyword, while the steps above are keyed by achievement ID.
const StoredFamily<bool> kWonderReported{"gac_"};
const StoredInt kMerge5Count{"ga_merge5_count"};
constexpr double kMergeReportMinutes = 30;

// The rows that meet the requirements, in the table's order. Throws on a section that is no array.
Manager::Items ReadSection(const engine::Json& section, bool numericKeyword) {
    // A section may be an array or a string that holds one as JSON text.
    const engine::Json rows = section.IsString() ? engine::Json::Parse(section.AsString()) : section;
    if (!rows.IsArray())
        throw std::runtime_error("a section is no array");
    Manager::Items items;
    for (const engine::Json& row : rows.Items()) {
        const std::optional<int> sort = row["Sort"].TryInt();
        std::string id = row["AchievementID"].AsString();
        std::string keyword = row["Keyword"].AsString();
        // An incomplete row is skipped alone, so the rest of the section still loads.
        if (!sort || id.empty() || keyword.empty())
            continue;
        if (numericKeyword) {
            const std::optional<int> threshold = engine::TryParseInt(keyword);
            if (!threshold)
                continue;
            // Written back from the number, so that a keyword such as "0050" is kept as "50".
            keyword = std::to_string(*threshold);
        }
        items.push_back({*sort, std::move(id), std::move(keyword)});
    }
    return items;
}

// Only the star and elf sections have their keywords checked on reading, so callers must expect no
// value for the others.
std::optional<int> ThresholdOf(const Manager::GoogleAchievementItem& item) {
    return engine::TryParseInt(item.keyword);
}

} // namespace

void Manager::Info() {
    // The table is read again on each call, but the subscription is made once, or a single merge
    // would be counted several times.
    ReadRemoteconfig();
    if (!std::exchange(subscribed, true))
        GameActionHandler::OnAction.Subscribe(this, &Manager::OnAction);
}

void Manager::OnAction(GameActionTypeID type, const Ref<DrawnObject>&) {
    if (type == GameActionTypeID::Match5Plus)
        UpdateGoogleAchievement_Merge();
}

void Manager::ReadRemoteconfig() {
    engine::Json table;
    // Without a table, the lists and isInfoSuccess stay as an earlier read left them.
    if (!ConfigService::TryGetValue(kTable, table, true))
        return;
    try {
        const std::pair<const char*, Items*> sections[] = {
            {"GoalStars", &GoogleAchieveStars},
            {"MagicElves", &GoogleAchieveMonsters},
            {"Wonder", &googleAchievementItemsWonderList},
            {"Elfpowerl", &googleAchievementItemsPowerList},
            {"Level", &googleAchievementItemsLevelList},
            {"Merge", &googleAchievementItemsMergeList},
        };
        for (const auto& [name, list] : sections) {
            // A section missing from the table keeps the rows it had.
            if (const engine::Json* section = table.Find(name)) {
                // Cleared first, so a section that then fails to read is left empty and not with
                // its old rows.
                list->clear();
                const bool numeric = std::string_view(name) == "GoalStars" || std::string_view(name) == "MagicElves";
                *list = ReadSection(*section, numeric);
            }
        }
        isInfoSuccess = true;
    } catch (const std::exception& error) {
        Log::Warning("The table of achievements cannot be read: {}", error.what());
        // A failure can leave some lists new and others old, so all reporting stops until a later
        // read succeeds.
        isInfoSuccess = false;
    }
}

int Manager::StepOf(double value, int threshold) {
    // Also takes a threshold of 0 with a value of 0, which would otherwise divide zero by zero.
    if (value >= threshold)
        return 100;
    const double step = std::clamp(value / threshold * 100.0, 0.0, 100.0);
    // Rounds down: 37 of 150 is 24.67 and gives 24, and 149 of 150 gives 99, so 100 means that the
    // threshold was reached.
    return static_cast<int>(step);
}

void Manager::UpdateArchievement(const std::string& achievementID, int step) {
    const StoredInt reported = kReportedStep(achievementID);
    // An achievement with nothing stored reads as 0, so a first step of 0 is not sent. A lower
    // step than the stored one is sent like a higher one.
    if (reported.Get(0) == step)
        return;
    Qelm::PlatformSdk::Instance().UpdateArchievement(achievementID, step);
    // Stored after the call, so a step whose call throws is tried again next time.
    reported.Set(step);
}

// With thresholds 100 and 200, a value of 120 is stored under the key and sends steps 100 and 60.
// A value below every threshold still sends its steps but leaves the key alone.
void Manager::ReportCounts(const Items& items, int value, const StoredInt& reachedKey) {
    for (const GoogleAchievementItem& item : items) {
        const std::optional<int> threshold = ThresholdOf(item);
        if (!threshold)
            continue;
        if (value >= *threshold) {
            reachedKey.Set(value);
            UpdateArchievement(item.achievementID, 100);
        } else {
            UpdateArchievement(item.achievementID, StepOf(value, *threshold));
        }
    }
}

void Manager::UpdateGoogleAchievement_Star(int stars) {
    if (!isInfoSuccess || !Game::InAHomeArea())
        return;
    try {
        ReportCounts(GoogleAchieveStars, stars, kStar);
    } catch (const std::exception& error) {
        Log::Warning("Stars were not reported: {}", error.what());
    }
}

void Manager::UpdateGoogleAchievement_Monster(int elves) {
    // The stored count is the one ReportCounts writes on reaching a threshold, so an equal or
    // lower count stops here, even for thresholds not yet reached.
    if (!isInfoSuccess || !Game::InAHomeArea() || elves <= kElfNum.Get(0))
        return;
    ReportCounts(GoogleAchieveMonsters, elves, kElfNum);
}

void Manager::UpdateGoogleAchievement_Power(int power) {
    // Power that falls after reaching a threshold does not lower the steps already sent.
    if (!isInfoSuccess || !Game::InAHomeArea() || power <= kElfPower.Get(0))
        return;
    try {
        ReportCounts(googleAchievementItemsPowerList, power, kElfPower);
    } catch (const std::exception& error) {
        Log::Warning("Elf power was not reported: {}", error.what());
    }
}

void Manager::UpdateGoogleAchievement_Level(int level) {
    if (!isInfoSuccess)
        return;
    try {
        for (const GoogleAchievementItem& item : googleAchievementItemsLevelList) {
            const std::optional<int> threshold = ThresholdOf(item);
            // Levels have no stored maximum; the stored step of each achievement is what prevents
            // repeats.
            if (threshold && !item.achievementID.empty())
                UpdateArchievement(item.achievementID, StepOf(level, *threshold));
        }
    } catch (const std::exception& error) {
        Log::Warning("The match-3 level was not reported: {}", error.what());
    }
}

void Manager::UpdateGoogleAchievement_Wonder(const std::string& prefabName) {
    if (!isInfoSuccess)
        return;
    for (const GoogleAchievementItem& item : googleAchievementItemsWonderList) {
        const StoredFlag reported = kWonderReported(item.keyword);
        // The flag belongs to the keyword, so of several rows with one keyword only the first is
        // ever reported.
        if (item.keyword != prefabName || reported.Get(false))
            continue;
        UpdateArchievement(item.achievementID, 100);
        reported.Set(true);
        return;
    }
}

void Manager::UpdateGoogleAchievement_Merge() {
    if (!isInfoSuccess)
        return;
    try {
        const int count = kMerge5Count.Get(0) + 1;
        // Each merge is counted and saved even when no report is due, so the next report includes
        // those in between.
        kMerge5Count.Set(count);
        const engine::DateTimeOffset now = TimerSystem::UtcNow();
        // Measured on the device's clock. After a report at 10:00 a merge at exactly 10:30 still
        // waits, and one at 10:31 reports.
        if ((now - lastUpload_Merge).TotalMinutes() <= kMergeReportMinutes)
            return;
        for (const GoogleAchievementItem& item : googleAchievementItemsMergeList) {
            const std::optional<int> threshold = ThresholdOf(item);
            // A threshold of 0 would give step 100 at the first merge, so such rows are left out.
            if (threshold && *threshold != 0)
                UpdateArchievement(item.achievementID, StepOf(count, *threshold));
        }
        // Set only after the whole list went through, so a report that threw is due again at the
        // next merge.
        lastUpload_Merge = now;
    } catch (const std::exception&) {
    }
}

void Manager::UpdateGoogleRank(int power) {
    if (!isInfoSuccess || !Game::InAHomeArea() || power <= lastElfPowerUploaded)
        return;
    try {
        // Noted before the call, so the same power is not sent again even if the call throws; only
        // a greater one is.
        lastElfPowerUploaded = power;
        Qelm::PlatformSdk::Instance().UpdateLeaderboard(kLeaderboard, power);
    } catch (const std::exception&) {
    }
}
