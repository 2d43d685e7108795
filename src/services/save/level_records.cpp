/*
 * Saves and restores a level: its camera, goals, enemy waves, board, objects and the tallies over
 * all plays. The tree form is the fullest for a level, while its stream holds just points, board,
 * objects and goals, so a reader has to supply the camera and play time itself. Messages wrap that
 * stream, and the parsers also accept an older shape with separate JSON fields. Binary forms have
 * no keys, so the order of the calls is the layout and must be the same for reading and writing.
 */
#include "services/save/level_records.h"

#include "core/time/timer.h"
#include "services/sync/binary_fields.h"
#include "services/sync/mm_utils.h"
#include "services/sync/server_utils.h"
#include "services/sync/tree_fields.h"

using ServerUtils::MessageText, ServerUtils::ParseMessage, ServerUtils::SendBool, ServerUtils::SendInt;

// --- Camera ---

void SaveData_Camera::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Camera::Keys;
    fields.Add(Key::Position, m_position);
    fields.Add(Key::OrthoSize, m_orthographicSize);
}

// A version below 1 carries no camera data, so the members keep their values.
void SaveData_Camera::DescribeFile(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_position, m_orthographicSize);
    }
}

// --- Goal ---

void SaveData_Goal::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Goal::Keys;
    fields.Add(Key::LocalID, m_localID);
    fields.Add(Key::TimesDoneSoFar, m_timesDoneSoFar);
    fields.Add(Key::IsCompleted, m_completed);
    fields.Add(Key::EverViewed, m_everViewed);
}

// Serves both the file and the stream form, which differ only in the width of one count.
void SaveData_Goal::DescribeBinary(BinaryFields& fields) {
    if (fields.Version(Format) >= 1) {
        fields.Add(m_localID);
        // The file keeps the full int, while the stream has 16 bits for it, enough for counts up
        // to 65535.
        fields.IsFile() ? fields.Add(m_timesDoneSoFar) : fields.AddAs<std::uint16_t>(m_timesDoneSoFar);
        fields.Add(m_completed);
    }
    // Data older than format 2 lacks this flag. It is then reset, so that a reused record does not
    // keep a stale value.
    fields.AddOrReset(2, m_everViewed);
}

// The key names must match those in Parse, which reads this message back.
Json SaveData_Goal::GetMessage() {
    Json message = Json::Object({{"id", m_localID}});
    SendBool(message, "is_complete", m_completed);
    SendInt(message, "done_times", m_timesDoneSoFar);
    SendBool(message, "viewed", m_everViewed);
    return message;
}

// Empty text gives null, which tells the caller that there is no goal, as opposed to a goal
// without progress.
Shared<SaveData_Goal> SaveData_Goal::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    const Json message = ParseMessage(jsonstr);
    auto goal = MakeShared<SaveData_Goal>();
    goal->m_localID = message.GetString("id");
    goal->m_completed = message.GetBool("is_complete");
    goal->m_timesDoneSoFar = message.GetInt("done_times");
    goal->m_everViewed = message.GetBool("viewed");
    return goal;
}

// --- Enemy waves ---

void SaveData_EnemyDirector::DescribeTree(TreeFields& fields) {
    using Key = SyncData_EnemyDirector::Keys;
    fields.Add(Key::SpawnState, m_spawnState);
    fields.Add(Key::OnslaughtState, m_onslaughtState);
    fields.Add(Key::SpawnInterval, m_normalSpawnIntervalSeconds);
    fields.Add(Key::NumToSpawnThisInterval, m_numToSpawnThisInterval);
    fields.Add(Key::TotalSpawned, m_totalSpawned_Normal);
    fields.Add(Key::NumSpawnedThisOnslaught, m_numSpawned_thisOnslaught);
    fields.Add(Key::NumSpawnedThisInterval, m_numSpawnedThisInterval);
    fields.Add(Key::OnslaughtWave, m_onslaughtWave);
    fields.Add(Key::NumToSpawnThisOnslaught, m_numToSpawnThisOnslaught);
    fields.Add(Key::OnslaughtTimeRange, m_onslaughtTimeRange);
    fields.Add(Key::SpawnTimer, m_spawnTimer);
    fields.Add(Key::OnslaughtTimer, m_onslaughtTimer);
    fields.Add(Key::OnslaughtRapidSpawnTimer, m_onslaughtRapidSpawnTimer);
    fields.Add(Key::InitialSpawnPointItemLevelTotal, m_initialSpawnPointItemLevelTotal);
}

// The groups of calls have no meaning of their own, only the order does. A new field would have to
// go at the end behind a higher version, or older files would be read out of step.
void SaveData_EnemyDirector::DescribeFile(BinaryFields& fields) {
    if (fields.Version(Format) < 1) {
        return;
    }
    fields.Add(m_spawnState, m_onslaughtState, m_normalSpawnIntervalSeconds);
    fields.Add(m_numToSpawnThisInterval, m_totalSpawned_Normal, m_numSpawned_thisOnslaught);
    fields.Add(m_numSpawnedThisInterval, m_onslaughtWave, m_numToSpawnThisOnslaught);
    fields.Add(m_onslaughtTimeRange, m_spawnTimer, m_onslaughtTimer, m_onslaughtRapidSpawnTimer);
    fields.Add(m_initialSpawnPointItemLevelTotal);
}

