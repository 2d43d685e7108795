/*
 * Feeds raw bytes to the game's and the cloud's parsers and pairs most of these readers with a
 * maker of good sample inputs. FuzzTargets lists them by name; Accepts runs one and turns a thrown
 * std::exception into false, so a reader needs no result of its own and mostly throws away what it
 * parsed. Where one reader covers several formats, the first byte of the input picks the format,
 * and the matching seed maker must put the same byte in front. Several readers work on singletons
 * or static objects that outlive an input, so they clear, overwrite or delete state to keep inputs
 * apart.
 */
#include "support/fuzz_targets.h"

#include "cloud/http_server.h"
#include "cloud/service.h"
#include "core/formats/custom_json.h"
#include "core/formats/excel_text_database.h"
#include "core/formats/qz_binary.h"
#include "engine/assets/content.h"
#include "engine/values/json.h"
#include "events/activity/activity_task_pass.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "events/battle_pass/battle_pass_config.h"
#include "events/cards/collect_card_system.h"
#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "events/jigsaw/jigsaw_config.h"
#include "events/jigsaw/jigsaw_cycle_pack.h"
#include "events/weekend/weekend_config.h"
#include "events/weekend/weekend_goal_configs.h"
#include "game/maps/loaded_xml_data.h"
#include "game/maps/map_data.h"
#include "match3/level/level_config.h"
#include "match3/level/level_model.h"
#include "match3/model/grid/grid_model.h"
#include "platform/bridge/listener_messages.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/config/config_service.h"
#include "services/cloud/cloud_backup.h"
#include "services/save/event_records.h"
#include "services/save/level_records.h"
#include "social/friends/friends_system.h"
#include "social/mail/mail_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

using engine::Json;
using Texts = std::vector<std::string>;

// Builds a text in which two values match only if their kinds match as well as their contents.
// With A and N standing for the kind numbers of an array and of its element, [1] becomes
// (A:(N:1),). Nested values recurse, so a difference in kind shows at any depth.
std::string TypedJson(const engine::Json& value) {
    std::string text = std::to_string(static_cast<int>(value.GetKind())) + ":";
    if (value.IsArray()) {
        for (const engine::Json& item : value.Items())
            text += TypedJson(item) + ",";
    } else if (value.IsObject()) {
        // Members are written in the order that Members() gives them, so two objects compare equal
        // only if that order agrees too.
        for (const auto& [key, member] : value.Members())
            text += key + "=" + TypedJson(member) + ",";
    } else {
        text += value.Dump();
    }
    return "(" + text + ")";
}

