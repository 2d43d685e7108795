#include "services/cloud/server_manager.h"

#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/values/encoding.h"
#include "game/game.h"
#include "game/levels/level_data_manager.h"
#include "garden/objects/drawn_object.h"
#include "match3/level/level_controller.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"
#include "services/cloud/cloud_backup.h"
#include "settings/account/ui_panel_login_tip.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"

#include <filesystem>
#include <fstream>
#include <future>
#include <variant>

const StoredLong ServerManager::LastUploadKey{"LastUploadGameSaveTimestamp"};
const StoredInt ServerManager::LastUploadSaved_Power{"LUGS_Power"};
const StoredInt ServerManager::LastUploadSaved_Star{"LUGS_Star"};
const StoredInt ServerManager::LastUploadSaved_Level{"LUGS_Level"};
const StoredInt ServerManager::UploadIntervalSecondsForUser{"LUGS_UploadInterval"};

using engine::DateTimeOffset;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUnknownError = "error";

// How far the player has come, as the backup's metadata tells it.
struct Progress {
    static Progress Current() {
        return {DrawnObject::GetCampDragonPower(), LevelDataManager::TotalStarsEarned(),
                match3::LevelController::CurrentLevel()};
    }
    static Progress LastUploaded() {
        return {ServerManager::LastUploadSaved_Power.Get(), ServerManager::LastUploadSaved_Star.Get(),
                ServerManager::LastUploadSaved_Level.Get()};
    }
    void StoreAsUploaded() const {
        ServerManager::LastUploadSaved_Power.Set(power);
        ServerManager::LastUploadSaved_Star.Set(stars);
        ServerManager::LastUploadSaved_Level.Set(levels);
    }
    Json ToJson() const { return Json::Object({{"power", power}, {"stars", stars}, {"levels", levels}}); }
    bool operator==(const Progress&) const = default;

    int power;
    int stars;
    int levels;
};

// Takes the callback by value, as calling it may start a request that replaces it.
template <class Callback, class... Args>
void Call(Callback callback, const Args&... args) {
    if (callback) {
        callback(args...);
    }
}

// A grown garden's backup takes longer than a frame to pack, so it is packed on a worker and sent this many frames
// later, waiting for the worker if it is late: when it is sent does not depend on how fast the worker is.
constexpr int kFramesToPackTheBackup = 2;

std::shared_future<engine::Bytes> Pack(std::string text) {
    return engine::RunAside([text = std::move(text)] { return engine::GzipCompress(engine::AsBytes(text)); }).share();
}

Task<> SendWhenPacked(std::shared_future<engine::Bytes> packed, std::function<void(const engine::Bytes&)> send,
                      std::function<void()> refuse) {
    for (int frame = 0; frame < kFramesToPackTheBackup || !engine::Waits::MayTake("the backup being packed", packed);
         ++frame)
        co_await WaitFrame();
    engine::Bytes bytes;
    try {
        bytes = engine::Waits::Get("the backup being packed", packed);
    } catch (const std::exception& error) {
        Log::Warning("The game was not backed up: {}", error.what());
        co_return refuse();
    }
    if (bytes.size() < ServerManager::MIN_UPLOAD_SIZE || bytes.size() > ServerManager::MAX_UPLOAD_SIZE) {
        Log::Info("A backup of {} bytes is not uploaded", bytes.size());
        co_return refuse();
    }
    send(bytes);
}

template <class Reply, class... Listener>
void SubscribeOnce(Reply& reply, Listener... listener) {
    reply.Unsubscribe(listener...);
    reply.Subscribe(listener...);
}

// The host's replies are two fields with a bar between them.
std::optional<std::string> SecondField(const std::string& reply) {
    const std::vector<std::string> fields = engine::Split(reply, '|');
    return fields.size() == 2 ? std::optional(fields[1]) : std::nullopt;
}

// The file is deleted after reading, so nothing but a plain file in the host's download folder will do.
bool IsDownloadedFile(const fs::path& path) {
    std::error_code error;
    const fs::path folder = fs::canonical(PlatformSdk::Instance().GetDownloadFolder(), error);
    if (error || !fs::is_regular_file(fs::symlink_status(path, error))) {
        return false;
    }
    const fs::path inside = fs::canonical(path, error).lexically_relative(folder);
    return !error && !inside.empty() && *inside.begin() != "..";
}