// --- Level ---

Shared<SaveData_Level> SaveData_Level::CurrentLoadedData;

// Drops this reference only; the record lives on while others still share it.
void SaveData_Level::DisposeLoadedData() {
    CurrentLoadedData = nullptr;
}

// Makes a new camera record instead of changing the old one, so others that share the old one are
// unaffected. The stream and message readers call it because neither form carries a camera.
void SaveData_Level::ReloadGameDataInitCamera() {
    m_cameraData = MakeShared<SaveData_Camera>();
    m_cameraData->m_position = {-1.3920093f, 22.62644f, -10};
    m_cameraData->m_orthographicSize = 8.104266f;
}

void SaveData_Level::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Level::Keys;
    if (!fields.IsImporting()) {
        // Cleans the record itself before it is written, not a copy. Null objects have to go,
        // because the list is keyed through ShortGuid below, and objects without a prefab name are
        // not worth storing.
        std::erase_if(m_drawnObjectsData, [](const auto& object) { return !object || object->m_prefabName.empty(); });
    }

    fields.Add(Key::CurrentPoints, m_currentPoints);
    fields.Add(Key::BoardData, m_boardData);
    fields.AddKeyed(Key::DrawnObjects, m_drawnObjectsData, &SaveData_DrawnObject::ShortGuid,
                    TreeFields::EmptyChildren::Skip);
    fields.Add(Key::Camera, m_cameraData);
    fields.AddKeyed(Key::Goals, m_goals, &SaveData_Goal::m_localID);
    fields.Add(Key::PlayTime, m_playTimeData);
    // The flag is handled together with the record, so a level without enemy waves needs no enemy
    // record.
    fields.AddOptional(Key::EnemyDirector, m_enemyDirector_exists, m_enemyDirector);
    fields.Add(Key::RewardsSavedToFile, m_rewardsSavedToFile);
    fields.Add(Key::MapVersion, m_mapVersion);
    fields.Add(Key::IsLevelComplete, m_levelComplete);
    fields.Add(Key::TimeRemaining, m_timeRemaining);
    fields.Add(Key::NumTimePurchases, m_numTimePurchases);
    fields.Add(Key::AssetMapVersion, m_assetMapVersion);
}

// The handler covers the whole body. When the data runs out, the error is logged and not passed
// on, and whatever was read up to then stays in the record.
void SaveData_Level::DescribeStream(BinaryFields& fields) try {
    fields.Version(Format);
    fields.Add(m_currentPoints, m_boardData, m_drawnObjectsData);
    if (fields.IsReading()) {
        // Goals are read one by one here, while the writer puts out the whole list at once with a
        // 16-bit count, the same count ReadGoals expects.
        ReadGoals(fields);
        ReloadGameDataInitCamera();
    } else {
        fields.AddList<std::int16_t>(m_goals);
    }
} catch (const std::exception& error) {
    Log::Warning("The level's stream ends early: {}", error.what());
}

// A goal that cannot be read costs only itself.
void SaveData_Level::ReadGoals(BinaryFields& fields) {
    std::int16_t count = 0;
    fields.Add(count);
    m_goals.clear();
    // Stops at the stated count or at the end of the data, whichever comes first. A count of zero
    // or less leaves the list empty.
    for (int i = 0; i < count && fields.HasMoreToRead(); ++i) {
        try {
            Shared<SaveData_Goal> goal;
            fields.Add(goal);
            // A goal joins the list only after its read succeeds, so a failed one leaves no
            // half-filled entry.
            m_goals.push_back(goal);
        } catch (const std::exception& error) {
            Log::Debug("Skipped saved goal {}: {}", i, error.what());
        }
    }
}

// Points and map version stand beside the stream, and Parse reads both from there. The map version
// is not part of the stream.
Json SaveData_Level::GetMessage() {
    return Json::Object(
        {{"points", m_currentPoints}, {"version", m_mapVersion}, {"stream", MMUtils::GetSaveStream(*this)}});
}