namespace {

std::string ContentText(const std::string& path) {
    // value() throws when there is no text to give. Seed makers run outside Accepts, so there a
    // missing content file is an error for the caller and not a refused input.
    return engine::content::ReadText(path).value();
}

void ReadJson(std::string_view input) {
    // Dump runs on whatever was parsed, so the writer is tried on the same input; its text is
    // dropped.
    Json::Parse(input).Dump();
}

// The match-3 configuration is made into JSON straight from the lenient reader's nodes: that must be what reading
// the nodes' own text as JSON gives.
void ReadLenientJson(std::string_view input) {
    // This stands outside the try below, so text that the lenient reader refuses by throwing
    // counts as a refused input, while text that only the strict parser refuses counts as
    // accepted.
    const CustomJSONObject node = CustomJSON::Deserialize(input);
    const std::string text = CustomJSON::Serialize(node);
    engine::Json read;
    try {
        read = engine::Json::Parse(text);
    } catch (const std::exception&) {
        // With no strict reading of the text there is nothing to compare the direct conversion
        // with.
        return;
    }
    if (TypedJson(CustomJSON::ToJson(node)) != TypedJson(read))
        std::abort();
}

Texts JsonSeeds() {
    return {ContentText("match3_configs/seeds_1.json"), R"({"a":[1,-2.5e3,true,null,"\u00e9\n"]})"};
}

void ReadTextTable(std::string_view input) {
    // The database is a temporary, made anew for each input, so rows of one input don't mix with
    // those of the next.
    ExcelTextDatabase().AddText(input, "fuzzed");
}

void ReadSyncTree(std::string_view input) {
    // The tree is built once, outside the try, so text that makes no tree is refused as a whole.
    // Once it stands, the input counts as accepted even if none of the record types can import it.
    const QzSyncObject tree(input);
    for (const auto& [key, make] : QzSaveLoad::DataTypes()) {
        try {
            const auto record = make();
            record->Import(tree);
            // A record that imported the tree must also be able to export itself; the text is not
            // compared with the input.
            record->Export().ToString();
        } catch (const std::exception&) {
            // It may still be a good record of the next type.
        }
    }
}

// The first byte chooses the record and its form.
void ReadBinaryRecord(std::string_view input) {
    const auto& types = QzSaveLoad::DataTypes();
    // at(0) throws on an empty input, which makes it a refusal. The cast to unsigned char matters
    // where char is signed: byte 200 would otherwise turn negative and then into a huge size_t.
    const size_t choice = static_cast<unsigned char>(input.at(0));
    QzBinaryReader reader(engine::Bytes(input.begin() + 1, input.end()));
    // Bytes below the number of types pick a type by its place in DataTypes(); the rest go by
    // parity. If there were 40 types, byte 3 would pick the fourth, 40 a SaveData_DrawnObject and
    // 41 a SaveData_Event.
    if (choice < types.size()) {
        std::next(types.begin(), choice)->second().As<IMMKVByteStream>()->ReadStream(reader);
    } else if (choice % 2 == 0) {
        ReadRecord<SaveData_DrawnObject>(reader);
    } else {
        ReadRecord<SaveData_Event>(reader);
    }
}

Texts BinaryRecordSeeds() {
    Texts seeds;
    // Counts along with the loop, so that it equals the type's place in DataTypes(), which is how
    // ReadBinaryRecord finds the type again. Both must walk the same container in the same order.
    char choice = 0;
    for (const auto& [key, make] : QzSaveLoad::DataTypes()) {
        // A new writer for each type keeps the bytes of a record that failed halfway out of the
        // next seed.
        QzBinaryWriter writer;
        if (const auto record = make().As<IMMKVByteStream>()) {
            try {
                record->WriteStream(writer);
            } catch (const engine::MissingObject&) {
                // A blank record lacks parts that it needs; its beginning is still a fair seed.
            }
        }
        const engine::Bytes bytes = writer.Data();
        // This runs for a type without a byte stream too, since skipping it would shift the number
        // of every type after it. The char goes in front of the bytes as one raw byte, not as a
        // digit.
        seeds.push_back(choice++ + std::string(bytes.begin(), bytes.end()));
    }
    return seeds;
}

void ReadCloudPayload(std::string_view input) {
    // Constructing the backup is the whole trial; the object is dropped at once.
    CloudBackup backup{std::string(input)};
}

// The message's name, a line end and the payload.
void ReadListenerMessage(std::string_view input) {
    using Listener = Qelm::PlatformSdkListener;
    const size_t lineEnd = input.find('\n');
    // If there is no line end, npos + 1 wraps round to 0, so the whole input serves as both the
    // name and the payload.
    Listener::Receive(input.substr(0, lineEnd), std::string(input.substr(lineEnd + 1)));
    // These four belong to the listener class and not to a call, so what a message leaves in them
    // would pile up over a long run and reach later inputs.
    Listener::LastPaySuccessData.clear();
    Listener::LastPayWithLoadSuccessData.clear();
    Listener::OnPaymentSuccessWithPurchaseDelayQueue.clear();
    Listener::inAppMessageDisplayed_DelayDisplay.clear();
}

Texts ListenerMessageSeeds() {
    Qelm::MessageHandlers handlers;
    // The names come from the handler tables themselves, so a message added to one of these five
    // groups gets its seeds without a change here.
    for (const auto add : {Qelm::AddGeneralMessages, Qelm::AddPaymentMessages, Qelm::AddAdvertMessages,
                           Qelm::AddGameServiceMessages, Qelm::AddOfferMessages}) {
        add(handlers);
    }
    Texts seeds;
    for (const auto& [name, handler] : handlers) {
        // Each name is paired with both payload shapes, fields parted by bars and a JSON object,
        // whichever its handler expects; 10 names give 20 seeds.
        for (const char* payload : {"1|true|{\"id\":2}", R"({"offers":[{"id":1}],"key":"k"})"}) {
            seeds.push_back(fmt::format("{}\n{}", name, payload));
        }
    }
    return seeds;
}

void ReadGardenMap(std::string_view input) {
    LoadedXmlData xml;
    xml.BuildLoadedXmlData(input);
    // The map is built from the parsed XML and then dropped, so a throw from either step refuses
    // the input.
    const MapData map(xml, 0, 0);
}

// A level's entry in the list together with its seeds: [level, seeds].
void ReadMatch3Level(std::string_view input) {
    const Json files = Json::Parse(input);
    match3::LevelConfig config(files[0]);
    // The seeds must be in the config before the level model is made from it and before the grid
    // below takes its first entry.
    config.SetSeeds(files[1]);
    MakeShared<match3::LevelModel>(config, 0);
    // Only the first grid of the first seed is built. The checked lookups make a level without
    // seeds or grids end in a throw instead of a read out of bounds.
    match3::GridModel::Create(config.seeds.value().at(0).grids.at(0));
}

Texts Match3LevelSeeds() {
    Texts seeds;
    const Json list = Json::Parse(ContentText("match3_configs/levels.json"));
    for (const Json& level : list["levels"].Items()) {
        // The level is parsed here only to learn its id, which names its seeds file: id 12 leads
        // to match3_configs/seeds_12.json.
        const std::string file = fmt::format("match3_configs/seeds_{}.json", match3::LevelConfig(level).id);
        // Packs the two files into the one array [level, seeds] that ReadMatch3Level takes apart
        // by index.
        seeds.push_back(Json::Array({level, Json::Parse(ContentText(file))["seeds"]}).Dump());
    }
    return seeds;
}

// The cloud service on a file of its own, with a player signed in who has a friend, a waiting gift and a help request.
struct FuzzedCloud {
    // Signs in two players, each under a token of its own, and gives both a social profile. Ann
    // comes first, so hers is tokens.front(), the one that CallTheCloud uses.
    FuzzedCloud() {
        for (const char* name : {"ann", "ben"}) {
            const std::string token = service.Call("sign_in", "", Json::Object()).body.GetString("token");
            service.Call("function", token,
                         Json::Object({{"name", "social-init"},
                                       {"params", Json::Object({{"name", name}, {"power", 1}, {"star", 1}})}}));
            tokens.push_back(token);
        }
    }
    // The body runs before the members are destroyed, so the store may still hold the files; POSIX
    // lets an open file be unlinked. The two suffixes are those of SQLite's write-ahead log and
    // its shared memory file. The error_code keeps a missing file from throwing out of a
    // destructor.
    ~FuzzedCloud() {
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file.string() + suffix, ignored);
    }

