#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "game/activity_state.h"

#include <functional>
#include <optional>

namespace engine {
class Json;
}
namespace Qelm::Timer {
class TimerBase;
}

// A lasting activity of the game: it reads its configuration from remote configuration, keeps its progress in the
// key-value store, follows the server's time and starts itself again when its period ends.
namespace Qelm::Activity {

using ::ActivityModuleState;

// Also the order in which the activity system visits its activities.
enum class ActivityType : std::int32_t {
    None = 0,
    SignIn = 1,
    CrossPromotion = 2,
    TaskPass = 3,
    Jigsaw = 4,
    CycleGift = 5,
    CycleGift2 = 6,
};

// Where an activity reads its configuration, and which member of which cloud document holds its saved values.
struct ActivityConfigKey {
    ActivityType activityType = ActivityType::None;
    std::string remoteConfigKey;
    std::string cloudDataCollection; // empty: no cloud copy
    std::string cloudDataKey;
};

// The activities that an application runs.
class ActivitySystemConfig {
public:
    virtual ~ActivitySystemConfig() = default;
    virtual std::vector<ActivityConfigKey> Configs() const { return {}; }
};

class ActivityConfigBase;

class ActivityBase {
public:
    virtual ~ActivityBase() = default;

    // The activity's own state once the system is ready, and the system's state until then.
    ActivityModuleState InitState() const;
    // Tells OnActivityStateChanged, whose listeners cannot stop the change.
    void SetInitState(ActivityModuleState state);
    Event<> OnActivityStateChanged;

    // Builds the activity afresh from its JSON configuration.
    virtual void InitActivity(const std::string& config) = 0;

    ActivityType Type() const { return m_type; }

protected:
    explicit ActivityBase(ActivityType type) : m_type(type) {}

    // False, with the state set to Closed or Error, unless the configuration was read.
    bool AcceptConfig(const ActivityConfigBase& config);
    // Replaces the timer that asks for a fresh start at `deadline`, when the period ends.
    void ArmRefreshTimer(engine::DateTimeOffset deadline);
    // Marks the activity NeedRefresh and has the system start it again.
    void RequestRefresh();

    ActivityModuleState _initState = ActivityModuleState::None;

private:
    ActivityType m_type;
    Shared<Qelm::Timer::TimerBase> m_refreshTimer;
};

// A parsed configuration. `LoadState` is set by the derived constructor: Success, Error when parsing threw, Closed for
// an empty text or one that switches the activity off.
class ActivityConfigBase {
public:
    virtual ~ActivityConfigBase() = default;

    ActivityModuleState LoadState = ActivityModuleState::None;

protected:
    // Closed for an empty text and Error when it is no JSON or `parse` throws; `parse` sets any other state.
    void ReadConfig(const std::string& config, const std::function<void(const engine::Json&)>& parse);
};

// The settings of an activity announced from its notice date and repeating every few days.
class ActivityConfig_Repeating : public ActivityConfigBase {
public:
    engine::DateTimeOffset NoticeDate, StartDate, EndDate; // of the first period
    int Cycle = 0;                                         // days

protected:
    // Reads the first period and the cycle; false, and Closed, without a start and an end.
    bool ReadPeriod(const engine::Json& config);
};

// Saved values of an activity, in the key-value store.
class ActivityDataBase {
public:
    virtual ~ActivityDataBase() = default;

    // The format that SaveToLocal writes.
    virtual int DataVersion() const = 0;
    virtual void LoadFromLocal() = 0;
    virtual void SaveToLocal() = 0;

    ActivityModuleState LoadState = ActivityModuleState::None;
};

// The forms that activities store and read.
namespace ActivityText {

// A saved date, "1/5/2026 3:04:05 PM +00:00"; the minimum date marks one that is unset.
std::string DateText(engine::DateTimeOffset date);
// The minimum date for an empty or unreadable text.
engine::DateTimeOffset ReadDate(std::string_view text);
// A configured date, taken as UTC when it carries no offset; none when missing or unreadable.
std::optional<engine::DateTimeOffset> ReadConfigDate(const engine::Json& value);
// "start" and "end", both required, and "notice", which is the start unless given: the first period of a dated
// activity. None when the start or the end is missing or unreadable.
struct NoticedPeriod {
    engine::DateTimeOffset notice, start, end;
};
std::optional<NoticedPeriod> ReadNoticedPeriod(const engine::Json& config);
// The UTC calendar day of an instant, for comparisons by day.
engine::DateTime UtcDay(engine::DateTimeOffset date);

// The members of a run's settings, in the strict forms they are read in: a value of the wrong kind throws
// std::invalid_argument. A member that is missing or null is not present, and leaves the field it is read into as it
// was.
const engine::Json* PresentMember(const engine::Json& config, std::string_view key);
// A string's content, or any other plain value as written; a list or an object throws.
std::string ConfigText(const engine::Json& value);
// A whole number, written as a number or as a text.
int ConfigNumber(const engine::Json& value);
void ReadConfigText(const engine::Json& config, std::string_view key, std::string& into);
void ReadConfigNumber(const engine::Json& config, std::string_view key, int& into);

std::string JoinNumbers(const engine::OrderedSet<int>& numbers);
// Items that are no whole number are skipped.
engine::OrderedSet<int> ReadNumbers(std::string_view text);
// The strict forms of saved lists: an empty text is the empty list, and an item that does not read throws
// std::invalid_argument. Numbers joined with ",", names joined with ",", and a JSON object of whole numbers by name.
engine::OrderedSet<int> ReadStrictNumbers(std::string_view text);
engine::OrderedSet<std::string> ReadNames(std::string_view text);
engine::OrderedMap<std::string, int> ReadCounts(std::string_view text);

} // namespace ActivityText

} // namespace Qelm::Activity
