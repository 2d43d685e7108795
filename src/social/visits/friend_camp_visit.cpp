#include "social/visits/friend_camp_visit.h"

#include "camp/world/qz_camp.h"
#include "camp/world/qz_friend_camp.h"
#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/log.h"
#include "engine/log_keeping.h"
#include "engine/values/json.h"
#include "game/facts/social_facts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/creatures/owned_monster_manager.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "services/cloud/qz_user_model.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "services/sync/qz_sync_object.h"
#include "services/sync/save_record.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_data.h"
#include "social/friends/qz_social_friends_service.h"
#include "social/panels/ui_friends_item.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"

#include <future>
#include <utility>

using engine::Json;

namespace {

constexpr auto kHome = "Level_Home";

Shared<QzUserModel> Visited(const Json& data) {
    auto user = MakeShared<QzUserModel::Friend>();
    user->Id = data.GetString("uid");
    user->SetCampName(data.GetString("name"));
    user->ProfilePicUrl = KnownProfilePicture(data.GetString("image"));
    user->DragonPower = static_cast<int>(data.GetLong("power"));
    user->StarCount = static_cast<int>(data.GetLong("star"));
    return user;
}

constexpr auto kHeader = "UIPanel_FriendPanel_u";

// Once the camp scene is up, the view is built in it, with the header that leads home, whose pictures are read
// meanwhile.
Task<> BuildWhenArrived() {
    pictures_ahead::ReadNamedBy(kHeader);
    while (Game::GameState == GameStateID::LoadingFriendCamp)
        co_await WaitFrame();
    const Ref<Game> game = Game::Instance();
    // The camp's records are the camp's alone from here on, or nobody's where the visit went elsewhere meanwhile.
    Shared<QzFriendCamp> campData = game ? std::exchange(game->i_campData, nullptr) : nullptr;
    if (Game::GameState != GameStateID::InFriendCamp || !campData)
        co_return;
    const Ref<QzCamp> camp = SceneObject::Create("FriendCamp")->AddComponent<QzCamp>();
    co_await camp->LoadCamp(game->i_user, std::move(campData));
    const Ref<SceneObject> header = engine::Instantiate(kHeader, UISystem::Instance().ugui_mainTran());
    if (const auto panel = header ? header->GetComponent<UIPanel_FriendPanel_u>() : nullptr) {
        const Shared<QzUserModel>& user = game->i_user;
        panel->SetPanelForFriends(user->CampName(), user->ProfilePicUrl, user->StarCount, user->DragonPower,
                                  user->Score);
    }
    // The header is the camp's: it goes when the visitor does.
    while (Game::GameState == GameStateID::InFriendCamp)
        co_await WaitFrame();
    if (header)
        Destroy(header);
}

// The camp's document is made on a worker, since a crowded home's text is long to make, and sent this many frames
// later.
constexpr int kFramesToMakeTheCamp = 2;

std::string CampDocument(const std::string& level, const std::string& monsters) {
    return Json::Object({{"level", level}, {"monsters", monsters}}).Dump();
}

Task<> SendCampWhenMade(std::future<std::string> document) {
    for (int frame = 0; frame < kFramesToMakeTheCamp || !engine::Waits::MayTake("the camp being written out", document);
         ++frame)
        co_await WaitFrame();
    FirebaseSystem::Instance().SetFirestoreAsync(FriendCampVisit::kCampDocument,
                                                 engine::Waits::Get("the camp being written out", document));
}

void TellNoCamp() {
    Toast::Instance().ShowTip(ScriptLocalization::Get("Dialogs/Friend_NoCamp"), InfoTextColorID::Red);
}

// A request that failed, as it does while the cloud cannot be reached, says nothing of the friend's camp.
void TellVisitFailed() {
    Toast::Instance().ShowTip(ScriptLocalization::Get("Script/Friend_Generic_Error"), InfoTextColorID::Red);
}

// A camp whose records are being read, so that a second answer meanwhile is not entered too.
bool reading = false;

// A visit sets out only from a garden or a camp that is up. While the way to a camp loads, the friends' panel is still
// there to be tapped again: a second visit begun then would load the scene anew under the first, whose camp would
// never be built, leaving the visitor in an empty sky with no way home.
bool CanSetOut() {
    return Game::GameState == GameStateID::InLevel || Game::GameState == GameStateID::InFriendCamp;
}

// A visit's answer as a worker reads it: the friend's details, and the records of the friend's camp, or nothing where
// the answer holds no camp that can be read, with the lines that the worker logged meanwhile.
struct CampRead {
    Json friendDetails;
    Shared<SaveData_Level> level;
    Shared<SaveData_OwnedMonsters> monsters;
    std::vector<engine::LogLine> lines;
};

std::string TextOf(const Json& text) {
    return text.IsString() ? text.AsString() : std::string();
}

template <class Record>
Shared<Record> ReadRecord(std::string_view text) {
    QzSyncObject tree;
    return !text.empty() && tree.ReadFromJson(text) ? ImportRecord<Record>(tree) : nullptr;
}

// The answer, its camp's texts, their trees and the records made from them, all of which touch nothing of the game. A
// crowded camp's records take tens of millions of instructions to read, more than a frame can spare.
CampRead ReadCamp(const std::string& reply) {
    CampRead read;
    engine::KeepLogOnThisThread(&read.lines);
    try {
        std::optional<Json> answer = Json::TryParse(reply);
        Json* data = answer && answer->GetString("result") == "ok" ? answer->Find("data") : nullptr;
        const Json* camp = data && data->IsObject() ? data->Find("camp") : nullptr;
        const std::string levelText = camp && camp->IsObject() ? TextOf((*camp)["level"]) : std::string();
        if (!levelText.empty()) {
            read.level = ReadRecord<SaveData_Level>(levelText);
            read.monsters = ReadRecord<SaveData_OwnedMonsters>(TextOf((*camp)["monsters"]));
            data->Remove("camp");
            read.friendDetails = std::move(*data);
        }
    } catch (const std::exception& error) {
        Log::Warning("A friend's camp could not be read: {}", error.what());
        read.level = nullptr;
    }
    engine::KeepLogOnThisThread(nullptr);
    return read;
}

// The answer's frame hands it to a worker, which reads it while the frames go on, and the visit goes as it did once it
// is read, unless the game has gone elsewhere meanwhile. It is taken no sooner than the frames in which the visit read
// it itself took, the tree, the records and the creatures a frame apiece, so that the way to the camp keeps its pace.
constexpr int kFramesToReadTheCamp = 3;

Task<> EnterWhenRead(std::string reply) {
    // The progress indicator that the request raised stays up over these frames too, until the way to the camp is
    // covered by its loading screen: a tap meanwhile would start something else under the visit.
    reading = true;
    PlatformSdk::Instance().ShowProgressBar();
    const std::shared_ptr<void> done(nullptr, [](void*) {
        reading = false;
        PlatformSdk::Instance().HideProgressBar();
    });
    const GameStateID state = Game::GameState;
    std::future<CampRead> reader = engine::RunAside([reply = std::move(reply)] { return ReadCamp(reply); });
    for (int frame = 0; frame < kFramesToReadTheCamp || !engine::Waits::MayTake("a friend's camp being read", reader);
         ++frame)
        co_await WaitFrame();
    CampRead read = engine::Waits::Get("a friend's camp being read", reader);
    for (const auto& [level, line] : read.lines)
        Log::Write(level, line);
    if (!read.level) {
        TellNoCamp();
        co_return;
    }
    const Ref<Game> game = Game::Instance();
    if (!game || Game::GameState != state)
        co_return;
    const Shared<QzUserModel> user = Visited(read.friendDetails);
    // The friend's record holds the stars and the power; the score is the camp's own, as its garden counts it.
    user->Score = read.level->m_currentPoints;
    game->LoadFriendCamp(user, MakeShared<QzFriendCamp>(
                                   read.level, read.monsters ? read.monsters : MakeShared<SaveData_OwnedMonsters>()));
    BuildWhenArrived();
}

// At home, the camp as it stands then; elsewhere, as it was last saved. Nothing is saved for it. The records of a
// crowded garden take a good share of a frame, and the frames that share the camp, the sign-in's and the friends
// panel's first, have work enough of their own: they are taken in the frame after.
Task<> ShareInTheNextFrame() {
    co_await WaitFrame();
    const Ref<Game> game = Game::Instance();
    const bool atHome = game && game->CurrentLevel && Game::InHomeCampArea() &&
                        Game::GameState == GameStateID::InLevel && Board::Instance();
    if (!atHome) {
        const std::string level = SaveUtils::GetString(QzSaveLoad::GetLevelFileName(kHome));
        if (!level.empty())
            FirebaseSystem::Instance().SetFirestoreAsync(
                FriendCampVisit::kCampDocument, CampDocument(level, SaveUtils::GetString(QzSaveLoad::kOwnedMonsters)));
        co_return;
    }
    // The records are taken now, and their texts made as a save makes them: the level's is made for this alone, and
    // the creatures' list is copied, as the game goes on changing its own while the text is made, and a creature's
    // entry that a copy holds is not filled again where it is.
    const Shared<SaveData_Level> level = game->CurrentLevel->GetSaveDataObject();
    const Shared<SaveData_OwnedMonsters> live = OwnedMonsterManager::GetSaveData();
    const Shared<SaveData_OwnedMonsters> monsters = live ? MakeShared<SaveData_OwnedMonsters>(*live) : nullptr;
    const auto make = [level, monsters] { return CampDocument(level->ExportText(), monsters->ExportText()); };
    SendCampWhenMade(engine::RunAside(make));
}

// The camp is shared as the player's game comes into the friends' room.
[[maybe_unused]] const bool kShares =
    (facts::OnChatRoomListened.Subscribe([](const facts::ChatRoomListened&) { FriendCampVisit::ShareOwnCamp(); }),
     true);

} // namespace

void FriendCampVisit::ShareOwnCamp() {
    ShareInTheNextFrame();
}

void FriendCampVisit::Visit(const std::string& friendUid) {
    QzSocialFriendsService::SendVisitCampRequest(
        friendUid, [](const std::string& reply) { EnterFromReply(reply); },
        [](const std::string&) { TellVisitFailed(); });
}

void FriendCampVisit::EnterFromReply(const std::string& reply) {
    if (!Game::Instance())
        TellNoCamp();
    else if (!reading && CanSetOut())
        EnterWhenRead(reply);
}