    // Must stay declared before service, which opens its store from this path as the members are
    // initialised in order. The process id keeps fuzzers that run side by side from sharing one
    // database.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("fernhollow-fuzzed-cloud-{}.db", getpid());
    // The limits are set far above what a run can reach, as otherwise the rate limiter would soon
    // answer in place of the operations under trial.
    cloud::Service service{cloud::OpenSqliteStore(file), {.callsPerMinute = 1'000'000'000, .burst = 1'000'000'000}};
    std::vector<std::string> tokens;
};

// A call to the cloud: its name, a line break and its body.
void CallTheCloud(std::string_view input) {
    // One cloud serves the whole process, which spares each input the set-up. What a call stores
    // therefore stays for later inputs, and an outcome can depend on those that ran before.
    static FuzzedCloud cloud;
    const auto cut = input.find('\n');
    // A name alone is a valid input and gets an empty body; without this check, npos + 1 would
    // wrap to 0 and hand the name over as the body.
    const std::string_view body = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    cloud.service.Call(input.substr(0, cut), cloud.tokens.front(), body).body.Dump();
}

Texts CloudCallSeeds() {
    const Json room = Json::Object({{"database", "bramble_quests"}, {"path", "global"}});
    // Wraps a cloud function's name and parameters in the body that the "function" operation
    // takes, the same shape that FuzzedCloud sends for social-init.
    const auto function = [](const char* name, Json params) {
        return Json::Object({{"name", name}, {"params", std::move(params)}});
    };
    // The underscore is needed because friend is a C++ keyword.
    const Json friend_ = Json::Object({{"friend_uid", "x"}});
    // One row for each call, as operation and body. chat_send appears with its message as an
    // object and as JSON text in a string, so that both forms are among the seeds.
    const Json calls[][2] = {
        {"sign_in", Json::Object({{"account", "a"}, {"secret", "b"}})},
        {"sign_in_with", Json::Object({{"provider", "playgames.google.com"}, {"player", "p"}, {"token", "t"}})},
        {"unlink", Json::Object({{"provider", "facebook.com"}})},
        {"links", Json::Object()},
        {"document_read", Json::Object({{"collection", "camp"}})},
        {"document_set", Json::Object({{"collection", "c"}, {"json", Json::Object({{"a", 1}})}})},
        {"document_merge",
         Json::Object({{"collection", "c"}, {"json", Json::Object({{"a", Json::Object({{"b", 1}})}})}})},
        {"save_upload", Json::Object({{"part", "all"}, {"data", "AAEC"}, {"meta", Json::Object()}})},
        {"save_download", Json::Object({{"part", "all"}})},
        {"save_meta", Json::Object()},
        {"achievement", Json::Object({{"id", "a1"}, {"steps", 2}})},
        {"score", Json::Object({{"board", "b"}, {"score", 9}})},
        {"achievements", Json::Object()},
        {"leaderboards", Json::Object()},
        {"function",
         function("social-init",
                  Json::Object(
                      {{"name", "Ann"}, {"avatar", "Profile_picture_2"}, {"power", 3}, {"star", "4"}, {"tag", ""}}))},
        {"function", function("social-update_profile", Json::Object({{"name", "Ann"}, {"power", 3}}))},
        {"function", function("social-my_friends", Json::Object())},
        {"function", function("social-friend_messages", Json::Object())},
        {"function", function("social-recommend_friends", Json::Object())},
        {"function", function("social-search_friend_by_tag", Json::Object({{"tag", "ABCDEFGH"}}))},
        {"function", function("social-accept_friend", friend_)},
        {"function", function("social-decline_friend", friend_)},
        {"function", function("social-send_gift", friend_)},
        {"function", function("social-decline_gift", friend_)},
        {"function", function("social-accept_gift", friend_)},
        {"function", function("social-invite_friend", friend_)},
        {"function", function("social-delete_friend", friend_)},
        {"function", function("social-confirm_invite", Json::Object())},
        {"function", function("social-visit_camp", friend_)},
        {"function", function("share_tag", Json::Object())},
        {"function",
         function("friends-helps_add",
                  Json::Object({{"add_helps", 1}, {"message_id", "0000000000000001"}, {"player_id", "x"}}))},
        {"function",
         function("friends-helps_claim", Json::Object({{"message_id", "0000000000000001"}, {"func_unique_id", "7"}}))},
        {"function", function("confirm_referrer", Json::Object({{"inviter_tag", "abcdefgh"}}))},
        {"chat_open", Json(room).Set("path", "global:0000000000000001")},
        {"chat_send", Json(room).Set("message", Json::Object({{"type", "helps"}, {"need_helps", 5}}))},
        {"chat_send", Json(room).Set("message", R"({"type":"text","content":"hi","uid":"a"})")},
        {"events", Json::Object({{"pushes", 3}, {"chat", 0}, {"rooms", Json::Array({"bramble_quests/global"})}})},
        {"mails", Json::Object()},
        {"claim_mail", Json::Object({{"id", 1}})},
        {"claim_code", Json::Object({{"code", "Spring"}})},
        {"translate", Json::Object({{"text", "hello"}, {"target", "de"}})},
    };
    Texts seeds;
    // Joins each row in the form that CallTheCloud cuts at its first line break.
    for (const auto& [operation, body] : calls)
        seeds.push_back(operation.AsString() + "\n" + body.Dump());
    return seeds;
}

