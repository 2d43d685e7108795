#include "platform/config/config_service.h"

#include "engine/assets/assets.h"
#include "engine/net/http.h"
#include "engine/system/application.h"
#include "engine/values/encoding.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "platform/common/data_extensions.h"
#include "platform/storage/files.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

using engine::HttpResponse;
using engine::Json;

namespace Qelm::Config {
namespace {

constexpr const char* Address = "net_config";
const StoredText ETagKey{"etag_net_config"};
const StoredLong LastVersionKey{"net_config_lastversion"};

// A text that is no JSON object gives a document without tables.
Json ParseDocument(std::string_view text, std::string_view source) {
    std::string error = "it is not an object";
    std::optional<Json> document = Json::TryParse(text, &error);
    if (document && document->IsObject())
        return std::move(*document);
    Log::Error("The tables in {} cannot be read: {}", source, error);
    return Json::Object();
}

Task<HttpResponse> Fetch(std::string url, std::string method, float timeoutSeconds) {
    engine::HttpCall call({.url = fmt::format("{}?t={}", url, TimerSystem::ServerUtcNow().ToUnixTimeSeconds()),
                           .method = method,
                           .timeoutSeconds = timeoutSeconds});
    co_await WaitUntil([&] { return call.IsDone(); });
    co_return call.Response();
}

} // namespace

Task<> ConfigService::InitializeWithLocal() {
    const engine::AssetHandle handle = engine::Assets::LoadAsync<engine::TextAsset>(Address);
    co_await handle.Completion();
    const auto asset = handle.Result<engine::TextAsset>();
    handle.Release();
    if (!asset)
        throw std::runtime_error("The asset net_config is missing");
    Adopt(ParseDocument(asset->text, Address));
}

std::string ConfigService::GetJson(std::string_view key, bool clear) {
    const Json* table = Find(key);
    const std::string text = table ? DataExtensions::TextOf(*table) : "";
    if (table && clear)
        Remove(key);
    return text;
}

Task<> ConfigService::InitializeWithRemote(std::string remoteUrl) {
    if (!TryLoadRemoteFile())
        co_await InitializeWithLocal();
    co_await CheckAndUpdateRemoteAsync(remoteUrl);
}

bool ConfigService::TryLoadRemoteFile() {
    const auto text = ReadFile(RemoteConfigPath());
    if (!text)
        return false;
    Json document = ParseDocument(*text, RemoteConfigPath().string());
    if (!document.Has("version"))
        return false;
    Adopt(std::move(document));
    return true;
}

Task<> ConfigService::CheckAndUpdateRemoteAsync(std::string remoteUrl) {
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
    if (!document.Has("version") || !document.Has("remoteUrl"))
        co_return;

    SaveRemoteFileAtomic(text);
    Adopt(std::move(document));
    ETagKey.Set(newETag);
    LastVersionKey.Set(Version);
}

void ConfigService::SaveRemoteFileAtomic(std::string_view content) {
    WriteFileAtomically(RemoteConfigPath(), content, ".tmp");
}

std::filesystem::path ConfigService::RemoteConfigPath() {
    return engine::Application::DataFolder() / "net_config_remote";
}

const Json* ConfigService::Find(std::string_view key) {
    return std::as_const(ConfigInfo).Find(engine::ToLower(key));
}

void ConfigService::Remove(std::string_view key) {
    ConfigInfo.Remove(engine::ToLower(key));
}

void ConfigService::LogMisfit(std::string_view key, const std::exception& error) {
    Log::Error("The table {} cannot be read: {}", key, error.what());
}

void ConfigService::Adopt(Json document) {
    ConfigInfo = std::move(document);
    Version = DataExtensions::GetLong(ConfigInfo, "version");
}

} // namespace Qelm::Config