// Returns null for a message without members and for any standard exception on the way. A stream
// that ends early is different: DescribeStream handles that itself, and the level comes back with
// what could be read.
Shared<SaveData_Level> SaveData_Level::Parse(const Json& data) try {
    if (data.Members().IsEmpty()) {
        return nullptr;
    }
    auto level = MakeShared<SaveData_Level>();
    level->m_currentPoints = data.GetInt("points");
    // No message form carries the play time, so a new timer supplies it.
    level->m_playTimeData = Timer().GetSaveDataObject();
    level->m_mapVersion = data.GetInt("version");
    // The stream takes precedence over separate fields. It holds points too, and these replace the
    // value set above.
    if (data.Has("stream")) {
        MMUtils::InitFromStream(*level, data.GetString("stream"));
        return level;
    }
    // The older shape keeps board, objects and goals as separate entries.
    level->m_boardData = SaveData_Board::Parse(MessageText(data["board"]));
    level->m_drawnObjectsData = ServerUtils::ParseList<SaveData_DrawnObject>(data["objs"]);
    level->ReloadGameDataInitCamera();
    level->m_goals = ServerUtils::ParseList<SaveData_Goal>(data["goals"]);
    return level;
} catch (const std::exception&) {
    return nullptr;
}

// --- Statistics ---

void SaveData_LevelStats::DescribeTree(TreeFields& fields) {
    using Key = SyncData_LevelStats::Keys;
    fields.Add(Key::TimesWon, m_timesWon);
    fields.Add(Key::TimesLost, m_timesLost);
    fields.Add(Key::MaxStarsAchieved, m_maxStarsAchieved);
    fields.Add(Key::HighScore, m_highScore);
    fields.Add(Key::BestTime, m_bestTime);
    fields.Add(Key::TimesWonSinceLastReward, m_timesWonSinceLastReward);
    fields.Add(Key::NumProgressRewardsCollected, m_numProgressRewardsCollected);
    fields.Add(Key::TimesExitedWithoutEnd, m_timesExitedWithoutEnd);
    fields.Add(Key::IsDeleteData, m_isDeleteData);
}

// The version is written and read but decides nothing here: every stream is taken to have this one
// layout. Six counts take 16 bits each, while the high score and best time keep their full width.
void SaveData_LevelStats::DescribeStream(BinaryFields& fields) {
    fields.Version(Format);
    fields.AddAs<std::uint16_t>(m_timesWon, m_timesLost, m_maxStarsAchieved);
    fields.Add(m_highScore, m_bestTime);
    fields.AddAs<std::uint16_t>(m_timesWonSinceLastReward, m_numProgressRewardsCollected, m_timesExitedWithoutEnd);
    fields.Add(m_isDeleteData);
}

Json SaveData_LevelStats::GetMessage() {
    Json message = Json::Object();
    SendInt(message, "times_win", m_timesWon);
    SendInt(message, "times_lost", m_timesLost);
    SendInt(message, "max_achieved", m_maxStarsAchieved);
    SendInt(message, "high_score", m_highScore);
    // The time goes as text with two decimals, so 93.5 becomes 93.50 and finer detail is lost on
    // the way.
    message.Set("best_time", engine::ToText(m_bestTime, "f2"));
    SendInt(message, "times_reward", m_timesWonSinceLastReward);
    SendInt(message, "num_collected", m_numProgressRewardsCollected);
    SendInt(message, "times_end", m_timesExitedWithoutEnd);
    // The delete flag is not sent, so it stays false in a record parsed from this message; tree
    // and stream do carry it.
    return message;
}

// Accepts a JSON object or a saved stream, told apart by the braces at the ends of the text. Empty
// text gives null.
Shared<SaveData_LevelStats> SaveData_LevelStats::Parse(const std::string& jsonstr) {
    if (jsonstr.empty()) {
        return nullptr;
    }
    auto stats = MakeShared<SaveData_LevelStats>();
    // Text with neither an opening brace in front nor a closing one behind is taken as a stream.
    if (!jsonstr.starts_with('{') && !jsonstr.ends_with('}')) {
        MMUtils::InitFromStream(*stats, jsonstr);
        return stats;
    }
    const Json message = ParseMessage(jsonstr);
    stats->m_timesWon = message.GetInt("times_win");
    stats->m_timesLost = message.GetInt("times_lost");
    stats->m_maxStarsAchieved = message.GetInt("max_achieved");
    stats->m_highScore = message.GetInt("high_score");
    stats->m_bestTime = message.GetFloat("best_time");
    stats->m_timesWonSinceLastReward = message.GetInt("times_reward");
    stats->m_numProgressRewardsCollected = message.GetInt("num_collected");
    stats->m_timesExitedWithoutEnd = message.GetInt("times_end");
    return stats;
}

// Lists the tallies for reading by people; the delete flag is left out.
std::string SaveData_LevelStats::ToString() const {
    return engine::Format(
        "m_timesWon: {0}, m_timesLost: {1}, m_maxStarsAchieved: {2}, m_highScore: {3}, m_bestTime: {4}, "
        "m_timesWonSinceLastReward: {5}, m_numProgressRewardsCollected: {6}, m_timesExitedWithoutEnd: {7}",
        m_timesWon, m_timesLost, m_maxStarsAchieved, m_highScore, m_bestTime, m_timesWonSinceLastReward,
        m_numProgressRewardsCollected, m_timesExitedWithoutEnd);
}

void SaveData_LevelVersion::DescribeTree(TreeFields& fields) {
    fields.Add(SyncData_LevelVersion::Keys::Version, version);
}
