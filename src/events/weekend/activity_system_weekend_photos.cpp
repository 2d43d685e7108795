// The first weekend theme's photos: each found on the board for the first time comes with its letter, adds its
// credits and may unlock credit rewards, which are claimed as the letter closes or from the step rewards.

#include "economy/rewards/reward_pack_system.h"
#include "engine/async/wait.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "events/weekend/activity_system_weekend.h"
#include "events/weekend/letter_fly_in_out.h"
#include "events/weekend/weekend_records.h"
#include "platform/config/config_service.h"
#include "progress/tutorial/dialogue_system.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"

using engine::Json;

namespace {

constexpr auto kLetter = "Weekend1_LetterUI";
constexpr auto kRewardsTable = "Sidejob1_Photo_rewards";

// A store that does not read is an empty one, which the next write replaces.
Json StoredObject(const StoredText& key) {
    const std::optional<Json> json = Json::TryParse(key.Get());
    return json && json->IsObject() ? *json : Json::Object();
}

// Reads a number written either as a number or as text, so 25 and "25" both give 25. A missing
// field, or text that is no number, gives 0.
int IntOf(const Json& row, std::string_view name) {
    const Json* value = row.Find(name);
    if (!value)
        return 0;
    if (const std::optional<int> number = value->TryInt())
        return *number;
    return engine::TryParseInt(value->AsString()).value_or(0);
}

} // namespace

// Credits are summed from this table whenever they are asked for and are not stored, so changing a
// value also changes what photos already found are worth. A photo not listed here counts 0.
const engine::OrderedMap<std::string, int> ActivitySystem_Weekend::Photo_Credits{
    {"SideJob1_PA1", 5},  {"SideJob1_PA2", 20}, {"SideJob1_PA3", 40}, {"SideJob1_PB1", 10}, {"SideJob1_PB2", 25},
    {"SideJob1_PB3", 45}, {"SideJob1_PC1", 15}, {"SideJob1_PC2", 30}, {"SideJob1_PC3", 50}, {"SideJob1_PD1", 20},
    {"SideJob1_PD2", 35}, {"SideJob1_PD3", 55}, {"SideJob1_PE1", 25}, {"SideJob1_PE2", 40}, {"SideJob1_PE3", 60},
    {"SideJob1_PF1", 30}, {"SideJob1_PF2", 45}, {"SideJob1_PF3", 65},
};

// --- Status and credits ---

int ActivitySystem_Weekend::GetPhotoStatus(const std::string& photo) const {
    // The status is 0 for a photo not found, 2 for one found but not yet seen, and 1 for one seen.
    // A higher number therefore does not mean further along.
    const Json status = StoredObject(WeekendRecord::PhotoUnlock);
    const Json* value = status.Find(photo);
    return value ? value->TryInt().value_or(0) : 0;
}

// True only for the find that moves a photo to 2. For a photo already at 2 or 1 it writes nothing,
// so a seen photo does not become new again.
bool ActivitySystem_Weekend::DiscoveryNewPhoto(const std::string& photo) {
    Json status = StoredObject(WeekendRecord::PhotoUnlock);
    const Json* value = status.Find(photo);
    const int was = value ? value->TryInt().value_or(0) : 0;
    if (was == 1 || was == 2)
        return false;
    status.Set(photo, Json(2));
    WeekendRecord::PhotoUnlock.Set(status.Dump());
    return true;
}

// Moves a found photo from 2 to 1; one already at 1 is left alone and gives false.
bool ActivitySystem_Weekend::TrySetSawPhoto(const std::string& photo) {
    Json status = StoredObject(WeekendRecord::PhotoUnlock);
    const Json* value = status.Find(photo);
    if (value && value->TryInt().value_or(0) != 2)
        return false;
    if (value)
        status.Set(photo, Json(1));
    WeekendRecord::PhotoUnlock.Set(status.Dump());
    return true;
}

// Seen or not makes no difference to the sum: SideJob1_PA1 at 1 and SideJob1_PB1 at 2 give 5 + 10
// = 15.
int ActivitySystem_Weekend::GetPhotoDiscoveryCredits() const {
    const Json status = StoredObject(WeekendRecord::PhotoUnlock);
    int credits = 0;
    for (const auto& [photo, value] : status.Members()) {
        const int found = value.TryInt().value_or(0);
        if (found == 1 || found == 2)
            credits += Photo_Credits.Get(photo, 0);
    }
    return credits;
}

// --- The credit rewards ---

const std::vector<PhotoCreditReward>& ActivitySystem_Weekend::GetPhotoCreditRewards() {
    if (Weekend1PhotoCreditRewards)
        return *Weekend1PhotoCreditRewards;
    // Filled before the table is read, so a table that cannot be read leaves an empty list, and
    // later calls return it without reading or logging again.
    Weekend1PhotoCreditRewards.emplace();
    const std::optional<Json> table = Json::TryParse(ConfigService::GetJson(kRewardsTable));
    const Json* rows = table && table->IsObject() ? table->Find("rewards") : nullptr;
    if (!rows || !rows->IsArray()) {
        Log::Error("The table {} has no list of rewards", kRewardsTable);
        return *Weekend1PhotoCreditRewards;
    }
    // A reward's place in this list is the index under which its claim is stored. Reordering the
    // table, or a skipped row that later becomes readable, would shift existing claims onto other
    // rewards.
    for (const Json& row : rows->Items()) {
        if (row.IsObject())
            Weekend1PhotoCreditRewards->push_back(
                {IntOf(row, "point"), IntOf(row, "start_point"), row.GetString("name"), IntOf(row, "num")});
    }
    return *Weekend1PhotoCreditRewards;
}

