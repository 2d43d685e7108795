// The referrer panel on the cloud in the game, and the invitations' progress.

#include "economy/currencies.h"
#include "engine/canvas/input_field.h"
#include "game/consts.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/save_utils.h"
#include "social/panels/ui_panel_inviter.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

using engine::Json;
using testing::ElementsAre;

namespace {

// The referrer's reward is paid as a claim, which waits for a game that can save: the home is up.
class InvitePanels : public GameTest {
protected:
    InvitePanels() { BootToHome(); }

    void Settle() { RunFor(0.6); }
    // The search starts at the topmost panel of the stack, so a panel opening above another
    // changes what the same name finds. Part() below looks inside the referrer panel instead,
    // whatever covers it.
    Ref<SceneObject> Control(std::string_view name) const { return ui.Stack().back()->Object()->FindDescendant(name); }
    void Click(std::string_view name) const { Control(name)->GetComponent<engine::Button>()->Click(); }
    std::string TextOf(std::string_view name) const {
        return Control(name)->GetComponentInChildren<engine::Text>()->GetText();
    }

    // Starts the player's game, known to the friends by name, and gives their tag.
    std::string Play(const std::string& player) {
        // Each call starts a game for the given player, and the one started last stays the player
        // at hand: after Play("ann") and then Play("ben"), the test goes on as ben.
        device.Start(player);
        TestHost::SignIn();
        std::string tag;
        // The answer writes to the local tag by reference, so it has to come within the two frames
        // run below. If none comes in that time, the tag returned is empty, which the first test
        // asserts against.
        FirebaseSystem::Instance().ExecuteCloudFunctionAsync(
            "social-init",
            Json::Object({{"name", player}, {"avatar", "Profile_picture_1"}, {"power", 1}, {"star", 1}, {"tag", ""}}),
            [&tag](const std::string& answer) { tag = Json::Parse(answer)["data"].GetString("tag"); });
        TestHost::RunFrames(2);
        return tag;
    }

    UISystem& ui = UISystem::Instance();

