/*
 * Queues rewards in the saved bring-home lists, and keeps the caps of two currencies in step with
 * the storage buildings on the board. A reward goes through one path: its record is made or handed
 * in, the saved list is loaded, the record is appended, and the whole list is saved again. The
 * home list and the event list are separate, but both write their length to the one
 * CurrentLevelRewardCount. The cap check runs from a component's Update, once by force and then on
 * a timer.
 */
#include "garden/extras/save_load.h"

#include "core/globals/globals.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/level_loot_components.h"
#include "economy/currencies.h"
#include "game/game.h"
#include "garden/creatures/monster.h"
#include "garden/objects/drawn_object.h"
#include "services/module/persistency_service.h"
#include "services/module/qz_services.h"
#include "services/save/drawn_object_record.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"

REGISTER_COMPONENT(CurrencyStorage_FixUp);

namespace {

constexpr auto kCapsFixedKey = "sttg/homecapvaluefixexecuted";

// Null for a name without a definition; the callers pass that null on, and the overloads that take
// a record ignore it.
SaveLoad::Record FreshRecordOf(const std::string& prefabName) {
    const Shared<MatchObjectDefinition> kind = MatchObjectDefinition::GetDefinition(prefabName);
    return kind ? DrawnObject::Create_SaveData(kind) : nullptr;
}

template <class List>
Shared<List> Appended(Shared<List> list, const SaveLoad::Record& reward) {
    // A null list means that nothing was queued before, so the first reward starts a new one.
    if (!list)
        list = MakeShared<List>();
    list->m_drawnObjectsData.push_back(reward);
    // Counted after the push, so with two rewards saved before, the button's count becomes 3.
    Component_NGUI_LevelLootWorldButton::CurrentLevelRewardCount = engine::CountOf(list->m_drawnObjectsData);
    return list;
}

} // namespace

SaveLoad::Record SaveLoad::AddItemToSavedBringHomeRewards(const std::string& prefabName) {
    const Record reward = FreshRecordOf(prefabName);
    AddItemToSavedBringHomeRewards(reward);
    return reward;
}

void SaveLoad::AddItemToSavedBringHomeRewards(const Record& reward) {
    if (!reward)
        return;
    const auto list = Appended(QzSaveLoad::LoadBringHomeData(), reward);
    // The level is overwritten with each reward, so the list carries the level of the latest one.
    list->BringLevelID = Game::CurrentLevelID();
    QzSaveLoad::SaveBringHomeData(list);
}

SaveLoad::Record SaveLoad::AddItemToSavedRewards_InEvent(const std::string& prefabName) {
    const Record reward = FreshRecordOf(prefabName);
    AddItemToSavedRewards_InEvent(reward);
    return reward;
}

void SaveLoad::AddItemToSavedRewards_InEvent(const Record& reward) {
    // A null reward leaves the saved event list unread and unwritten. Unlike the home list, this
    // one is given no level here.
    if (reward)
        QzSaveLoad::SaveBringEventLevel(Appended(QzSaveLoad::LoadBringEventLevelData(), reward));
}

void SaveLoad::ProcessRewardObjectForSave(const Ref<DrawnObject>& obj) {
    if (const Ref<Monster> creature = obj->AsMonster())
        creature->m_currentLevelID.clear();
}

void CurrencyStorage_FixUp::OnStarted() {
    // A missing key reads as false, so a save without the mark gets the forced check.
    forceFix = !QzServices::GetDB()->GetBool(kCapsFixedKey, false);
}

void CurrencyStorage_FixUp::Update() {
    // The timer below stands still too while this returns, so time spent away from home or paused
    // does not count towards the next check.
    if (!Game::InAHomeArea() || !Game::IsLevelUp() || Game::IsSimulationPaused())
        return;
    m_secondsBetweenChecks.Update(Time::Delta());
    // The exchange clears the flag as it is read, so the forced check happens once per start. It
    // leaves the timer as it is.
    if (std::exchange(forceFix, false)) {
        CheckStorage();
        // Marked after the check has run, so a session that ends before reaching home tries again
        // the next time.
        QzServices::GetDB()->SetItem(kCapsFixedKey, true);
    } else if (m_secondsBetweenChecks.Done()) {
        CheckStorage();
        m_secondsBetweenChecks.Reset();
    }
}

void CurrencyStorage_FixUp::CheckStorage() {
    CheckCoinStorageForType(CategoryID::CoinStorage, CurrencyID::Emblems);
    CheckCoinStorageForType(CategoryID::StoneStorage, CurrencyID::Stone);
}

void CurrencyStorage_FixUp::CheckCoinStorageForType(CategoryID storageBuildingCategory, CurrencyID currencyID) {
    const DrawnObjects buildings = DrawnObject::GetDrawnObjectsByCategoryID(storageBuildingCategory);
    // Without such buildings the cap is left alone, not raised to the base amount.
    if (buildings.empty())
        return;
    // The base plus the Strength of each living building, cut to a whole number one by one: a base
    // of 100 with strengths 50.5 and 50.5 gives 200, not 201.
    int cap = Globals::CurrencyBaseStorageAmounts[currencyID];
    for (const Ref<DrawnObject>& building : buildings) {
        if (building && !building->Dead())
            cap += static_cast<int>(building->Definition->Strength);
    }
    Currencies::MakeSureCapIsAtLeast(currencyID, cap);
}