// A store that does not parse, or has no entry for the index, counts as not claimed.
bool ActivitySystem_Weekend::HasWeekend1PhotoCreditClaimed(int index) const {
    const std::optional<Json> claimed = Json::TryParse(WeekendRecord::PhotoCreditRewardClaimed.Get());
    const Json* value = claimed && claimed->IsObject() ? claimed->Find(std::to_string(index)) : nullptr;
    return value && value->TryInt().value_or(0) == 1;
}

void ActivitySystem_Weekend::SetWeekend1PhotoCreditRewardClaimed(int index) {
    // The whole object is read, extended and written back, so marks of other steps are kept.
    Json claimed = StoredObject(WeekendRecord::PhotoCreditRewardClaimed);
    claimed.Set(std::to_string(index), Json(1));
    WeekendRecord::PhotoCreditRewardClaimed.Set(claimed.Dump());
}

// Credits are a threshold and are not spent, so claiming one step never puts another out of reach.
// An index outside the list gives false before the row is touched.
bool ActivitySystem_Weekend::CanClaimPhotoCreditStep(int index) {
    const std::vector<PhotoCreditReward>& rows = GetPhotoCreditRewards();
    return index >= 0 && index < static_cast<int>(rows.size()) && GetPhotoDiscoveryCredits() >= rows[index].point &&
           !HasWeekend1PhotoCreditClaimed(index);
}

// Checks nothing itself: the caller must have passed the index through CanClaimPhotoCreditStep, or
// the lookup could leave the list or a reward be paid twice.
void ActivitySystem_Weekend::ClaimPhotoCreditStep(int index) {
    const PhotoCreditReward& row = GetPhotoCreditRewards()[index];
    SetWeekend1PhotoCreditRewardClaimed(index);
    const RewardPackSystem::Rewards reward{RewardPackItem(row.name, row.num)};
    RewardPackSystem::Instance().GiveReward(HomeSplit(reward), reward, true);
}

// The marks and what the steps pay reach the store in one commit.
bool ActivitySystem_Weekend::TryClaimWeekend1PhotoCreditReward(int index) {
    if (!CanClaimPhotoCreditStep(index))
        return false;
    QzSaveLoad::SaveTogether([&] { ClaimPhotoCreditStep(index); });
    return true;
}

void ActivitySystem_Weekend::TryClaimWeekend1PhotoCreditReward() {
    // The due steps are gathered first, so that one commit covers them together and none is made
    // when nothing is due. With thresholds 10, 20 and 50 and 25 credits, the first two are paid
    // unless already claimed.
    std::vector<int> due;
    for (int i = 0; i < static_cast<int>(GetPhotoCreditRewards().size()); ++i) {
        if (CanClaimPhotoCreditStep(i))
            due.push_back(i);
    }
    if (due.empty())
        return;
    QzSaveLoad::SaveTogether([&] {
        for (const int i : due)
            ClaimPhotoCreditStep(i);
    });
}

// --- Letters ---

Task<> ActivitySystem_Weekend::OpenWeekend1Letter(std::string prefabName) {
    // Two of a photo made at once, as a merge of five makes them, bring one letter.
    if (GetPhotoStatus(prefabName) > 0 || !m_lettersComing.insert(prefabName).second)
        co_return;
    co_await OpenWeekend1LetterInDesk(prefabName, true);
    // The name is held until the letter has gone. If it closed through its callback, the photo's
    // status is now above 0 and turns repeats away; if no letter could be spawned, freeing the
    // name lets a later find try again.
    m_lettersComing.erase(prefabName);
}

// Does not look at the photo's status, so a photo already found can be opened again;
// DiscoveryNewPhoto then returns false at the close and no claim is tried.
Task<> ActivitySystem_Weekend::OpenWeekend1LetterInDesk(std::string photoName, bool showDialogue) {
    if (const auto audio = AudioManager::Instance())
        audio->Play(AudioManager::SFX_Scroll);
    // Read while the letter is taken from its pool, so that the frames that show it, its story's button and its
    // postcard need not read them themselves.
    pictures_ahead::ReadNamedBy(kLetter);
    pictures_ahead::Rows postcard;
    postcard.Picture("weekend/Show_" + photoName);
    postcard.Read();
    const Ref<UIPoolManager> pool = UIPoolManager::Instance();
    const Ref<SceneObject> letter = pool ? co_await pool->Spawn(kLetter, UISystem::Instance().ugui_popupTran(),
                                                                Vector3(0), {1, 0, 0, 0}, Vector3(1), {}, false)
                                         : nullptr;
    if (!letter)
        co_return;
    letter->SetActive(true);
    const Ref<LetterFlyInOut> flight = letter->GetComponent<LetterFlyInOut>();
    if (!flight) {
        Log::Error("[LetterController] Prefab中缺少 LetterFlyInOut 组件！");
        co_return;
    }
    const std::string dialogue = DialogueSystem::Instance().HasDialog(photoName) ? photoName : std::string();
    flight->PlayIn(ScriptLocalization::Get("Obj/Name/" + photoName), ScriptLocalization::Get("Obj/Desc/" + photoName),
                   Photo_Credits.Get(photoName, 0), "Show_" + photoName, dialogue, showDialogue,
                   [this, letter, photoName] {
                       // Destroying the letter is what ends the wait at the bottom. The photo is
                       // recorded before the claim because the credits are summed from the
                       // recorded photos, and its own must count towards the steps.
                       Destroy(letter);
                       if (DiscoveryNewPhoto(photoName))
                           TryClaimWeekend1PhotoCreditReward();
                   });
    // Done when the letter has gone, read or not.
    co_await WaitUntil([letter] { return !letter; });
}
