#pragma once

#include "platform/common/singleton.h"

// The rewards for coming back day after day.
class SignInActivity : public SingletonClass<SignInActivity> {
public:
    void InitActivity();
};