// A message of the friends' room as the bridge hands it on, read as the room reads it and written back.
void ReadChatMessage(std::string_view input) {
    // Shared by all inputs, so the room is constructed only once.
    static ChatModule_Friends room;
    const auto message = room.ParseOneChatMessage(Json::Parse(input));
    // A message that the room doesn't make anything of is not a refusal: the reader returns and
    // Accepts gives true.
    if (!message)
        return;
    message->ToJson().Dump();
    // The cast yields nothing for the other kinds of message. The answers of the two questions are
    // ignored; what counts is that they can be asked of a message with odd or absent helpers.
    if (const auto helps = message.As<Qelm::Chat::ChatMsg_Helps>()) {
        helps->CanHelp();
        helps->CanClaim();
    }
}

// One message each of the types text, helps, notice and emoji, with awkward values mixed in: a
// null translation, a null helper, an empty timestamp and a null uid.
Texts ChatMessageSeeds() {
    return {
        R"({"_id":"0000000000000001","type":"text","uid":"a","name":"Ann","avatar":"Profile_picture_2",)"
        R"("content":"hi","translatedContent":null,"timestamp":"1767225600000","path":"global"})",
        R"({"_id":"0000000000000002","type":"helps","uid":"a","name":"Ann","need_helps":5,"timestamp":"1",)"
        R"("current_helps":{"b":{"uid":"b","name":"Ben","claimed":0},"c":null},"claimed_helps":{"b":{"uid":"b"}}})",
        R"({"_id":"3","type":"notice","uid":"a","name":"Ann","level":500,"timestamp":""})",
        R"({"_id":"4","type":"emoji","uid":null,"name":"","emoji":"emoji2","timestamp":"12","listener_id":"b"})",
    };
}

