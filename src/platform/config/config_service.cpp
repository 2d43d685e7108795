/*
 * Loads the configuration tables into one JSON document, ConfigInfo, and gives them out by key.
 * The document comes from the shipped asset, from a file saved by an earlier download, or from a
 * new download, and each route ends in Adopt, which swaps it in and sets Version. The Take methods
 * move a table out and remove it, so a second take of the same key finds nothing until another
 * document is adopted.
 */
#include "platform/config/config_service.h"

#include "engine/assets/assets.h"
#include "engine/async/aside.h"
#include "engine/async/wait.h"
#include "engine/async/waits.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/values/encoding.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/common/data_extensions.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

#include <future>
#include <memory>
#include <utility>

using engine::HttpResponse;
using engine::Json;

namespace Qelm::Config {
namespace {

constexpr const char* Address = "net_config";
const StoredText ETagKey{"etag_net_config"};
const StoredLong LastVersionKey{"net_config_lastversion"};

// The document, or why it cannot be read.
struct Parsed {
    std::optional<Json> document;
    // The default serves a text that is good JSON but no object, such as "[1]", where there is no
    // parse error to report.
    std::string error = "it is not an object";
};

// Only returns the reason for a failure. Accept logs it, so for the shipped document that happens
// in InitializeWithLocal and not on the reading thread.
Parsed Parse(std::string_view text) {
    Parsed parsed;
    parsed.document = Json::TryParse(text, &parsed.error);
    if (parsed.document && !parsed.document->IsObject())
        parsed.document.reset();
    return parsed;
}

// A text that is no JSON object gives a document without tables.
Json Accept(Parsed parsed, std::string_view source) {
    if (parsed.document)
        return std::move(*parsed.document);
    Log::Error("The tables in {} cannot be read: {}", source, parsed.error);
    return Json::Object();
}

Json ParseDocument(std::string_view text, std::string_view source) {
    return Accept(Parse(text), source);
}

// Empty when the shipped document is missing.
std::optional<Parsed> ReadLocal() {
    const auto asset = engine::Assets::Get<engine::TextAsset>(Address);
    return asset ? std::optional(Parse(asset->text)) : std::nullopt;
}

std::future<std::optional<Parsed>> localAhead;

// The strings are taken by value because they must live in the coroutine across its waits.
Task<HttpResponse> Fetch(std::string url, std::string method, float timeoutSeconds) {
    // The server time changes the address every second, so a cache keyed by the whole address does
    // not answer with an old copy. The url must have no query of its own, since "?t=" is simply
    // appended.
    engine::HttpCall call({.url = fmt::format("{}?t={}", url, TimerSystem::ServerUtcNow().ToUnixTimeSeconds()),
                           .method = method,
                           .timeoutSeconds = timeoutSeconds});
    co_await WaitUntil([&] { return call.IsDone(); });
    co_return call.Response();
}

} // namespace

void ConfigService::ReadLocalAhead() {
    // A valid future is a read under way or one not yet taken, so a further call starts no second
    // one.
    if (!localAhead.valid())
        localAhead = engine::RunAside(ReadLocal);
}

Task<> ConfigService::InitializeWithLocal() {
    // Read on another thread, unless that has begun already, as it does at start-up: so it is for the reload after a
    // cloud restore too. As a load of the asset would, this ends in the next frame.
    ReadLocalAhead();
    co_await engine::WaitFrame();
    // Asks once a frame, so the game goes on while the text is being parsed.
    while (!engine::Waits::MayTake("the configuration being read", localAhead))
        co_await engine::WaitFrame();
    std::optional<Parsed> parsed = engine::Waits::Get("the configuration being read", localAhead);
    // Only a missing asset throws. One that is there but unreadable is logged by Accept and
    // adopted as a document without tables.
    if (!parsed)
        throw std::runtime_error("The asset net_config is missing");
    Adopt(Accept(std::move(*parsed), Address));
}

std::string ConfigService::GetJson(std::string_view key, bool clear) {
    const Json* table = Find(key);
    // The text is made before the removal, because the pointer leads into ConfigInfo and is dead
    // after Remove.
    const std::string text = table ? DataExtensions::TextOf(*table) : "";
    if (table && clear)
        Remove(key);
    return text;
}

Task<> ConfigService::InitializeWithRemote(std::string remoteUrl) {
    // Tables are in place before the network is asked, so a failed request leaves usable ones.
    if (!TryLoadRemoteFile())
        co_await InitializeWithLocal();
    co_await CheckAndUpdateRemoteAsync(remoteUrl);
}

bool ConfigService::TryLoadRemoteFile() {
    const auto text = ReadFile(RemoteConfigPath());
    if (!text)
        return false;
    Json document = ParseDocument(*text, RemoteConfigPath().string());
    // A damaged file has become an empty object by now, so it fails this test too and the caller
    // falls back to the shipped document.
    if (!document.Has("version"))
        return false;
    Adopt(std::move(document));
    return true;
}

Task<> ConfigService::CheckAndUpdateRemoteAsync(std::string remoteUrl) {
    // HEAD brings the headers without the body, so unchanged tables cost no download.
    const HttpResponse response = co_await Fetch(remoteUrl, "HEAD", 5);
    const std::string eTag = response.Header("ETag");
    if (response.Succeeded() && !eTag.empty() && eTag != ETagKey.Get())
        co_await DownloadAndApplyAsync(remoteUrl, eTag);
}

Task<> ConfigService::DownloadAndApplyAsync(std::string remoteUrl, std::string newETag) {
    const HttpResponse response = co_await Fetch(remoteUrl, "GET", 30);
    if (!response.Succeeded())
        co_return;
    const auto bytes = engine::GzipDecompress(engine::AsBytes(response.body));
    if (!bytes) {
        Log::Error("The tables from {} are not gzip data", remoteUrl);
        co_return;
    }
    const std::string text = engine::BytesToString(*bytes);
    Json document = ParseDocument(text, remoteUrl);
    // Text that is no object has turned into an empty one and stops here, before the saved file or
    // the current tables are touched.
    if (!document.Has("version") || !document.Has("remoteUrl"))
        co_return;

    // The file is saved before its ETag. If the program ends in between, the old ETag makes the
    // next check download again; the other way round, the new ETag would keep an old file in use.
    SaveRemoteFileAtomic(text);
    Adopt(std::move(document));
    ETagKey.Set(newETag);
    // Version is the new document's only after Adopt.
    LastVersionKey.Set(Version);
}

void ConfigService::SaveRemoteFileAtomic(std::string_view content) {
    WriteFileAtomically(RemoteConfigPath(), content, ".tmp");
}

std::filesystem::path ConfigService::RemoteConfigPath() {
    return engine::Application::DataFolder() / "net_config_remote";
}

// "Item" looks up "item", so tables must be named in lower case in the document to be found.
const Json* ConfigService::Find(std::string_view key) {
    return std::as_const(ConfigInfo).Find(engine::ToLower(key));
}

Json* ConfigService::FindToEdit(std::string_view key) {
    return ConfigInfo.Find(engine::ToLower(key));
}

Json ConfigService::TakeTable(std::string_view key) {
    Json* table = FindToEdit(key);
    if (!table)
        return Json();
    // Moved out first, since Remove destroys the entry that the pointer leads to.
    Json taken = std::move(*table);
    Remove(key);
    return taken;
}

std::vector<Json> ConfigService::TakeRows(std::string_view key) {
    Json* table = FindToEdit(key);
    // A table that is not an array gives no rows and stays in the document.
    if (!table || !table->IsArray())
        return {};
    std::vector<Json> rows = std::move(table->EditItems());
    Remove(key);
    return rows;
}

void ConfigService::Remove(std::string_view key) {
    ConfigInfo.Remove(engine::ToLower(key));
}

void ConfigService::LogMisfit(std::string_view key, const std::exception& error) {
    Log::Error("The table {} cannot be read: {}", key, error.what());
}

// Pointers got from Find or FindToEdit earlier must not be used after this call.
void ConfigService::Adopt(Json document) {
    // The document replaced, as after a restored save, takes most of a frame to let go of: another thread does that,
    // and the next replacement waits for it.
    static std::future<void> lettingGo;
    if (lettingGo.valid())
        engine::Waits::Await("the configuration replaced being let go of", lettingGo);
    // Moving the pointer into the task leaves no holder here, so the reset in the task is what
    // frees the old tables.
    auto replaced = std::make_shared<Json>(std::exchange(ConfigInfo, std::move(document)));
    lettingGo = engine::RunAside([replaced = std::move(replaced)]() mutable { replaced.reset(); });
    Version = DataExtensions::GetLong(ConfigInfo, "version");
}

} // namespace Qelm::Config
