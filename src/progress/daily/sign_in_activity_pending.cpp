#include "progress/daily/sign_in_activity.h"

#include "engine/core/pending.h"

void SignInActivity::InitActivity() {
    engine::Pending("progress: daily tasks");
}