// The "data" of a friends' answer, read as each list and as a search result. The first byte chooses the reader.
void ReadFriendsAnswer(std::string_view input) {
    FriendsSystem& friends = FriendsSystem::Instance();
    const std::string data(input.substr(1));
    Json answer;
    // Tried on every input, whichever reader is chosen. Its result is not used further: the
    // readers below get the raw text again.
    FriendsSystem::TryParseResultDataJson(data, answer);
    const auto none = [] {};
    // The seeds start with digits, and '0' is 48, a multiple of 4, so '0' to '3' give 0 to 3.
    // Where char is signed, a byte above 127 gives zero or a negative remainder, and the negative
    // ones fall to the default case.
    switch (input.at(0) % 4) {
    case 0: return friends.ParseMyFriendsData(data, none, none);
    case 1: return friends.ParseFriendMessageData(data, none, none);
    case 2: return friends.ParseRecommendFriendsData(data, none, none);
    default: return friends.ParseSearchFriendByTagData(data, [](const FriendsData_People&) {}, none);
    }
}

Texts FriendsAnswerSeeds() {
    // Numbers are given both as text and as numbers, as power and star show, so the seeds cover
    // both forms.
    const std::string person = R"({"uid":"a","name":"Ann","image":"Profile_picture_2","power":"12","star":3})";
    const std::string mail = R"({"uid":"a","name":"Ann","image":null,"type":"gift","timestamp":"638712345678901234"})";
    // The first character is the choice of reader. The last seed hands the first reader a whole
    // answer with its result and data wrapper instead of the bare data.
    return {"0{\"k1\":" + person + ",\"k0\":" + person + "}", "1{\"m\":" + mail + "}", "2{}", "3" + person,
            "0{\"result\":\"ok\",\"data\":{}}"};
}

// The mailbox's answer, and a mailbox record.
void ReadMailAnswer(std::string_view input) {
    // Both readers get the same text, but the second is reached only if this one returns; a throw
    // here refuses the input.
    MailListResponse::Parse(std::string(input));
    const Qelm::Mail::MailData mail = Qelm::Mail::MailDataJsonConverter::ReadJson(Json::Parse(input));
    Qelm::Mail::MailDataJsonConverter::WriteJson(&mail).Dump();
}

Texts MailAnswerSeeds() {
    // The first seed is a list whose attachments are JSON text inside a string; the second is a
    // single record that keeps its id and its read flag as strings.
    return {R"({"mails":[{"id":7,"sender_id":"","title":"KEY_Welcome","content":"c",)"
            R"("attachments":"{\"rewards\":\"gems,5\"}","is_read":false,"is_claimed":false,"expires_at":0,)"
            R"("created_at":1767225600}]})",
            R"({"type":"default","id":"3","is_read":"True","gift":[{"name":"gems","num":"5","target":"L"}]})"};
}

// The tables of the events, as the game's document of tables brings them. The first byte chooses the reader; where one
// reads two tables, a line break parts them.
std::pair<std::string, std::string> TwoTables(std::string_view input) {
    // Only the first line break cuts: "a\nb\nc" gives "a" and "b\nc". Hence the first table of a
    // seed must not contain a raw line break. With no break at all the second table is empty.
    const size_t end = input.find('\n');
    if (end == std::string_view::npos)
        return {std::string(input), ""};
    return {std::string(input.substr(0, end)), std::string(input.substr(end + 1))};
}