// The backup's file unpacked and taken apart, or why it cannot be restored; it touches nothing of the game. The file
// is gone afterwards either way.
std::variant<CloudBackup::Parts, std::string> ReadBackup(const fs::path& path) {
    std::variant<CloudBackup::Parts, std::string> read;
    try {
        std::ifstream file(path, std::ios::binary);
        const engine::Bytes compressed(std::istreambuf_iterator<char>(file), {});
        const auto text = engine::GzipDecompress(compressed);
        if (!text) {
            throw std::invalid_argument("it cannot be decompressed");
        }
        read = CloudBackup::TakeApart(engine::BytesToString(*text));
    } catch (const std::exception& error) {
        read = error.what();
    }
    std::error_code ignored;
    fs::remove(path, ignored);
    return read;
}

constexpr const char* kReadingBackup = "the cloud backup being read";

// The backup is read and taken apart on another thread; the frame that takes it makes its records, and the next puts
// it in the store's place, so that reading a crowded garden's backup, making its records and writing them to the store
// stop no frame.
Task<> Restore(fs::path path, std::function<void(bool)> then) {
    std::future<std::variant<CloudBackup::Parts, std::string>> reading =
        engine::RunAside([path] { return ReadBackup(path); });
    co_await WaitFrame();
    while (!engine::Waits::MayTake(kReadingBackup, reading))
        co_await WaitFrame();
    std::optional<CloudBackup> backup;
    try {
        const std::variant<CloudBackup::Parts, std::string> read = engine::Waits::Get(kReadingBackup, reading);
        if (const std::string* fault = std::get_if<std::string>(&read)) {
            throw std::invalid_argument(*fault);
        }
        backup.emplace(std::get<CloudBackup::Parts>(read));
    } catch (const std::exception& error) {
        Log::Warning("The cloud backup cannot be restored: {}", error.what());
    }
    if (!backup) {
        then(false);
        co_return;
    }
    co_await WaitFrame();
    backup->ReplaceStore(then);
}

bool IsAbsentOrCountUpTo(const Json& meta, std::string_view name, int max) {
    const int count = engine::TryParseInt(meta.GetString(name)).value_or(0);
    return !meta.Has(name) || (count >= 1 && count <= max);
}

} // namespace

Ref<ServerManager> ServerManager::Instance() {
    return s_instance ? s_instance : SceneObject::Create("ServerManager")->AddComponent<ServerManager>();
}

bool ServerManager::IsCanSend() {
    return FirebaseSystem::Instance().CanUploadCloudData() && !IsRestoring();
}

// --- Upload ---

void ServerManager::SendAutoSaveInfo(Callback gameSaveSuccessCallback, Callback gameSaveFailedCallback) {
    if (!TryUpload(std::move(gameSaveSuccessCallback), gameSaveFailedCallback, gameSaveFailedCallback)) {
        Call(gameSaveFailedCallback);
    }
}

void ServerManager::CheckAndUploadRoutine() {
    if (std::exchange(m_uploadTried, true)) {
        return;
    }
    const std::int64_t now = DateTimeOffset::UtcNow().ToUnixTimeSeconds();
    const std::int64_t last = LastUploadKey.Get();
    const auto stampAttempt = [now] { LastUploadKey.Set(now); };
    if (last == 0) {
        stampAttempt();
        return;
    }
    if (last > now - UploadIntervalSecondsForUser.Get(UploadIntervalSecondsDefault)) {
        return;
    }
    const Progress progress = Progress::Current();
    if (progress == Progress::LastUploaded()) {
        return;
    }
    const auto stampSuccess = [stampAttempt, progress] {
        stampAttempt();
        progress.StoreAsUploaded();
        UploadIntervalSecondsForUser.Set(UploadIntervalSecondsAfterSuccess);
    };
    // A backup outside the size window stores nothing, so that the next scene's check tries again.
    TryUpload(stampSuccess, stampAttempt, {});
}

bool ServerManager::TryUpload(Callback onSuccess, Callback onFailure, Callback onRefused) try {
    if (!IsCanSend()) {
        return false;
    }
    std::string text = CloudBackup::BuildText();
    // Throws for a backup that could not be restored, which must not take the place of one that can.
    const CloudBackup checked(text);

    _CurrentGameSaveUploadSuccessCallback = std::move(onSuccess);
    _CurrentGameSaveUploadErrorCallback = std::move(onFailure);
    const auto send = [this, meta = Progress::Current().ToJson().Dump(2)](const engine::Bytes& bytes) {
        SubscribeOnce(PlatformSdkListener::OnUploadSuccess, this, &ServerManager::GameSaveUploadSuccess);
        SubscribeOnce(PlatformSdkListener::OnUploadError, this, &ServerManager::GameSaveUploadError);
        PlatformSdk::Instance().UploadSave(SAVE_PART_NAME, bytes, meta);
    };
    SendWhenPacked(Pack(std::move(text)), Guard(this, send), Guard(this, [onRefused] { Call(onRefused); }));
    return true;
} catch (const std::exception& error) {
    Log::Warning("The game was not backed up: {}", error.what());
    return false;
}

