#pragma once

#include "services/cloud/qz_user_model.h"
#include "services/module/service.h"

// The local player and their friends.
class ISocialModuleFriendService : public Harrowick::Module::Services::IService {
public:
    virtual Shared<QzUserModel::Player> GetMyUserModel() = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual bool IsSocialModuleEnabled() const = 0;
    virtual bool HasSetCampProfile() const = 0;
    // `onNews` runs when the cloud has something for the player.
    virtual void InitSocial(std::function<void()> onNews) = 0;
};
