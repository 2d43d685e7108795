#pragma once

#include "services/cloud/qz_user_model.h"
#include "services/module/service.h"

#include <functional>
#include <vector>

class QzBaseRequestModel;

// The player's social identity: the local user model (camp name, picture, frame), whether the social module is on,
// profile edits, and the gift and invite counters kept on the user. The friends' lists themselves come from the
// friends' cloud functions.
class ISocialModuleFriendService : public Harrowick::Module::Services::IService {
public:
    using Done = std::function<void(bool)>;
    using Action = std::function<void()>;
    using Users = std::vector<Shared<QzUserModel::Friend>>;
    using Requests = std::vector<Shared<QzBaseRequestModel>>;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done callback) = 0;
    virtual bool IsSocialModuleEnabled() const = 0;
    virtual Shared<QzUserModel::Player> GetMyUserModel() = 0;
    virtual bool HasCampProfileBeenSet() const = 0;
    virtual void SetProfileInfo(const std::string& i_campName, const std::string& i_profilePicUrl,
                                const std::string& i_profileFrameUrl, Action i_successCallback,
                                Action i_errorCallback) = 0;
    virtual void OnSync(Shared<QzUserModel::Player> resetUser) = 0;
    virtual void GetRequestsList(std::function<void(const Requests&)> i_successCallback, Action i_errorCallback) = 0;
    virtual void GetNPCs(std::function<void(const Users&)> i_successCallback, Action i_errorCallback) = 0;
    virtual int GetRequestCount() const = 0;
    virtual bool HasInviteBeenSent(const Shared<QzUserModel>& user) const = 0;
    virtual int GetSocialInvitesSent() const = 0;
    virtual void SocialInviteSent(Done callback) = 0;
    virtual void SetUserShowHideStatus(const Shared<QzUserModel>& user, bool isHidden, Action i_successCallback,
                                       Action i_errorCallback) = 0;
    virtual bool IsUserHidden(const Shared<QzUserModel>& user) const = 0;
    virtual bool HasUserBeenSentGift(const Shared<QzUserModel>& user) const = 0;
    virtual bool IsGiftingInCooldown() const = 0;
    virtual std::string GetFormattedGiftCooldown() const = 0;
    virtual int GetNumberOfGiftsLeftToSend() = 0;
    virtual bool IsSocialInviteInCooldown() const = 0;
    virtual std::string GetFormattedFindFriendsCooldown() const = 0;
    virtual std::string GetFormattedInviteCooldown() const = 0;
    virtual bool CanClaimSocialDragon() const = 0;
    virtual void TryClaimSocialDragon(Done callback) = 0;
    virtual bool IsSuggestionsCacheExpired() const = 0;
    virtual void SetAsSecondaryDevice(const std::string& tag, Done callback) = 0;

    // The HUD's word, each time it is made ready at home, that the friends should tell the cloud who the player is;
    // `onNews` runs when the cloud has mail for the player.
    virtual void InitSocial(Action onNews) = 0;
    // The HUD's word, now and then while the home is up, that mail which came meanwhile should be heard of: the
    // friends ask again, with the `onNews` of the last `InitSocial`, once the interval for friend notifications has
    // passed since mail was last asked for, unless the player is signed out or the friends panel looks for itself.
    virtual void LookForNews() = 0;
};
