#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A user of the friend service.
class QzUserModel {
public:
    class Friend;
    class Player;

    virtual ~QzUserModel() = default;

    // A garden that still has the default name, or none, takes the name of the signed-in account.
    const std::string& CampName();
    void SetCampName(std::string name) { campName = std::move(name); }

    // Whether the list of friends shows this user. In edit mode it is the list of those who are blocked.
    virtual bool ShouldAppear(bool /*editMode*/) const { return true; }
    std::string ToString() const;

    std::string Id;
    std::string Tag;
    std::string Name;
    std::string QuillmarkId;
    std::string ProfilePicUrl;
    int DragonPower = 0;
    int DragonsDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelId;
    bool Disabled = false;
    std::string GuildId;
    int GuildRole = 0;

private:
    std::string campName;
};

class QzUserModel::Friend : public QzUserModel {
public:
    Friend() = default;
    // Everything but the user's guild.
    explicit Friend(QzUserModel user);

    bool ShouldAppear(bool editMode) const override;

    bool IsHidden = false;
    bool IsBlocked = false;
    int ProfileType = 0;
    std::string Source;
    int Status = 0;
};

// The local player.
class QzUserModel::Player : public QzUserModel {
public:
    bool ShouldAppear(bool editMode) const override { return !editMode; }
    int GiftsSent() const { return static_cast<int>(GiftRecipients.size()); }
    bool IsCreated() const { return !Tag.empty(); }

    int RewardsClaimed = 0;
    int InvitesSent = 0;
    std::int64_t InviteResetTimestamp = 0;
    std::int64_t GiftResetTimestamp = 0;
    std::vector<std::string> GiftRecipients;
    std::vector<bool> GoogleAchieveMonsterNumber;
};
