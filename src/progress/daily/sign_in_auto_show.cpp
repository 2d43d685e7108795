// The daily sign-in opens by itself once a server day, first of the panels at home.

#include "progress/daily/sign_in_activity.h"
#include "ui/framework/ui_panel_data_base.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/auto_show_rows.h"

namespace {

void QueueSignIn(CommonUISystem&) {
    SignInActivity& signIn = SignInActivity::Instance();
    if (!signIn.NeedAutoShowUI())
        return;
    signIn.SetAutoShowUI();
    UISystem::Instance().AddToWaitShowList(MakeShared<UIPanelDataBase>("UIPanel_SignIn"));
}

[[maybe_unused]] const bool kStep = hud::AddAutoShow({20, false, QueueSignIn});

} // namespace
