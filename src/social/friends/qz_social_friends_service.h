#pragma once

#include "services/module/friend_service.h"

class QzPlayer;

// The other form of the friend service, which counts gifts and invites on the player's record and times them by the
// server's clock. It is not registered; the friends use its camp visit request.
class QzSocialFriendsService : public ISocialModuleFriendService {
public:
    QzSocialFriendsService();

    // Counts a visit for the daily goals and asks the cloud for the friend's camp: `onReply` hears the answer (the
    // friend's profile and their "camp" document), `onFail` the bridge's failure.
    static void SendVisitCampRequest(const std::string& userID, std::function<void(const std::string&)> onReply = {},
                                     std::function<void(const std::string&)> onFail = {});

    void Awake() override {}
    // Reads the players gifted in this cooldown, kept under the empty key.
    void Start() override;
    void Destroy() override {}

    bool IsAuthenticated() const override { return true; }
    void Authenticate(Done callback) override;
    bool IsSocialModuleEnabled() const override { return m_moduleEnabled; }
    Shared<QzUserModel::Player> GetMyUserModel() override { return nullptr; }
    bool HasCampProfileBeenSet() const override { return false; }
    void SetProfileInfo(const std::string&, const std::string&, const std::string&, Action, Action) override {}
    void OnSync(Shared<QzUserModel::Player>) override {}
    void GetRequestsList(std::function<void(const Requests&)>, Action) override {}
    void GetNPCs(std::function<void(const Users&)>, Action) override {}
    int GetRequestCount() const override { return 0; }
    bool HasInviteBeenSent(const Shared<QzUserModel>&) const override { return false; }
    int GetSocialInvitesSent() const override;
    void SocialInviteSent(Done callback) override;
    void SetUserShowHideStatus(const Shared<QzUserModel>&, bool, Action i_successCallback, Action) override;
    bool IsUserHidden(const Shared<QzUserModel>&) const override { return false; }
    bool HasUserBeenSentGift(const Shared<QzUserModel>& user) const override;
    bool IsGiftingInCooldown() const override;
    std::string GetFormattedGiftCooldown() const override;
    int GetNumberOfGiftsLeftToSend() override;
    bool IsSocialInviteInCooldown() const override;
    std::string GetFormattedFindFriendsCooldown() const override;
    std::string GetFormattedInviteCooldown() const override;
    bool CanClaimSocialDragon() const override;
    void TryClaimSocialDragon(Done callback) override;
    bool IsSuggestionsCacheExpired() const override { return false; }
    void SetAsSecondaryDevice(const std::string& tag, Done callback) override;
    void InitSocial(Action) override {}
    void LookForNews() override {}

    void ResetFindFriendsCooldown();
    bool IsFindFriendsResetInCooldown() const;

private:
    static QzPlayer& Player();
    void EndGiftCooldownWhenDue();
    void StoreGifted() const;

    bool m_moduleEnabled = true;
    std::vector<std::string> m_giftedThisCooldown;
    std::vector<std::string> m_sentGifts; // searched by HasUserBeenSentGift, and never filled
};
