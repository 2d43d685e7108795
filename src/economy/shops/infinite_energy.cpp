/*
 * Keeps the end times of two boosts, infinite energy and the elves' infinite work, in local
 * storage as UTC ticks and in one shared cloud document as text. Queries load the local values on
 * first use and compare the end with server time. Adding time extends a running boost or starts
 * one from now, then saves to both places. A single remote read, started by the elves' class,
 * updates both boosts.
 */
#include "economy/currencies.h"
#include "economy/elf_infinity_energy.h"
#include "economy/infinite_energy_system.h"
#include "economy/shops/firestore_kv.h"
#include "game/game.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/monster.h"
#include "platform/time/timer_service.h"
#include "platform/time/timer_system.h"
#include "services/sync/server_utils.h"
#include "ui/hud/common_ui_system.h"

// The names of these two keys also serve as the field names in the cloud document, so renaming one
// cuts off both copies.
const StoredLong ElfInfinityEnergy::SaveKey_ElfInfinityDateTime{"ElfInfinityDate"};
const StoredInt ElfInfinityEnergy::SaveKey_ElfInfinityDate_TotalSec{"ElfInfinityDate_totalSec"};

const StoredLong InfiniteEnergySystem::SaveKey_InfinteEnergy_EndDate{"SaveKey_InfinteEnergy_EndDate"};

using engine::DateTime, engine::TimeSpan;

namespace {

DateTime Now() {
    return TimerSystem::ServerUtcNow().UtcDateTime();
}

} // namespace

// --- Infinite energy ---

void InfiniteEnergySystem::Init() {
    Load();
    isInit = true;
}

void InfiniteEnergySystem::EnsureLoaded() const {
    // Lets const queries load on first use, so that no caller depends on Init having run.
    if (!isInit)
        const_cast<InfiniteEnergySystem&>(*this).Init();
}

void InfiniteEnergySystem::Load() {
    endDateTime = DateTime(SaveKey_InfinteEnergy_EndDate.Get(), engine::DateTimeKind::Utc);
}

void InfiniteEnergySystem::Save() {
    SaveKey_InfinteEnergy_EndDate.Set(endDateTime.Ticks());
    // The cloud keeps the end as culture-free universal text, which reads back the same on any device.
    FirestoreKV_InfinityEnergy::Instance()->SetKeyValue({{MMKey_InfinteEnergy_EndDate, endDateTime.ToString("u")}});
}

bool InfiniteEnergySystem::IsInInfiniteTime() const {
    EnsureLoaded();
    return endDateTime >= Now();
}

TimeSpan InfiniteEnergySystem::GetRemainTime() const {
    EnsureLoaded();
    // Negative once the end has passed.
    return endDateTime - Now();
}

DateTime InfiniteEnergySystem::EndDateTime() const {
    EnsureLoaded();
    return endDateTime;
}

void InfiniteEnergySystem::AddInfiniteEnergyOneTime(int second) {
    EnsureLoaded();
    const DateTime now = Now();
    // A running boost is extended from its end, a finished one starts from now. With 20 minutes
    // left, 600 seconds give 30 minutes; after the end they give 10. A value below 1 adds
    // perInfiniteMinutes instead.
    const DateTime start = endDateTime < now ? now : endDateTime;
    endDateTime =
        second < 1 ? start + TimeSpan::FromMinutes(perInfiniteMinutes) : start + TimeSpan::FromSeconds(second);
    Currencies::Fill(CurrencyID::Energy, "InfiniteEnergy");
    Save();
}

void InfiniteEnergySystem::LoadFromRemote(DateTime endDate) {
    endDateTime = endDate;
    // Marks the remote end as loaded, so a later query does not run Load. The end is stored
    // locally but not sent back to the cloud.
    isInit = true;
    SaveKey_InfinteEnergy_EndDate.Set(endDateTime.Ticks());
}

// --- The elves' infinite work ---

void ElfInfinityEnergy::Init() {
    if (isInit)
        return;
    Load();
    // Set before the callback is handed over, so that a query made from it does not enter the
    // loading again.
    isInit = true;
    TimerSystem::TryExcuteWithServerUtc([] {
        const auto hud = CommonUISystem::Instance();
        if (hud && Game::InAHomeArea())
            hud->RefreshElfInfinityEnergy(true);
    });
}

void ElfInfinityEnergy::EnsureLoaded() const {
    if (!isInit)
        const_cast<ElfInfinityEnergy&>(*this).Init();
}

