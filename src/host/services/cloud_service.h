#pragma once

#include "host/bridge.h"
#include "host/desktop.h"
#include "host/services/cloud_link.h"

namespace host {

// What the signed-in account keeps in the cloud: documents, the backup of the game, achievements and scores.
class CloudService {
public:
    CloudService(Bridge& bridge, CloudLink& cloud, std::filesystem::path downloadFolder);

private:
    void ReadDocument(const std::string& collection);
    void SetDocument(const std::string& collection, std::string json, const char* operation, const Failure& failure,
                     const char* success);

    void UploadSave(const std::string& part, const engine::HostBytes& data, const std::string& metaJson);
    void DownloadSave(const std::string& part);
    void QuerySaveMeta(const std::string& part);

    void UpdateAchievement(const std::string& id, std::int32_t steps);
    void UpdateLeaderboard(const std::string& board, std::int64_t score);
    void ShowAchievements();
    void ShowLeaderboards();

    // Calls the cloud; on success `then` gets the answer, and on failure the game gets `failure` for `first`.
    void Relay(std::string_view operation, const engine::Json& body, const Failure& failure, const std::string& first,
               std::function<void(const engine::Json&)> then);

    Bridge& m_bridge;
    CloudLink& m_cloud;
    std::filesystem::path m_downloadFolder;
};

} // namespace host
