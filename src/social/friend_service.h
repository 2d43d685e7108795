#pragma once

#include "services/cloud/qz_user_model.h"
#include "services/module/service.h"

// The local player and their friends.
class ISocialModuleFriendService : public Harrowick::Module::Services::IService {
public:
    virtual Shared<QzUserModel::Player> GetMyUserModel() = 0;
};