void ServerManager::GameSaveUploadSuccess(const std::string& /*text*/) {
    Call(_CurrentGameSaveUploadSuccessCallback);
}

void ServerManager::GameSaveUploadError(const std::string& /*text*/) {
    Call(_CurrentGameSaveUploadErrorCallback);
}

// --- Metadata ---

void ServerManager::QueryGameSaveMeta(std::function<void(const Json&)> successCallback,
                                      std::function<void(const std::string&)> errorCallback) {
    _currentGameSaveMetaCallback = std::move(successCallback);
    _currentGameSaveMetaErrorCallback = std::move(errorCallback);
    SubscribeOnce(PlatformSdkListener::OnQuerySaveMetaError, this, &ServerManager::gameSaveMetaError);
    SubscribeOnce(PlatformSdkListener::OnQuerySaveMeta, this, &ServerManager::gameSaveMetaData);
    PlatformSdk::Instance().QuerySaveMeta(SAVE_PART_NAME);
}

bool ServerManager::CheckGameSaveMeta(const Json& metaJson) {
    if (metaJson.Members().IsEmpty()) {
        return false;
    }
    if (metaJson.Has("timestamp")) {
        const std::int64_t firstBackups = DateTimeOffset(2025, 6, 1, 0, 0, 0).ToUnixTimeSeconds();
        const std::int64_t timestamp = metaJson.GetLong("timestamp");
        if (timestamp < firstBackups || timestamp > DateTimeOffset::UtcNow().ToUnixTimeSeconds()) {
            return false;
        }
    }
    return IsAbsentOrCountUpTo(metaJson, "stars", 9'999) && IsAbsentOrCountUpTo(metaJson, "power", 99'999) &&
           IsAbsentOrCountUpTo(metaJson, "levels", 9'999) &&
           (!metaJson.Has("size") || metaJson.GetLong("size") > 9'999) &&
           (!metaJson.Has("sha256") || !metaJson.GetString("sha256").empty());
}

void ServerManager::gameSaveMetaData(const std::string& text) {
    const auto meta = Json::TryParse(SecondField(text).value_or(""));
    if (meta && CheckGameSaveMeta(*meta)) {
        Call(_currentGameSaveMetaCallback, *meta);
    } else {
        Call(_currentGameSaveMetaErrorCallback, std::string(kUnknownError));
    }
}

void ServerManager::gameSaveMetaError(const std::string& text) {
    Call(_currentGameSaveMetaErrorCallback, SecondField(text).value_or(kUnknownError));
}

// --- Restore ---

void ServerManager::LoadGameSaveData() {
    SubscribeOnce(PlatformSdkListener::OnDownloadSuccess, &gameSaveDownloadHandler);
    SubscribeOnce(PlatformSdkListener::OnDownloadError, &gameSaveDownloadErrorHandler);
    PlatformSdk::Instance().DownloadSave(SAVE_PART_NAME);
}

// The answer to the download asked for: later downloads are not this one's to restore.
void ServerManager::StopHearingDownloads() {
    PlatformSdkListener::OnDownloadSuccess.Unsubscribe(&gameSaveDownloadHandler);
    PlatformSdkListener::OnDownloadError.Unsubscribe(&gameSaveDownloadErrorHandler);
}

void ServerManager::gameSaveDownloadHandler(const std::string& text) {
    StopHearingDownloads();
    const auto path = SecondField(text);
    if (!path || !IsDownloadedFile(*path)) {
        Log::Warning("The download names no downloaded file: {}", text);
        OnSaveAllCloud(false);
        return;
    }
    Restore(*path, &OnSaveAllCloud);
}

void ServerManager::gameSaveDownloadErrorHandler(const std::string& /*text*/) {
    StopHearingDownloads();
    OnSaveAllCloud(false);
}

void ServerManager::OnSaveAllCloud(bool isSucessfull) {
    // A game that is shutting down has made its last save, and comes up on the restored store when it starts again.
    const Ref<Game> game = Game::Instance();
    if (!game || Game::IsShuttingDown) {
        return;
    }
    if (isSucessfull) {
        game->ReloadFromSave();
        return;
    }
    game->HideScreenTransition();
    game->LoadLevel("Level_Home");
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_LoginTip>(
        Wording::Term("Dialogs/CloudSave_Name_Header"), Wording::Term("Dialogs/CloudSave_Upload_Fail"),
        Wording::Term("Script/Button_Okay"), nullptr, UIShowLayer::Popup));
}
