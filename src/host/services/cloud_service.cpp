#include "host/services/cloud_service.h"

#include "engine/values/encoding.h"
#include "engine/values/json.h"

#include <fmt/format.h>

#include <fstream>

using engine::Json;

namespace host {
namespace {

Json ParseObject(const std::string& text) {
    Json json = Json::Parse(text);
    if (!json.IsObject())
        throw std::runtime_error("not a JSON object");
    return json;
}

void MergeInto(Json& target, const Json& changes) {
    for (const auto& [name, value] : changes.Members()) {
        if (value.IsObject() && target[name].IsObject())
            MergeInto(target.GetOrAdd(name), value);
        else
            target.Set(name, value);
    }
}

} // namespace

CloudService::CloudService(Bridge& bridge, Desktop& desktop, CloudDatabase& cloud, AccountService& accounts,
                           std::filesystem::path downloadFolder)
    : m_bridge(bridge),
      m_desktop(desktop),
      m_cloud(cloud),
      m_accounts(accounts),
      m_downloadFolder(std::move(downloadFolder)) {
    bridge.Define("readFirestore", this, &CloudService::ReadDocument, {"onFirestoreReadFail"});
    bridge.Define("setFirestore", this, &CloudService::SetDocument, {"onFirestoreSetFail", "{0}"});
    bridge.Define("mergeFirestore", this, &CloudService::MergeDocument, {"onFirestoreMergeFail", "{0}"});

    bridge.Define("uploadSave", this, &CloudService::UploadSave, {"onUploadError"});
    bridge.Define("downloadSave", this, &CloudService::DownloadSave, {"onDownloadError"});
    bridge.Define("querySaveMeta", this, &CloudService::QuerySaveMeta, {"onQuerySaveMetaError"});
    bridge.Define("getDownloadFolder", [this] { return m_downloadFolder.string(); });

    bridge.Define("updateArchievement", this, &CloudService::UpdateAchievement, {"onUpdateAchievement", "{0}|1"});
    bridge.Define("updateLeaderboard", this, &CloudService::UpdateLeaderboard, {"onUpdateLeaderBoard", "{0}|1"});
    bridge.Define("displayArchievements", this, &CloudService::ShowAchievements, {"onLoadFailure", "achievements"});
    bridge.Define("displayLeaderboards", this, &CloudService::ShowLeaderboards, {"onLoadFailure", "leaderboards"});
}

void CloudService::ReadDocument(const std::string& collection) {
    m_bridge.Send("onFirestoreReadData", collection + "|" + LoadDocument(collection));
}

void CloudService::SetDocument(const std::string& collection, const std::string& json) {
    StoreDocument(collection, ParseObject(json).Dump());
    m_bridge.Send("onFirestoreSetSuccess", collection);
}

void CloudService::MergeDocument(const std::string& collection, const std::string& json) {
    m_cloud.Transaction([&] {
        Json document = ParseObject(LoadDocument(collection));
        MergeInto(document, ParseObject(json));
        StoreDocument(collection, document.Dump());
    });
    m_bridge.Send("onFirestoreMergeSuccess", collection);
}

std::string CloudService::LoadDocument(const std::string& collection) {
    const std::string account = m_accounts.RequireAccount();
    return m_cloud.FindText("SELECT json FROM documents WHERE account = ? AND collection = ?", {account, collection})
        .value_or("{}");
}

void CloudService::StoreDocument(const std::string& collection, const std::string& json) {
    m_cloud.Run("REPLACE INTO documents VALUES (?, ?, ?)", {m_accounts.RequireAccount(), collection, json});
}

void CloudService::UploadSave(const std::string& part, const engine::HostBytes& data, const std::string& metaJson) {
    Json meta = ParseObject(metaJson);
    meta.Set("timestamp", engine::DateTimeOffset::UtcNow().ToUnixTimeSeconds())
        .Set("size", static_cast<std::int64_t>(data.size()))
        .Set("sha256", engine::Sha256Hex(data));
    m_cloud.Run("REPLACE INTO saves VALUES (?, ?, ?, ?)", {m_accounts.RequireAccount(), part, data, meta.Dump()});
    m_bridge.Send("onUploadSuccess", part);
}

void CloudService::DownloadSave(const std::string& part) {
    const auto rows =
        m_cloud.Run("SELECT data, meta FROM saves WHERE account = ? AND part = ?", {m_accounts.RequireAccount(), part});
    if (rows.empty())
        throw std::runtime_error("no backup");
    const auto& data = std::get<Database::Blob>(rows.front().values.at(0));
    if (engine::Sha256Hex(data) != ParseObject(rows.front().Text(1)).GetString("sha256"))
        throw std::runtime_error("the backup is damaged");

    std::filesystem::create_directories(m_downloadFolder);
    const std::filesystem::path file = m_downloadFolder / (engine::UrlEscape(part) + ".gz");
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << engine::BytesToString(data)).flush())
        throw std::runtime_error("the download cannot be written");
    m_bridge.Send("onDownloadSuccess", part + "|" + file.string());
}

void CloudService::QuerySaveMeta(const std::string& part) {
    const auto meta =
        m_cloud.FindText("SELECT meta FROM saves WHERE account = ? AND part = ?", {m_accounts.RequireAccount(), part});
    if (!meta)
        throw std::runtime_error("no backup");
    m_bridge.Send("onSaveMetaData", part + "|" + *meta);
}

void CloudService::UpdateAchievement(const std::string& id, std::int32_t steps) {
    m_cloud.Run(
        "INSERT INTO achievements VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET steps = max(steps, excluded.steps)",
        {m_accounts.RequireAccount(), id, std::int64_t{steps}});
    m_bridge.Send("onUpdateAchievement", id + "|0");
}

void CloudService::UpdateLeaderboard(const std::string& board, std::int64_t score) {
    m_cloud.Run("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET score = max(score, excluded.score)",
                {m_accounts.RequireAccount(), board, score});
    m_bridge.Send("onUpdateLeaderBoard", board + "|0");
}

void CloudService::ShowAchievements() {
    const char* query = "SELECT id, steps FROM achievements WHERE account = ? ORDER BY id";
    std::string text;
    for (const Database::Row& row : m_cloud.Run(query, {m_accounts.AccountId()}))
        text += fmt::format("{}: {}\n", row.Text(0), row.Integer(1));
    m_desktop.ShowNotice("Achievements", text.empty() ? "No achievements yet." : text);
}

void CloudService::ShowLeaderboards() {
    const char* query = "SELECT board, score,"
                        " (SELECT count(*) + 1 FROM scores WHERE board = own.board AND score > own.score),"
                        " (SELECT count(*) FROM scores WHERE board = own.board)"
                        " FROM scores AS own WHERE account = ? ORDER BY board";
    std::string text;
    for (const Database::Row& row : m_cloud.Run(query, {m_accounts.AccountId()}))
        text += fmt::format("{}: {} (place {} of {})\n", row.Text(0), row.Integer(1), row.Integer(2), row.Integer(3));
    m_desktop.ShowNotice("Leaderboards", text.empty() ? "No scores yet." : text);
}

} // namespace host
