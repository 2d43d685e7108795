/*
 * Describes how four of the player's profile records map to stored fields. One method serves both
 * directions: the same list of fields is walked to export a record and to import it, so a field
 * added there is both written and read. The tree form finds each entry by its key. The tips and
 * the object discoveries also have a stream form, which has no keys and depends on the order of
 * the calls and on the version read first.
 */
#include "services/save/profile_records.h"

#include "services/save/record_lookups.h"
#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

namespace {

// Written by index, but read in order; a missing list stays as it is.
void AddNames(TreeFields& fields, const SyncKey& key, std::vector<std::string>& names) {
    if (!fields.IsImporting()) {
        fields.Add(key, names);
    } else if (fields.Carries(key)) {
        // The stored list replaces the one in the record, so importing into a filled record leaves
        // no old names behind.
        names = fields.Tree().Child(key).GetStrings();
    }
}

} // namespace

void SaveData_Settings::DescribeTree(TreeFields& fields) {
    using Key = SyncData_Settings::Keys;
    fields.Add(Key::Sound, m_soundOn);
    fields.Add(Key::Music, m_musicOn);
    fields.Add(Key::Performance, m_performanceVsBatteryRatio);
    fields.Add(Key::TapConfirm, m_tapConfirmOn);
    fields.Add(Key::CampAutonomy, m_campAutonomyOn);
    fields.Add(Key::PlayerName, m_playerName);
    fields.Add(Key::RvChaliceWatchCount, m_rvChaliceWatchCount);
    fields.Add(Key::RvChaliveWatchTime, m_rvChaliceWatchTime);
    fields.Add(Key::RvDragonSleepWatchCount, m_rvDragonSleepWatchCount);
    fields.Add(Key::RvDragonSleepWatchTime, m_rvDragonSleepWatchTime);
    fields.Add(Key::IsTolvoEnabled, m_isTolvoEnabled);
    fields.Add(Key::PreferDragonMerge, m_preferDragonMerge);
    fields.Add(Key::IsLocalNotifications, m_isLocalNotificationsOn);
}

void SaveData_Tutorial::DescribeTree(TreeFields& fields) {
    // The tree keeps tips by name, so a tip that has no code is kept here, though the stream form
    // leaves it out.
    fields.Add(SyncData_Tutorial::Keys::TipsShown, m_tipsShownBefore);
}

void SaveData_Tutorial::DescribeStream(BinaryFields& fields) {
    // Below version 1 no tips are read, and the record's list stays as it was.
    if (fields.Version(Format) < 1) {
        return;
    }
    // The filter works on a copy, so writing a stream never drops tips from the record itself.
    // With tips A and B, where only A has a code, the stream gets A and the record still holds
    // both.
    std::vector<std::string> tips = m_tipsShownBefore;
    // This has to come before the codes are added, because `value()` below needs a code for each
    // tip left.
    std::erase_if(tips, [](const std::string& tip) { return !RecordLookups::TipCode(tip); });
    fields.AddCodes(
        tips, [](const std::string& tip) { return RecordLookups::TipCode(tip).value(); }, RecordLookups::TipName);
    if (fields.IsReading()) {
        m_tipsShownBefore = std::move(tips);
    }
}

void SaveData_ObjectDefState::DescribeTree(TreeFields& fields) {
    using Key = SyncData_ObjectDefState::Keys;
    AddNames(fields, Key::DiscoveredItems, m_discoveredItems);
    AddNames(fields, Key::JustDiscoveredItems, m_justDiscoveredItems);
    AddNames(fields, Key::EverTappedForTapArrows, m_everTappedForTapArrows);
}

void SaveData_ObjectDefState::DescribeStream(BinaryFields& fields) {
    // The stream's version is given here as 3, apart from `Format`, so changing one does not
    // change the other.
    const int version = fields.Version(3);
    // `since` matters only below version 3. Version 1 takes the first two lists with 16-bit codes
    // and skips the third, version 2 takes all three with 16-bit codes, and version 3 takes all
    // three with the default code type.
    const auto addList = [&](int since, std::vector<std::string>& names) {
        if (version >= 3) {
            fields.AddCodes(names, RecordLookups::ObjectCode, RecordLookups::ObjectName);
        } else if (version >= since) {
            fields.AddCodes<std::uint16_t>(names, RecordLookups::ObjectCode, RecordLookups::ObjectName);
        }
    };
    // The stream has no keys, so this order is the layout: swapping two calls would put one list's
    // names into another.
    addList(1, m_discoveredItems);
    addList(1, m_justDiscoveredItems);
    addList(2, m_everTappedForTapArrows);
}

void SaveData_UserModalPlayer::DescribeTree(TreeFields& fields) {
    using Key = SyncData_UserModalPlayer::Keys;
    fields.Add(Key::ProfilePicUrl, ProfilePicUrl);
    fields.Add(Key::Name, Name);
    fields.Add(Key::CampName, CampName);
    fields.Add(Key::Tag, Tag);
    fields.Add(Key::DragonPower, DragonPower);
    fields.Add(Key::DragonsDiscovered, DragonsDiscovered);
    fields.Add(Key::Score, Score);
    fields.Add(Key::StarCount, StarCount);
    fields.Add(Key::BestLevelId, BestLevelId);
    fields.Add(Key::QuillmarkId, QuillmarkId);
    fields.Add(Key::Disabled, Disabled);
    fields.Add(Key::GuildId, GuildId);
    fields.Add(Key::GuildRole, GuildRole);
    fields.Add(Key::GoogleAchieveMonsterNumber, m_googleAchieveMonsterNumber);
}