    Ref<UIPanel_Inviter> Referrer() { return ui.TryGetUI<UIPanel_Inviter>("UIPanel_Inviter"); }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void OpenReferrer() {
        ui.ShowUI(MakeShared<UIPanelData_Inviter>());
        Settle();
        ASSERT_TRUE(Referrer());
    }
    // Parts of the referrer panel, which the panel of rewards may cover.
    Ref<SceneObject> Part(std::string_view name) { return Referrer()->Object()->FindDescendant(name); }
    void Press() { Part("Okay")->GetComponent<engine::Button>()->Click(); }
    bool CanPress() { return Part("Okay")->GetComponent<engine::Button>()->interactable; }
    Ref<engine::InputField> Input() { return Part("Tag")->GetComponent<engine::InputField>(); }
    void Type(const std::string& text) { Input()->SetText(text); }
    // Reads the bridge calls that the device has recorded under "cloudfunction": the first
    // argument is the function's name and the second its parameters as text. The order of sending
    // is kept and nothing is cleared, so a count taken late in a test includes the earlier
    // presses.
    std::vector<std::string> Confirmations() const {
        std::vector<std::string> sent;
        for (const auto& arguments : device.CallsOf("cloudfunction")) {
            if (std::get<std::string>(arguments.at(0)) == "confirm_referrer")
                sent.push_back(std::get<std::string>(arguments.at(1)));
        }
        return sent;
    }
};

TEST_F(InvitePanels, TheReferrerIsSentOnceInCapitalsAndPaysOnce) {
    const std::string annTag = Play("ann");
    const std::string benTag = Play("ben");
    ASSERT_FALSE(annTag.empty());
    // Saved by hand so that the panel can tell the player's own tag from another's.
    Consts::SaveKey_MyselfTag.Set(benTag);
    Currencies::Init();
    Currencies::SetPremium(0);
    const int gems = Currencies::Premium();

    OpenReferrer();
    Type(engine::ToLower(benTag)); // the player's own, in any case
    Press();
    // The player's own tag is turned down before the cloud is asked.
    EXPECT_TRUE(Confirmations().empty());

    Type(engine::ToLower(annTag));
    Press();
    Press(); // while the first is answered
    EXPECT_FALSE(CanPress());
    EXPECT_TRUE(TestHost::RunUntil([&annTag] { return Consts::SaveKey_InviterTag.Get() == annTag; }));
    // The wait above ends as soon as the tag is saved; these frames leave time for the claim to be
    // paid before the gems are counted.
    TestHost::RunFrames(2);
    // The tag was typed in lower case, so finding it as the cloud gave it shows that the panel
    // sent capitals. The single matcher also fails if the second press sent a call of its own.
    ASSERT_THAT(Confirmations(), ElementsAre(testing::HasSubstr(annTag)));
    EXPECT_THAT(Confirmations().front(), testing::HasSubstr(R"("func_unique_id":"confirm_referrer")"));
    EXPECT_EQ(Currencies::Premium(), gems + 10);

    // Done for good: the button neither sends nor pays again, now or at the next showing.
    Press();
    ui.CloseAllUI();
    Settle();
    OpenReferrer();
    Press();
    // Leaves time for a second call or payment to show up before the counts are compared.
    TestHost::RunFrames(4);
    EXPECT_EQ(Confirmations().size(), 1u);
    EXPECT_EQ(Currencies::Premium(), gems + 10);
    EXPECT_EQ(Input()->GetText(), annTag);
    EXPECT_FALSE(Input()->interactable);
    EXPECT_EQ(Part("Okay")->GetComponentInChildren<engine::Text>()->GetText(), "Received");
}

// The settings' panel for the creator who brought the player takes that one tag as the referrer panel does.
TEST_F(InvitePanels, TheCreatorsTagIsConfirmedAsTheReferrer) {
    const std::string annTag = Play("ann");
    Consts::SaveKey_MyselfTag.Set(Play("ben"));
    ui.OpenUIPanel("UIPanel_SupportCreator");
    Settle();
    ASSERT_TRUE(ui.TryGetUI<UIPanel_Inviter>("UIPanel_SupportCreator"));
    // Looks the panel up by name at each use, so the same lambda still works after the panel has
    // been closed and opened again below.
    const auto part = [this](std::string_view name) {
        return ui.TryGetUI<UIPanel_Inviter>("UIPanel_SupportCreator")->Object()->FindDescendant(name);
    };
    part("Tag")->GetComponent<engine::InputField>()->SetText(annTag);
    part("Okay")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(TestHost::RunUntil([&annTag] { return Consts::SaveKey_InviterTag.Get() == annTag; }));
    EXPECT_THAT(Confirmations(), ElementsAre(testing::HasSubstr(annTag)));
    TestHost::RunFrames(2);
    ui.CloseAllUI();
    Settle();
    ui.OpenUIPanel("UIPanel_SupportCreator");
    Settle();
    EXPECT_FALSE(part("Tag")->GetComponent<engine::InputField>()->interactable);
    EXPECT_EQ(part("Okay")->GetComponentInChildren<engine::Text>()->GetText(), "Received");
}

TEST_F(InvitePanels, ARefusedTagMayBeTriedAgain) {
    Consts::SaveKey_MyselfTag.Set(Play("ben"));
    OpenReferrer();
    // Only ben has joined here, so the cloud knows no player by this tag and refuses it.
    Type("NOBODY99");
    Press();
    // The button coming back is the sign that the refusal has arrived; the inviter's tag must
    // still be unsaved then.
    EXPECT_TRUE(TestHost::RunUntil([this] { return CanPress(); }));
    EXPECT_TRUE(Consts::SaveKey_InviterTag.Get().empty());
    Press();
    TestHost::RunFrames(2);
    // The same text is sent once more, which shows that a refusal does not lock the panel as a
    // confirmed tag does.
    EXPECT_EQ(Confirmations().size(), 2u);
}

TEST_F(InvitePanels, TheInvitationsCountTowardFiveAndTheMilestonesPayTheirOwnGems) {
    ui.OpenUIPanel("UIPanel_InviteFriend");
    Settle();
    const auto panel = ui.TryGetUI<UIPanel_InviteFriend>("UIPanel_InviteFriend");
    ASSERT_TRUE(panel);
    EXPECT_EQ(TextOf("Progress"), "0/5");
    EXPECT_EQ(Control("Progress")->GetComponent<engine::Slider>()->NormalizedValue(), 0);
    EXPECT_FALSE(Control("Share")->IsActive()); // sharing is the friends panel's; no button here would answer

    struct Case {
        int count;
        int gems;
    };
    Currencies::Init();
    Currencies::SetPremium(0);
    // Counts 1, 2 and 5 are the milestones, paying 10, 30 and 100 gems; the counts between and
    // after them pay nothing. The first element names its type so that the list's type can be
    // deduced.
    for (const Case& each : {Case{1, 10}, {2, 30}, {3, 0}, {4, 0}, {5, 100}, {6, 0}}) {
        // Taken anew each round because the payments add up: at count 2 the gems go from 10 to 40,
        // and the difference is the 30 expected.
        const int before = Currencies::Premium();
        panel->inviteCount = each.count;
        panel->CheckInviteMilestones();
        EXPECT_EQ(Currencies::Premium() - before, each.gems) << each.count;
    }

    ui.HideUI(panel);
    Settle();
    // The count is saved while the panel is hidden, so the "2/5" below shows that opening the
    // panel reads the saved number and not the 6 left by the loop.
    SaveUtils::SetInt(Consts::SaveKey_InviteFriendsCount, 2);
    ui.OpenUIPanel("UIPanel_InviteFriend");
    Settle();
    EXPECT_EQ(TextOf("Progress"), "2/5");
    EXPECT_FALSE(Control("Tips")->IsActive());
    Click("Info");
    EXPECT_TRUE(Control("Tips")->IsActive());
}

} // namespace
