#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"
#include "platform/storage/stored_key.h"

// Backs the game up to the host's cloud slot and brings it back. There is one for each scene, made on first use.
// Requests are not queued: a reply goes to the callbacks of the latest request of its kind. Wrap a callback that uses
// an object in `Bind` or `Guard`.
class ServerManager : public Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* SAVE_PART_NAME = "all";
    // Of the compressed backup, in bytes. Anything smaller cannot hold a home garden.
    static constexpr std::size_t MIN_UPLOAD_SIZE = 10'001;
    static constexpr std::size_t MAX_UPLOAD_SIZE = 5'242'880;

    static const StoredLong LastUploadKey;
    static const StoredInt LastUploadSaved_Power;
    static const StoredInt LastUploadSaved_Star;
    static const StoredInt LastUploadSaved_Level;
    static const StoredInt UploadIntervalSecondsForUser;
    static constexpr int UploadIntervalSecondsDefault = 259'200;
    static constexpr int UploadIntervalSecondsAfterSuccess = 518'400;

    static Ref<ServerManager> Instance();

    // Whether the account allows uploads just now.
    static bool IsCanSend();
    static bool IsRestoring() { return FirestoreRestoring; }
    static inline bool FirestoreRestoring = false;

    // Uploads the store as it stands. When nothing can be sent, the failure callback is called at once.
    void SendAutoSaveInfo(Callback gameSaveSuccessCallback, Callback gameSaveFailedCallback);
    // Uploads if the interval has passed and the player has made progress; looks only once for each instance.
    void CheckAndUploadRoutine();

    // Asks for "timestamp", "stars", "power" and the rest of what the host knows about the stored backup.
    void QueryGameSaveMeta(std::function<void(const engine::Json&)> successCallback,
                           std::function<void(const std::string&)> errorCallback);
    static bool CheckGameSaveMeta(const engine::Json& metaJson);

    // Downloads the backup, replaces the store by it and reloads the game. A failure leaves the store untouched.
    void LoadGameSaveData();
    static void OnSaveAllCloud(bool isSucessfull);

protected:
    void OnCreated() override { s_instance = this; }

private:
    // False when nothing can be sent. A backup that turns out too small or too large once packed is not sent either:
    // `onRefused` is called then, and neither of the others.
    bool TryUpload(Callback onSuccess, Callback onFailure, Callback onRefused);

    // The host's replies.
    void GameSaveUploadSuccess(const std::string& text);
    void GameSaveUploadError(const std::string& text);
    void gameSaveMetaData(const std::string& text);
    void gameSaveMetaError(const std::string& text);
    static void gameSaveDownloadHandler(const std::string& text);
    static void gameSaveDownloadErrorHandler(const std::string& text);
    // Each download that LoadGameSaveData asks for is answered once.
    static void StopHearingDownloads();

    static inline Ref<ServerManager> s_instance;

    // Those of the latest request of each kind, which its replies call.
    Callback _CurrentGameSaveUploadSuccessCallback;
    Callback _CurrentGameSaveUploadErrorCallback;
    std::function<void(const engine::Json&)> _currentGameSaveMetaCallback;
    std::function<void(const std::string&)> _currentGameSaveMetaErrorCallback;
    bool m_uploadTried = false;
};
