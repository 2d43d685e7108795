/*
 * Declares the progress summary as a ServerMessage named play_baseinfo. GetLocalData fills the
 * fields from the game and WriteFields turns them into JSON members, while the two static
 * variables hold state for the whole game rather than for one object.
 */
#pragma once

#include "services/cloud/server_message.h"

// A summary of the player's progress. The game keeps nothing of what the cloud holds under it.
class Player_BaseInfo : public ServerMessage {
public:
    enum class RestoreShowID { ShowNone, ShowButton, ShowDialog, Reload, AutoSave, CheckAccount };

    static constexpr const char* CollectionName = "play_baseinfo";
    static constexpr int LocalDataVersion = 1;

    static Shared<Player_BaseInfo> Instance() { return GetMessage<Player_BaseInfo>(CollectionName); }

    std::string GetMessageName() const override { return CollectionName; }
    // Text handed in here is dropped, so it cannot overwrite the fields; ReadFields is what sets
    // them from JSON.
    void ParseCloudData(Text) override {}
    void GetLocalData() override;

    static inline RestoreShowID showRestoreButton = RestoreShowID::ShowNone;
    static inline bool _sendBaseInfoSuccess = false;

    // The names are those of the document's members.
    std::string uid;
    int score = 0;
    int total_stars = 0;
    int camp_stars = 0;
    int camp_power = 0;
    int heal_land = 0;
    int max_unLock_level = 0;
    int user_layer = 0;
    std::string profile;
    std::string camp_name;
    std::string last_time;
    std::string app_version;
    // 0 on a fresh object; GetLocalData sets it to LocalDataVersion, which is 1.
    int data_version = 0;
    bool open_retreated = false;
    std::string open_verifiy;
    std::string firebaseID;
    std::string push_token;
    std::string language;
    std::string backup2_date;
    bool is_3Days = false;
    bool need_download = false;

protected:
    void WriteFields(engine::Json& json) const override;
    void ReadFields(const engine::Json& json) override;
};