// A table of the document of tables that the build makes, as the game's config service hands it on.
std::string Table(std::string name) {
    // Parsed on the first call and kept, since the seed makers ask for many tables of the same
    // document.
    static const Json tables = Json::Parse(ContentText("net_config.json"));
    // Lookup is by lower-case name, so "Match3_Tomato" finds "match3_tomato". The lambda takes an
    // unsigned char because std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return tables[name].Dump();
}

Texts WithChoices(const std::vector<std::pair<char, std::string>>& tables) {
    Texts seeds;
    for (const auto& [choice, text] : tables)
        seeds.push_back(choice + text);
    return seeds;
}

void ReadJigsawConfig(std::string_view input) {
    const std::string text(input.substr(1));
    switch (input.at(0) % 3) {
    case 0: {
        const ActivityConfig_Jigsaw run(text);
        // Asks for the reward at each threshold that the config itself reports, so a threshold
        // without a usable reward comes to light here.
        for (const int threshold : run.RewardThresholds())
            run.RewardAt(threshold);
        run.TipThresholds();
        return;
    }
    case 1: {
        const auto [goals, rewards] = TwoTables(text);
        const ActivityConfig_JigsawTask tasks(goals, rewards);
        tasks.Rows();
        tasks.PointThresholds();
        return;
    }
    default: ActivityConfig_JigsawCyclePack{text};
    }
}

Texts JigsawConfigSeeds() {
    // Choice 1 needs two tables joined by the line break that TwoTables looks for; the two garden
    // and pond tables both go to the same reader.
    return WithChoices({{0, Table("jigsaw2_garden")},
                        {0, Table("jigsaw2_pond")},
                        {1, Table("jigsaw_goals") + "\n" + Table("jigsaw_goals_rewards")},
                        {2, Table("jigsaw_cycle_pack")}});
}

void ReadWeekendConfig(std::string_view input) {
    const std::string text(input.substr(1));
    switch (input.at(0) % 3) {
    case 0: ActivityConfig_Weekend(text).TierCount(); return;
    case 1: {
        // The id is fixed, and the input supplies only the table. Each fog that was parsed is then
        // looked up in its own group, which tries the links between rows as well as the rows.
        const ActivityConfig_WeekendFogGoal goals(text, "Sidejob1");
        for (const auto& [fog, goal] : goals.weekendFogGoalDict)
            goals.GetFogGroupsInSameGroup(fog);
        return;
    }
    default: ActivityConfig_TomatoTask(text, "Sidejob1");
    }
}

Texts WeekendConfigSeeds() {
    return WithChoices({{0, Table("Sidejob1")}, {1, Table("Sidejob_fogKeyID")}, {2, Table("Match3_Tomato")}});
}

// An album of its own for each input, so that one input's cards are not the next one's duplicates.
void ReadAlbumConfig(std::string_view input) {
    CollectCardSystem album;
    const std::string text(input.substr(1));
    switch (input.at(0) % 4) {
    case 0: return album.ParseCardJson(Json::Parse(text));
    case 1: return album.ParsePondJson(Json::Parse(text));
    case 2: {
        const auto [seasons, rewards] = TwoTables(text);
        // ParseRemoteConfig takes no argument, so the tables reach it through the shared
        // ConfigInfo. Text that doesn't parse is stored as a blank Json, which also replaces what
        // the previous input left under that name.
        for (const auto& [name, table] : {std::pair{"collectcard", seasons}, {"collectcardreward", rewards}})
            ConfigService::ConfigInfo.Set(name, Json::TryParse(table).value_or(Json()));
        return album.ParseRemoteConfig();
    }
    default:
        // The album's record as the cloud gives it back.
        album.SetSaveDataFromFirestore(text);
        album.LoadData();
        album.GetSaveDataToFirestore();
        // The saved key outlives the local album, so it is deleted to keep this record from being
        // loaded for a later input.
        CollectCardSystem::SaveKey_CollectCard.Delete();
    }
}

