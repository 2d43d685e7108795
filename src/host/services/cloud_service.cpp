/*
 * Carries the game's bridge calls to the cloud service and turns the replies into bridge events.
 * The constructor defines the methods; a call then goes out through the shared CloudLink, and its
 * answer comes back to a callback that sends either a success event or the failure paired with
 * that method. Most calls go through Relay, which takes a small JSON tree. Documents go through
 * SetDocument instead, which joins text without parsing it, so that a large one can be prepared on
 * a worker. The achievement and leaderboard lists end in ScoresCard and send no success event.
 */
#include "host/services/cloud_service.h"

#include "engine/async/aside.h"
#include "engine/values/encoding.h"
#include "engine/values/json.h"
#include "host/services/scores_card.h"

#include <fmt/format.h>

#include <fstream>

using engine::Json;

namespace host {
namespace {

const Failure ReadFailure{"onFirestoreReadFail"};
const Failure SetFailure{"onFirestoreSetFail", "{0}"};
const Failure MergeFailure{"onFirestoreMergeFail", "{0}"};
const Failure UploadFailure{"onUploadError"};
const Failure DownloadFailure{"onDownloadError"};
const Failure MetaFailure{"onQuerySaveMetaError"};
// These two use the same event name as their success, which sends the id with "|0"; the number
// after the bar is what tells the outcomes apart.
const Failure AchievementFailure{"onUpdateAchievement", "{0}|1"};
const Failure LeaderboardFailure{"onUpdateLeaderBoard", "{0}|1"};

// Throws for valid JSON of another kind, such as a list, so a caller that parses before its cloud
// call sends nothing.
Json ParseObject(const std::string& text) {
    Json json = Json::Parse(text);
    if (!json.IsObject())
        throw std::runtime_error("not a JSON object");
    return json;
}

// Whether the text is one JSON object and nothing after it, by its brackets alone: what is inside is read by the
// service, which refuses the call when it cannot. A camp's document is too long to read here within a frame.
bool IsOneObject(std::string_view text) {
    const auto blank = [](char character) {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r';
    };
    size_t at = 0;
    while (at < text.size() && blank(text[at]))
        ++at;
    // A list or a bare value is refused here, so the scan below starts on the opening brace with a
    // depth of 0.
    if (at == text.size() || text[at] != '{')
        return false;
    // One counter serves both kinds of bracket. In {"a":[1]} it goes 1, 2, 1, 0 and the scan stops
    // at index 8, the last brace. A mismatch such as {[}} also comes down to 0 and passes; that is
    // left to the service.
    int depth = 0;
    bool inString = false;
    for (; at < text.size(); ++at) {
        const char character = text[at];
        if (inString) {
            if (character == '\\')
                ++at;
            else if (character == '"')
                inString = false;
        } else if (character == '"') {
            // Brackets within a string are text and must not count: {"a":"}"} ends at its second
            // closing brace, not its first.
            inString = true;
        } else if (character == '{' || character == '[') {
            ++depth;
        } else if ((character == '}' || character == ']') && --depth == 0) {
            break;
        }
    }
    if (at == text.size() || text[at] != '}')
        return false;
    // SetDocument pastes the text into a larger object unparsed. Without this check, {},"x":1
    // would pass and put a member "x" beside "json" in the call's body.
    while (++at < text.size()) {
        if (!blank(text[at]))
            return false;
    }
    return true;
}

} // namespace

// The handlers keep `this`, so this object, and the bridge and link that it refers to, must live
// as long as the game can call them.
CloudService::CloudService(Bridge& bridge, CloudLink& cloud, std::filesystem::path downloadFolder)
    : m_bridge(bridge), m_cloud(cloud), m_downloadFolder(std::move(downloadFolder)) {
    bridge.Define("readFirestore", this, &CloudService::ReadDocument, ReadFailure);
    bridge.Define(
        "setFirestore",
        [this](const std::string& collection, std::string json) {
            SetDocument(collection, std::move(json), "document_set", SetFailure, "onFirestoreSetSuccess");
        },
        SetFailure);
    bridge.Define(
        "mergeFirestore",
        [this](const std::string& collection, std::string json) {
            SetDocument(collection, std::move(json), "document_merge", MergeFailure, "onFirestoreMergeSuccess");
        },
        MergeFailure);

    bridge.Define("uploadSave", this, &CloudService::UploadSave, UploadFailure);
    bridge.Define("downloadSave", this, &CloudService::DownloadSave, DownloadFailure);
    bridge.Define("querySaveMeta", this, &CloudService::QuerySaveMeta, MetaFailure);
    bridge.Define("getDownloadFolder", [this] { return m_downloadFolder.string(); });

    bridge.Define("updateArchievement", this, &CloudService::UpdateAchievement, AchievementFailure);
    bridge.Define("updateLeaderboard", this, &CloudService::UpdateLeaderboard, LeaderboardFailure);
    bridge.Define("displayArchievements", this, &CloudService::ShowAchievements, {"onLoadFailure", "achievements"});
    bridge.Define("displayLeaderboards", this, &CloudService::ShowLeaderboards, {"onLoadFailure", "leaderboards"});
}

void CloudService::Relay(std::string_view operation, const Json& body, const Failure& failure, const std::string& first,
                         std::function<void(const Json&)> then) {
    // The answer may come in a later frame, when the caller's arguments are gone, so the callback
    // holds copies of the failure, `first` and `then`.
    m_cloud.Call(operation, body, [this, failure, first, then](const cloud::Reply& reply) {
        if (!reply.Succeeded())
            return m_bridge.SendFailure(failure, first, reply.Error());
        // What `then` throws becomes the same failure event as a refused call. DownloadSave relies
        // on this to report a damaged backup or a file that it cannot write.
        try {
            then(reply.body);
        } catch (const std::exception& error) {
            m_bridge.SendFailure(failure, first, error.what());
        }
    });
}

void CloudService::ReadDocument(const std::string& collection) {
    Relay("document_read", Json::Object({{"collection", collection}}), ReadFailure, collection,
          [this, collection](const Json& answer) {
              m_bridge.Send("onFirestoreReadData", collection + "|" + answer.GetString("json"));
          });
}

// The document goes into the call's body as the text it is, once it is known to be one object. A large one, as a
// crowded camp's is, is checked and copied there on a worker, where the frame that hands it over did both: the call
// keeps its place among the others meanwhile, and one that is not an object is refused as it comes to be sent.
void CloudService::SetDocument(const std::string& collection, std::string json, const char* operation,
                               const Failure& failure, const char* success) {
    // Dump quotes and escapes the name. For the collection "camp" the head is
    // {"collection":"camp","json": and the document and one closing brace complete it.
    std::string head = R"({"collection":)" + Json(collection).Dump() + R"(,"json":)";
    // Taken before the moves below empty both strings, since a body made aside must give its
    // length ahead of its text. With the collection "camp" and the document {} it is 28 + 2 + 1 =
    // 31.
    const std::size_t size = head.size() + json.size() + 1;
    auto make = [head = std::move(head), json = std::move(json)]() mutable {
        // Moved out of the closure so that the document's memory is released as soon as the body
        // is made. `make` can therefore be run just once.
        const std::string document = std::move(json);
        if (!IsOneObject(document))
            throw std::runtime_error("not a JSON object");
        std::string body;
        body.reserve(head.size() + document.size() + 1);
        body.append(head).append(document).push_back('}');
        return body;
    };
    // A body of 65,535 bytes is made here, and a bad document throws out of this method before any
    // call is made. From 65,536 bytes on it is made by a worker, whose exception stays in the
    // future and reaches the callback below as a failed reply.
    CloudLink::Body body = size < CloudLink::LargeBody
                               ? CloudLink::Body(make())
                               : CloudLink::Body(engine::RunAside(std::move(make)).share(), size);
    // `success` is captured as a bare pointer, so it must outlive the call; the constructor passes
    // string literals.
    m_cloud.CallWithText(operation, std::move(body), [this, failure, collection, success](const cloud::Reply& reply) {
        if (!reply.Succeeded())
            return m_bridge.SendFailure(failure, collection, reply.Error());
        m_bridge.Send(success, collection);
    });
}

void CloudService::UploadSave(const std::string& part, const engine::HostBytes& data, const std::string& metaJson) {
    // The bytes go as Base64 because JSON has no binary type. The meta is put in as an object, not
    // as quoted text, which is why it is parsed first.
    const Json body = Json::Object({{"part", part}, {"data", engine::ToBase64(data)}, {"meta", ParseObject(metaJson)}});
    Relay("save_upload", body, UploadFailure, part,
          [this, part](const Json&) { m_bridge.Send("onUploadSuccess", part); });
}

void CloudService::DownloadSave(const std::string& part) {
    Relay("save_download", Json::Object({{"part", part}}), DownloadFailure, part, [this, part](const Json& answer) {
        const auto data = engine::FromBase64(answer.GetString("data"));
        if (!data)
            throw std::runtime_error("the backup is damaged");
        std::filesystem::create_directories(m_downloadFolder);
        const std::filesystem::path file = m_downloadFolder / (engine::UrlEscape(part) + ".gz");
        std::ofstream stream(file, std::ios::binary);
        // Flushing before the test brings out write errors that the buffer would hide, and a file
        // that failed to open fails here too. It also puts the bytes in the file before the game
        // is told its path, as the stream is still open then.
        if (!(stream << engine::BytesToString(*data)).flush())
            throw std::runtime_error("the download cannot be written");
        m_bridge.Send("onDownloadSuccess", part + "|" + file.string());
    });
}

void CloudService::QuerySaveMeta(const std::string& part) {
    // The meta goes back to the game as JSON text after the bar, the reverse of the parsing in
    // UploadSave.
    Relay("save_meta", Json::Object({{"part", part}}), MetaFailure, part,
          [this, part](const Json& answer) { m_bridge.Send("onSaveMetaData", part + "|" + answer["meta"].Dump()); });
}

void CloudService::UpdateAchievement(const std::string& id, std::int32_t steps) {
    Relay("achievement", Json::Object({{"id", id}, {"steps", steps}}), AchievementFailure, id,
          [this, id](const Json&) { m_bridge.Send("onUpdateAchievement", id + "|0"); });
}

void CloudService::UpdateLeaderboard(const std::string& board, std::int64_t score) {
    Relay("score", Json::Object({{"board", board}, {"score", score}}), LeaderboardFailure, board,
          [this, board](const Json&) { m_bridge.Send("onUpdateLeaderBoard", board + "|0"); });
}

void CloudService::ShowAchievements() {
    // No id belongs to this request, so `first` is empty and the failure itself names the list.
    Relay("achievements", Json::Object(), {"onLoadFailure", "achievements"}, {},
          [](const Json& answer) { ScoresCard::ShowAchievements(answer); });
}

void CloudService::ShowLeaderboards() {
    Relay("leaderboards", Json::Object(), {"onLoadFailure", "leaderboards"}, {},
          [](const Json& answer) { ScoresCard::ShowLeaderboards(answer); });
}

} // namespace host
