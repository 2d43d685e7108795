#pragma once

#include "host/desktop.h"
#include "host/services/account_service.h"

namespace host {

// What the signed-in account keeps in the cloud: documents, the backup of the game, achievements and scores.
class CloudService {
public:
    CloudService(Bridge& bridge, Desktop& desktop, CloudDatabase& cloud, AccountService& accounts,
                 std::filesystem::path downloadFolder);

private:
    void ReadDocument(const std::string& collection);
    void SetDocument(const std::string& collection, const std::string& json);
    void MergeDocument(const std::string& collection, const std::string& json);
    std::string LoadDocument(const std::string& collection);
    void StoreDocument(const std::string& collection, const std::string& json);

    void UploadSave(const std::string& part, const engine::HostBytes& data, const std::string& metaJson);
    void DownloadSave(const std::string& part);
    void QuerySaveMeta(const std::string& part);

    void UpdateAchievement(const std::string& id, std::int32_t steps);
    void UpdateLeaderboard(const std::string& board, std::int64_t score);
    void ShowAchievements();
    void ShowLeaderboards();

    Bridge& m_bridge;
    Desktop& m_desktop;
    CloudDatabase& m_cloud;
    AccountService& m_accounts;
    std::filesystem::path m_downloadFolder;
};

} // namespace host