Texts AlbumConfigSeeds() {
    // The order of the choices must follow the cases of ReadAlbumConfig. The record for choice 3
    // holds its card counts as JSON text inside a string.
    return WithChoices({{0, Table("CollectCards")},
                        {1, Table("Lootable_CollectCards")},
                        {2, Table("collectCard") + "\n" + Table("collectCardReward")},
                        {3, R"({"season":"Season3","startTime":"2026-03-01T00:00:00Z","totalCards":"{\"c1\":2}",)"
                            R"("lastSendTime":"2026-03-02T00:00:00Z","sendCountToday":1,"isShowDontHave":true})"}});
}

// The task pass, as the remote settings bring it.
void ReadPassConfig(std::string_view input) {
    Qelm::Activity::TaskPass::ActivityConfig_TaskPass(std::string(input));
}

Texts PassConfigSeeds() {
    std::ostringstream text;
    // The path is relative, so the process must run from the directory that holds tests/. If the
    // file can't be opened, nothing is inserted and the seed is an empty string.
    text << std::ifstream("tests/play/templates/activities/task_pass.json").rdbuf();
    return {text.str()};
}

// The monthly pass's levels, as the remote settings bring them.
void ReadMonthlyPassConfig(std::string_view input) {
    ConfigService::ConfigInfo.Set("battlepass", Json::TryParse(input).value_or(Json()));
    BattlePassActivity::LoadBattlePassConfig();
    // Goes from 0 to one above LEVEL_MAX on purpose, so both edges of the range are asked for; a
    // level without a row gives nothing and is passed over.
    for (int level = 0; level <= BattlePassConfig::LEVEL_MAX + 1; ++level) {
        if (const auto row = BattlePassConfig::GetData(level))
            row->LocKeyText();
    }
}

// The remote settings as an input gives them, in place of the host's.
class RemoteSettings final : public Qelm::PlatformSdkBase {
public:
    static RemoteSettings& Installed() {
        // The initialiser runs once, so the settings are installed on first use and stay for the
        // rest of the process. PlatformSdk owns the object and this keeps only a raw pointer, so
        // installing another instance later would leave it dangling.
        static RemoteSettings* const installed = [] {
            auto settings = std::make_unique<RemoteSettings>();
            RemoteSettings* kept = settings.get();
            Qelm::PlatformSdk::SetInstance(std::move(settings));
            return kept;
        }();
        return *installed;
    }

    std::string GetRemoteConfigString(Text key) override {
        const auto found = values.find(key);
        // A key that was not set gives an empty string, not an error.
        return found == values.end() ? std::string() : found->second;
    }

    // The transparent comparator lets find take the key as it comes, without a std::string made
    // for the lookup.
    std::map<std::string, std::string, std::less<>> values;
};

// The trade pass, as the remote settings bring it: its deals, a line break and the creatures that take turns in them;
// then the pass's record as it is saved and read back.
void ReadTradePassConfig(std::string_view input) {
    const auto [deals, creatures] = TwoTables(input);
    RemoteSettings& remote = RemoteSettings::Installed();
    // Both values must be in place before UpdateJson below. They are overwritten each time, so a
    // text without a line break leaves the second one empty rather than stale.
    remote.values["daily_deals"] = deals;
    remote.values["daily_deals_elf"] = creatures;
    VuziShipBattlePassManager& pass = VuziShipBattlePassManager::Instance();
    // The manager is a singleton, so its record, its count and its last event are put back by
    // hand; otherwise the previous input would decide how this one runs.
    pass.battlePassData = {};
    pass.elfReplaceTimes = 0;
    pass.lastDailyEventID.clear();
    pass.isInitSuccess = true;
    pass.UpdateJson();
    // Two different event names in a row, so that the second call meets the state that the first
    // one left.
    pass.TryRefrehElfReward("first");
    pass.TryRefrehElfReward("second");
    pass.GetElfReward_NO1();
    pass.GetElfReward_NO2();
    pass.LoadData();
    pass.ResetData();
}