void ElfInfinityEnergy::Load() {
    if (SaveKey_ElfInfinityDateTime.Exists()) {
        infinityEndDateTime = DateTime(SaveKey_ElfInfinityDateTime.Get(), engine::DateTimeKind::Utc);
        totalInfinitySecond = SaveKey_ElfInfinityDate_TotalSec.Get();
    } else {
        // With nothing stored the end lies at the epoch, long past, so the boost reads as not
        // running.
        totalInfinitySecond = 0;
        infinityEndDateTime = DateTime::UnixEpoch();
    }
}

void ElfInfinityEnergy::Save() {
    SaveKey_ElfInfinityDateTime.Set(infinityEndDateTime.Ticks());
    SaveKey_ElfInfinityDate_TotalSec.Set(totalInfinitySecond);
    // Both fields go out in one merge, which leaves the other boost's end in the same document as
    // it is.
    FirestoreKV_InfinityEnergy::Instance()->SetKeyValue(
        {{SaveKey_ElfInfinityDateTime.Name(), infinityEndDateTime.ToString("u")},
         {SaveKey_ElfInfinityDate_TotalSec.Name(), totalInfinitySecond}});
}

void ElfInfinityEnergy::LoadFromRemote() {
    try {
        FirestoreKV_InfinityEnergy::Instance()->GetAllKeyValue([](const FirestoreKV_Base::Document& document) {
            ElfInfinityEnergy& elves = ElfInfinityEnergy::Instance();
            // Local values come first, so a field that the document lacks keeps its stored value.
            elves.EnsureLoaded();
            if (const auto* end = document.Find(SaveKey_ElfInfinityDateTime.Name())) {
                elves.infinityEndDateTime = ServerUtils::ToServerUTCTime(end->AsString());
                SaveKey_ElfInfinityDateTime.Set(elves.infinityEndDateTime.Ticks());
            }
            if (const auto* total = document.Find(SaveKey_ElfInfinityDate_TotalSec.Name())) {
                // The total may be a number or its text: 3600 and "3600" both give 3600, and text
                // that does not read gives 0.
                elves.totalInfinitySecond =
                    total->TryInt().value_or(engine::TryParseInt(total->AsString()).value_or(0));
                SaveKey_ElfInfinityDate_TotalSec.Set(elves.totalInfinitySecond);
            }
            if (const auto* end = document.Find(InfiniteEnergySystem::MMKey_InfinteEnergy_EndDate)) {
                const std::string text = end->AsString();
                // An end that does not read becomes the minimum date, which ends the infinite
                // energy.
                const bool readable = ServerUtils::ToDate(text) != DateTime::MinValue();
                InfiniteEnergySystem::Instance().LoadFromRemote(readable ? ServerUtils::ToServerUTCTime(text)
                                                                         : DateTime::MinValue());
            }
        });
    } catch (const std::exception& error) {
        Log::Error("elf infinity energy LoadFromRemote error!{}", error.what());
    }
}

bool ElfInfinityEnergy::IsInInfinity() const {
    // While the remote time is marked dirty the boost counts as off, whatever end is stored.
    if (const auto timers = Qelm::TimerService::Instance(); timers && timers->IsRemoteTimeDirty())
        return false;
    EnsureLoaded();
    return infinityEndDateTime >= Now();
}

void ElfInfinityEnergy::AddInfinityTime(int seconds) {
    if (seconds < 1)
        return;
    EnsureLoaded();
    totalInfinitySecond = std::max(totalInfinitySecond, 0);
    const DateTime now = Now();
    // The total covers one unbroken stretch. With 600 seconds left of 1800, adding 3600 leaves
    // 4200 of 5400; once the end has passed, the total starts over at 3600.
    if (infinityEndDateTime > now) {
        totalInfinitySecond += seconds;
        infinityEndDateTime = infinityEndDateTime + TimeSpan::FromSeconds(seconds);
    } else {
        totalInfinitySecond = seconds;
        infinityEndDateTime = now + TimeSpan::FromSeconds(seconds);
    }
    // In a level this only logs an error and returns, so the added time is still saved.
    ResetAllMonsterCapacity();
    Save();
}

TimeSpan ElfInfinityEnergy::GetInfinityTimeLeft() const {
    EnsureLoaded();
    return infinityEndDateTime - Now();
}

int ElfInfinityEnergy::GetInfinityTotalSecond() const {
    EnsureLoaded();
    return totalInfinitySecond;
}

void ElfInfinityEnergy::ResetAllMonsterCapacity() {
    if (!Game::InAHomeArea()) {
        Log::Error("cannot use infinity work capacity in level");
        return;
    }
    Monster::ResetAllMonsterCapacity();
    Component_MonsterHome::AwakeAllDragons();
}
