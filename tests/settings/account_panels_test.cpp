/*
 * Opens account panels in a loaded game, presses their buttons as a player would and looks at the
 * outcome: the calls that reach the device, the text copied and the toasts shown. Panels come up
 * through UISystem some time after they are asked for, so the tests run frames until one is there
 * before touching it. The wording of the last save and the dots of the loading indicator are
 * checked as well.
 */
#include "engine/canvas/input_field.h"
#include "engine/canvas/ui.h"
#include "engine/scene/templates.h"
#include "platform/bridge/platform_sdk.h"
#include "services/module/qz_services.h"
#include "services/module/timer_service.h"
#include "settings/account/ui_panel_account_login.h"
#include "settings/text/script_localization.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

using engine::TimeSpan;

namespace {

class AccountPanels : public GameTest {
protected:
    AccountPanels() { BootToLoaded(); }

    // The stored form of a time that long ago.
    static std::string Ago(TimeSpan ago) {
        return (QzServices::GetTimerService()->UtcNow() - ago).ToString("yyyy-MM-ddTHH:mm:ssZ");
    }
};

TEST_F(AccountPanels, TheLastSaveIsToldInItsLargestWholeUnit) {
    struct Case {
        TimeSpan ago;
        const char* text;
    };
    // Units are cut, not rounded: 90 seconds is one minute, and 2:59 is still 2 hours. A save that
    // lies in the future, as after a clock change, reads as just now.
    for (const Case& c : {Case{TimeSpan::FromSeconds(20), "Last saved: Just now"},
                          {TimeSpan::FromSeconds(90), "Last saved: A minute ago"},
                          {TimeSpan::FromMinutes(59), "Last saved: 59 minutes ago"},
                          {TimeSpan(2, 59, 0), "Last saved: 2 hours ago"},
                          {TimeSpan::FromHours(25), "Last saved: Yesterday"},
                          {TimeSpan::FromDays(3), "Last saved: 3 days ago"},
                          {TimeSpan::FromHours(-2), "Last saved: Just now"}})
        EXPECT_EQ(UIPanel_AccountLogin::GetLastSaveString(Ago(c.ago)), c.text) << c.ago.TotalSeconds();
}

// The gift code panel closes by its close button, and however often it was shown, one press sends one claim.
TEST_F(AccountPanels, AGiftCodeShownAgainIsSentOnceAPress) {
    UISystem& ui = UISystem::Instance();
    // ShowUI does not promise a panel at once, so this waits until it can be found and gives it
    // another second before handing it out.
    const auto open = [&] {
        ui.ShowUI(MakeShared<UIPanelDataBase>("UIPanel_RewardCode"));
        EXPECT_TRUE(RunUntil([&] { return static_cast<bool>(ui.TryGetUI("UIPanel_RewardCode")); }));
        RunFor(1);
        return ui.TryGetUI("UIPanel_RewardCode");
    };
    const auto press = [](const Ref<UIBase>& panel, std::string_view button) {
        panel->Object()->FindDescendant(button)->GetComponent<engine::Button>()->Click();
    };
    // Three showings come first because a panel that added its button handlers anew on each
    // showing would send several claims at the press below.
    for (int showing = 0; showing < 3; ++showing) {
        const Ref<UIBase> panel = open();
        press(panel, "Close");
        RunFor(1);
        // A closed panel may be destroyed or just inactive. The reference is tested first, as it
        // turns false with a destroyed object.
        EXPECT_FALSE(panel && panel->Object()->IsActiveInHierarchy()) << showing;
    }
    const Ref<UIBase> panel = open();
    panel->Object()->FindDescendant("Code")->GetComponent<engine::InputField>()->SetText("Spring");
    press(panel, "Okay");
    RunFor(0.5);
    EXPECT_EQ(device.CallsOf("claimRewardCode").size(), 1u);
}

// An account that is signed in as the id given, or signed out with none, and a clipboard.
struct AccountSdk : Qelm::PlatformSdkBase {
    std::string GetFirebaseUserId() override { return id; }
    void CopyText(Text text) override { copied.emplace_back(text); }

    // These are static because the SDK object is handed over to PlatformSdk, and the test still
    // has to set the id and read the copies.
    static inline std::string id;
    static inline std::vector<std::string> copied;
};

// The toasts that say the id was copied, where a game that an earlier test in this process left up may show others.
int CopiedToasts() {
    int toasts = 0;
    // Comparing with the localized words keeps the count right in whatever language is current.
    // Hidden labels are left out.
    for (const auto& text : UISystem::Instance().ugui_mostTopTran()->GetComponentsInChildren<engine::Text>())
        toasts += text->IsActiveAndEnabled() && text->GetText() == ScriptLocalization::Get("Script/Copy_Success");
    return toasts;
}

// The Copy button copies the account's id and says so, and while signed out, with no id, does neither.
TEST_F(AccountPanels, CopyingTheIdCopiesAndToastsOnlyWithAnId) {
    for (const std::string id : {"", "player-7f3a"}) {
        AccountSdk::id = id;
        // The list outlives the SDK object of the round before, so it is emptied by hand.
        AccountSdk::copied.clear();
        Qelm::PlatformSdk::SetInstance(std::make_unique<AccountSdk>());
        UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_AccountLogin"));
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(UISystem::Instance().TryGetUI("UIPanel_AccountLogin")); }));
        RunFor(1);
        // Counted before the press, so that the check is on the increase and not on toasts already
        // there.
        const int toasts = CopiedToasts();
        const Ref<UIBase> panel = UISystem::Instance().TryGetUI("UIPanel_AccountLogin");
        panel->Object()->FindDescendant("Copy")->GetComponent<engine::Button>()->Click();
        RunFor(0.5);
        EXPECT_EQ(AccountSdk::copied, id.empty() ? std::vector<std::string>{} : std::vector<std::string>{id});
        EXPECT_EQ(CopiedToasts(), toasts + (id.empty() ? 0 : 1)) << id;
        UISystem::Instance().HideUI(panel);
        // Time for the panel to go; otherwise the next round could find this one and press its
        // button instead.
        RunFor(4);
    }
    // Takes the fake account away again, so that later tests in this process do not meet it.
    Qelm::PlatformSdk::SetInstance(nullptr);
}

using LoadingIndicators = EngineTest;

TEST_F(LoadingIndicators, DotsCountOneTwoThreeNoneAndStartAgainWhenEnabled) {
    const Ref<SceneObject> indicator = Instantiate("ui/UI_LoadingIndicator");
    const auto shown = [&] {
        int count = 0;
        for (int i = 1; i <= 3; ++i)
            count += indicator->FindDescendant(fmt::format("Dot{}", i))->IsActive() ? 1 : 0;
        return count;
    };
    // The first dot shows from the first frame on, not after the first half second.
    Tick();
    EXPECT_EQ(shown(), 1);
    std::vector<int> counts;
    // Each step is half a second, and the count runs in a round of four: from 1 to 2, 3, 0 and
    // back to 1.
    for (int step = 0; step < 4; ++step) {
        RunFor(0.5);
        counts.push_back(shown());
    }
    EXPECT_THAT(counts, testing::ElementsAre(2, 3, 0, 1));
    indicator->FindDescendant("Dots")->SetActive(false);
    indicator->FindDescendant("Dots")->SetActive(true);
    Tick();
    EXPECT_EQ(shown(), 1);
}

} // namespace