Texts TradePassConfigSeeds() {
    // One line of deals, then the break, then the creatures. The raw strings add no line breaks,
    // so the only one is the "\n" between them, where TwoTables cuts.
    return {R"({"payid":3,"start":"2026-03-01T00:00:00Z","end":"2026-03-15T00:00:00Z","cycle":14,"rewards":[)"
            R"({"point":1,"item":"Coin","num":1,"buy_item":"Gems","buy_num":1,"buy_item_v2":"Elf1_Egg","buy_num_v2":1,)"
            R"("gems":11},{"point":2,"item":"Coin","num":2,"buy_item":"Gems","buy_num":2,"buy_item_v2":"Elf2_Egg",)"
            R"("buy_num_v2":1,"gems":12}]})"
            "\n"
            R"(["GardenElf_005","GardenElf_006","GardenElf_007"])"};
}

// Bytes as they come over a connection to the cloud's server, one request after another.
void ReadHttpRequests(std::string_view input) {
    // The qualified name is the cloud's parser, not this function. An empty result is turned into
    // a throw, so that bytes without a complete request count as refused and not as accepted.
    if (cloud::ReadHttpRequests(input, 16).empty())
        throw std::runtime_error("no whole request");
}

Texts HttpRequestSeeds() {
    const std::string events = R"({"pushes":3,"chat":0,"rooms":["bramble_quests/global"],"wait":25})";
    const std::string line = R"({"text":"hallo","target":"en"})";
    // Covers a plain request, two sent back to back, a chunked body, an HTTP/1.0 request with its
    // token in the query and a GET without a body. The chunks of 4 and 3 bytes join to {"a":1},
    // and the doubled braces are fmt's escape for single ones.
    return {
        "POST /v1/sign_in HTTP/1.1\r\nHost: a\r\nContent-Type: application/json\r\nContent-Length: 2\r\n\r\n{}",
        fmt::format("POST /v1/mails HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer t0k\r\nContent-Length: 2\r\n\r\n{{}}"
                    "POST /v1/events HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer t0k\r\nContent-Length: {}\r\n"
                    "Connection: close\r\n\r\n{}",
                    events.size(), events),
        "POST /v1/chat_open HTTP/1.1\r\nHost: a\r\nAuthorization: Bearer t0k\r\nTransfer-Encoding: chunked\r\n\r\n"
        "4\r\n{\"a\"\r\n3\r\n:1}\r\n0\r\n\r\n",
        fmt::format("POST /?token=k3y&x=1 HTTP/1.0\r\nContent-Length: {}\r\n\r\n{}", line.size(), line),
        "GET /v1/mails HTTP/1.1\r\nHost: a\r\n\r\n",
    };
}
} // namespace

bool FuzzTarget::Accepts(std::string_view input) const {
    try {
        // Only exceptions derived from std::exception count as a refusal; anything else thrown
        // goes on to the caller, and an abort ends the process.
        read(input);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

const std::vector<FuzzTarget>& FuzzTargets() {
    // Built once on first use, so references to the list stay valid. Entries with no third member
    // have a null makeSeeds, which a caller must check before calling it.
    static const std::vector<FuzzTarget> targets = {
        {"json", ReadJson, JsonSeeds},
        {"lenient_json", ReadLenientJson, JsonSeeds},
        {"text_table", ReadTextTable},
        {"sync_tree", ReadSyncTree},
        {"binary_record", ReadBinaryRecord, BinaryRecordSeeds},
        {"cloud_payload", ReadCloudPayload},
        {"listener_message", ReadListenerMessage, ListenerMessageSeeds},
        {"garden_map", ReadGardenMap, [] { return Texts{ContentText("maps/Level_1_1.xml")}; }},
        {"match3_level", ReadMatch3Level, Match3LevelSeeds},
        {"cloud_call", CallTheCloud, CloudCallSeeds},
        {"chat_message", ReadChatMessage, ChatMessageSeeds},
        {"friends_answer", ReadFriendsAnswer, FriendsAnswerSeeds},
        {"mail_answer", ReadMailAnswer, MailAnswerSeeds},
        {"jigsaw_config", ReadJigsawConfig, JigsawConfigSeeds},
        {"weekend_config", ReadWeekendConfig, WeekendConfigSeeds},
        {"album_config", ReadAlbumConfig, AlbumConfigSeeds},
        {"pass_config", ReadPassConfig, PassConfigSeeds},
        {"monthly_pass_config", ReadMonthlyPassConfig, [] { return Texts{Table("BattlePass")}; }},
        {"trade_pass_config", ReadTradePassConfig, TradePassConfigSeeds},
        {"http_request", ReadHttpRequests, HttpRequestSeeds},
    };
    return targets;
}
