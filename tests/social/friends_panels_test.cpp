// The friends' panels and rows as a player meets them: another player's picture and name, the mailbox, the profile.

#include "cloud/operator.h"
#include "cloud/service.h"
#include "engine/locale/locale.h"
#include "engine/render/texture.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "platform/config/platform_settings.h"
#include "platform/firebase/firebase_system.h"
#include "platform/storage/files.h"
#include "services/module/qz_services.h"
#include "services/module/service_locator.h"
#include "settings/text/language_manager.h"
#include "social/friends/friends_system.h"
#include "social/friends/qz_nakama_friend_service.h"
#include "social/panels/friends_chat_view.h"
#include "social/panels/ui_friends_item.h"
#include "social/panels/ui_panel_edit_profile.h"
#include "social/panels/ui_panel_friends.h"
#include "social/panels/ui_panel_mail.h"
#include "support/loopback_server.h"
#include "ui/ui_test.h"

using engine::Json;

namespace {

// Gives the tests two ways to the friends' interface: a single row or cell made from its address,
// or a whole panel opened by name as in the game. Rows made alone let a test set their contents
// directly, without a cloud or a list behind them.
class FriendsPanels : public UiTest {
protected:
    template <class T>
    Ref<T> Made(const std::string& address) {
        // The new object goes under the popup root, so it lives in the interface's own tree as it
        // would inside a panel.
        const Ref<SceneObject> object = engine::Instantiate(address, ui.ugui_popupTran());
        return object->GetComponent<T>();
    }
    // Gives null while no such panel is up, so tests check the result or wait for it before they
    // use it.
    template <class T>
    Ref<T> Panel(const char* name) {
        return ui.TryGetUI<T>(name);
    }
    // Opens a panel and lets it settle before the test looks at it. A test that has to catch a
    // panel half filled calls OpenUIPanel directly.
    void Open(const char* name) {
        ui.OpenUIPanel(name);
        Settle();
    }
};

TEST_F(FriendsPanels, AnotherPlayersPictureMustBeOneOfTheGamesAndTheirNameShowsAsWritten) {
    const auto row = Made<UI_Friends_Item>("UI_Friends_Item");
    struct Case {
        const char* picture;
        const char* shown;
    };
    // The name must match as a whole: "Profile_picture_3/../x" starts with a valid one and still
    // falls back to the first picture. Web addresses, paths and an empty name do the same.
    for (const Case& each : {Case{"Profile_picture_7", "Profile_picture_7"},
                             {"https://example.org/x.png", "Profile_picture_1"},
                             {"../../save/cloud.db", "Profile_picture_1"},
                             {"Profile_picture_3/../x", "Profile_picture_1"},
                             {"", "Profile_picture_1"}}) {
        // One row serves all cases, so a fallback has to put the first picture in place of the one
        // shown before, and not merely decline to load a new one.
        row->SetItemInfo_ForAddFriend(each.picture, "<color=#ff0000>Bo</color>", 1, 2, false, "Add", {});
        RunFor(0.1);
        EXPECT_EQ(row->ShownPicture(), each.shown) << each.picture;
    }
    const auto name = row->Object()->FindDescendant("Name")->GetComponent<engine::Text>();
    // Literal text draws the tags as characters. Otherwise a player could colour or restyle the
    // interface of others through a name.
    EXPECT_TRUE(name->IsLiteral());
    EXPECT_EQ(name->GetText(), "<color=#ff0000>Bo</color>");
}

TEST_F(FriendsPanels, EachFormOfARowSetsItsWholeLook) {
    const auto row = Made<UI_Friends_Item>("UI_Friends_Item");
    const auto shown = [&row](std::string_view part) { return row->Object()->FindDescendant(part)->IsActive(); };
    // The same row takes three forms in turn, so a part that one form leaves untouched would still
    // show the state of the form before. Here, with both flags set, the mark for a gift already
    // given replaces the gift button.
    row->SetItemInfo_FriendsList_Normal(false, "f1", "", "Fern", 3, 4, true, true, "Visit", {}, {}, {});
    EXPECT_TRUE(shown("Given"));
    EXPECT_FALSE(shown("Gift"));
    EXPECT_TRUE(shown("Visit")); // the way into the friend's camp

    // As a mail the row swaps its friend's buttons for the mail's and hides the figures, which a
    // mail does not have.
    row->SetItemInfo_ForMessage("", "Fern", "sent you a gift!", "Collect", "Remove", true, {}, {});
    EXPECT_TRUE(shown("MailActions"));
    EXPECT_FALSE(shown("FriendActions"));
    EXPECT_FALSE(shown("Figures"));

    // Back to a friend, now with both flags off: neither the gift button nor the given mark shows,
    // and the mail's buttons must be gone again.
    row->SetItemInfo_FriendsList_Normal(false, "f2", "", "Moss", 3, 4, false, false, "Visit", {}, {}, {});
    EXPECT_FALSE(shown("Given"));
    EXPECT_FALSE(shown("Gift"));
    EXPECT_FALSE(shown("MailActions"));
    EXPECT_TRUE(shown("FriendActions"));
}

TEST_F(FriendsPanels, AMailOfAKindThatTheGameDoesNotKnowTakesNoRow) {
    using Type = FriendsMessageType;
    const std::vector<FriendsData_Message> mail{
        {"a", "Ann", "", Type::Gift}, {"b", "Ben", "", Type::None}, {"c", "Cat", "", Type::FriendsRequest}};
    // The filter drops the mail of kind None and keeps the others in their order, so a and c
    // remain, and c moves up to the second place with no gap for b.
    const auto shown = UIPanel_Friends::ShownMail(mail);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].uid, "a");
    EXPECT_EQ(shown[1].uid, "c");
}

TEST_F(FriendsPanels, AChatCellShowsAnotherPlayersNameAndTextAsWrittenAndOnlyTheGamesPictures) {
    const auto cell = Made<UI_FriendsChat_Text>("UI_FriendsChat_Text_Cell");
    // All three things that another player controls are hostile to a plain display: markup in the
    // name, a file's path for a picture and markup in the text.
    auto message = MakeShared<Qelm::Chat::ChatMsg_Text>("other", "<b>Mallory</b>", "file:///etc/passwd",
                                                        "<color=#f00>hi</color>", std::nullopt);
    message->messageID = "1";
    cell->SetData(message);
    RunFor(0.1);
    const auto text = [&cell](std::string_view part) {
        return cell->Object()->FindDescendant(part)->GetComponent<engine::Text>();
    };
    EXPECT_TRUE(text("Name")->IsLiteral());
    EXPECT_EQ(text("Name")->GetText(), "<b>Mallory</b>");
    EXPECT_TRUE(text("Content")->IsLiteral());
    EXPECT_EQ(text("Content")->GetText(), "<color=#f00>hi</color>");
    // The path is not opened as a file. The portrait is the game's first picture, the same
    // fallback that a friend's row uses.
    EXPECT_EQ(cell->Object()->FindDescendant("Portrait")->GetComponent<engine::Image>()->picture,
              engine::Picture::Get("Profile_picture_1"));
}

TEST_F(FriendsPanels, AGreyedClaimButtonTakesTheNewLanguagesWordInTheFrameOfTheChange) {
    // The sign-in comes first, because the message below takes the player's own uid as its speaker
    // and so counts as the player's request.
    TestHost::SignIn();
    const auto cell = Made<UI_FriendsChat_Helps>("UI_FriendsChat_Helps_Cell");
    // The player's own request, which nobody has helped yet: its claim button is greyed.
    cell->SetData(MakeShared<Qelm::Chat::ChatMsg_Helps>(FirebaseSystem::Instance().FirebaseID(), "Me", std::nullopt, 5,
                                                        std::nullopt));
    RunFor(0.1);
    // The label is looked for inside ClaimDone, so that the greyed button's word is read and not
    // that of another button in the cell.
    const auto label =
        cell->Object()->FindDescendant("ClaimDone")->FindDescendant("Label")->GetComponent<engine::Text>();
    // The greyed button must really be on screen, as a hidden label would prove nothing about what
    // the player sees.
    ASSERT_TRUE(label->Object()->IsActiveInHierarchy());
    EXPECT_EQ(label->GetText(), engine::Locale::Text("Script/RV_ClaimButton", "en"));
    LanguageManager::PlayerSelectedNewLanguage("ar");
    // Just one frame passes between the change of language and the check, so a label that waits
    // for the cell to be filled again would fail here.
    Tick();
    EXPECT_EQ(label->GetText(), engine::Locale::Text("Script/RV_ClaimButton", "ar"));
    // The language is a setting of the whole game and outlives this cell, so English is put back
    // at the end.
    LanguageManager::PlayerSelectedNewLanguage("en");
}

TEST_F(FriendsPanels, ALineIsTranslatedOnceAndTheButtonSwitchesBetweenItsTwoTexts) {
    // The server gives every request the same translation and keeps the requests it gets. The test
    // can therefore check both what was sent and how often.
    LoopbackServer translator([](const std::string&) {
        return LoopbackServer::Reply(200, R"({"translated":"Bonjour Ann !"})", "Content-Type: application/json\r\n");
    });
    // The endpoint has to be set before the cell is filled, since a cell offers its button
    // according to whether there is one.
    Qelm::PlatformSettings::Current().translationEndpoint = translator.Url("/");
    Qelm::PlatformSettings::Current().translationToken = "abc123";
    const auto cell = Made<UI_FriendsChat_Text>("UI_FriendsChat_Text_Cell");
    auto message =
        MakeShared<Qelm::Chat::ChatMsg_Text>("other", "Ben", "Profile_picture_2", "Hello Ann!", std::nullopt);
    cell->SetData(message);
    const auto content = cell->Object()->FindDescendant("Content")->GetComponent<engine::Text>();
    const auto button = cell->Object()->FindDescendant("Translate")->GetComponent<engine::Button>();

    button->Click();
    // The button is hidden while the request is out, so a second tap cannot send another. It comes
    // back with the answer.
    EXPECT_FALSE(button->Object()->IsActive());
    ASSERT_TRUE(TestHost::RunUntil([&content] { return content->GetText() == "Bonjour Ann !"; }));
    EXPECT_TRUE(button->Object()->IsActive());
    ASSERT_EQ(translator.Requests().size(), 1u);
    const std::string request = translator.Requests().front();
    // The token travels in the address's query, while the line and the language wanted travel in
    // the JSON body. The target "en" is the language the game is set to.
    EXPECT_THAT(request, testing::StartsWith("POST /?token=abc123 "));
    EXPECT_THAT(request, testing::HasSubstr("Content-Type: application/json"));
    EXPECT_THAT(request, testing::HasSubstr(R"({"text":"Hello Ann!","target":"en"})"));

    // After the translation has come, the button switches between the two texts: first back to the
    // line as written, then to the translation again.
    button->Click();
    EXPECT_EQ(content->GetText(), "Hello Ann!");
    button->Click();
    EXPECT_EQ(content->GetText(), "Bonjour Ann !");
    // Still one request after three taps. The translation is kept, so switching to it asks nothing
    // of the service.
    EXPECT_EQ(translator.Requests().size(), 1u);
}

TEST_F(FriendsPanels, ALineThatCannotBeTranslatedStaysAsWritten) {
    LoopbackServer translator([](const std::string&) { return LoopbackServer::Reply(503, R"({"error":"no pair"})"); });
    Qelm::PlatformSettings::Current().translationEndpoint = translator.Url("/");
    const auto cell = Made<UI_FriendsChat_Text>("UI_FriendsChat_Text_Cell");
    auto message = MakeShared<Qelm::Chat::ChatMsg_Text>("other", "Ben", "", "Hello Ann!", std::nullopt);
    cell->SetData(message);
    cell->Object()->FindDescendant("Translate")->GetComponent<engine::Button>()->Click();
    // Waits until the request has reached the server. The refusal still has to travel back, which
    // is what the half second after it is for.
    ASSERT_TRUE(TestHost::RunUntil([&translator] { return !translator.Requests().empty(); }));
    RunFor(0.5);
    EXPECT_EQ(cell->Object()->FindDescendant("Content")->GetComponent<engine::Text>()->GetText(), "Hello Ann!");
    // A failure stores no translation, so the refusal's text cannot turn up later as the line's
    // content.
    EXPECT_FALSE(message->translatedContent);
    EXPECT_FALSE(cell->Object()->FindDescendant("Translate")->IsActive());

    // The room drawn again, as a new line or the tab opened anew does, offers that line no button either; another line
    // still has one.
    cell->SetData(message);
    EXPECT_FALSE(cell->Object()->FindDescendant("Translate")->IsActive());
    // The same cell takes another line, which gets its button. The failure thus belongs to the
    // line and not to the cell that showed it.
    cell->SetData(MakeShared<Qelm::Chat::ChatMsg_Text>("other", "Ben", "", "Are you there?", std::nullopt));
    EXPECT_TRUE(cell->Object()->FindDescendant("Translate")->IsActive());
    // Back to the first line after another was shown: still no button, so the failure is
    // remembered across uses of the cell.
    cell->SetData(message);
    EXPECT_FALSE(cell->Object()->FindDescendant("Translate")->IsActive());
}

// Where no service translates, another player's line offers no button that would only vanish when tapped.
TEST_F(FriendsPanels, ALineOffersTranslationOnlyWhereAServiceTranslates) {
    const auto cell = Made<UI_FriendsChat_Text>("UI_FriendsChat_Text_Cell");
    const auto button = cell->Object()->FindDescendant("Translate");
    auto message = MakeShared<Qelm::Chat::ChatMsg_Text>("other", "Ben", "", "Hello Ann!", std::nullopt);
    Qelm::PlatformSettings::Current().translationEndpoint.clear();
    cell->SetData(message);
    EXPECT_FALSE(button->IsActive());

    // Having an address is enough for the button to be offered. The test does not tap it, so
    // nothing needs to answer there.
    Qelm::PlatformSettings::Current().translationEndpoint = "http://127.0.0.1:9/";
    cell->SetData(message);
    EXPECT_TRUE(button->IsActive());
}

TEST_F(FriendsPanels, AMailRowUsedAgainShowsNothingOfItsLastMail) {
    const auto slot = Made<UI_Mail_Slot>("UI_Mail_Slot");
    // A claimed mail leaves the slot dimmed and without its dot, the state that the next mail must
    // not inherit.
    slot->SetEmailInfo({.id = 1, .title = "Old", .attachments = R"({"rewards":"gems,5"})", .is_claimed = true}, {});
    EXPECT_TRUE(slot->IsDimmed());
    EXPECT_FALSE(slot->Object()->FindDescendant("Dot")->IsActive());
    // This mail does not set is_claimed, which then holds its default of false. Filling the slot
    // must therefore switch both marks back, and not just set them for claimed mails.
    slot->SetEmailInfo({.id = 2, .title = "New", .attachments = R"({"rewards":"gems,5"})"}, {});
    EXPECT_FALSE(slot->IsDimmed());
    EXPECT_TRUE(slot->Object()->FindDescendant("Dot")->IsActive());
}

TEST_F(FriendsPanels, AFailedFetchTakesTheLoadingIndicatorDown) {
    Open("UIPanel_Mail"); // signed in nowhere, the cloud refuses
    RunFor(0.3);
    const auto panel = Panel<UIPanel_MailPanel>("UIPanel_Mail");
    ASSERT_TRUE(panel);
    // The panel ends up looking like an empty mailbox, with the notice for no mail in place of the
    // list. An indicator left up would seem to load for ever.
    EXPECT_FALSE(Control("Loading")->IsActive());
    EXPECT_TRUE(Control("None")->IsActive());
    EXPECT_FALSE(Control("Mails")->IsActive());
}

TEST_F(FriendsPanels, TheMailboxShowsTheFirstMailAndItsClaimGoesOnceTheMailIsClaimed) {
    TestHost::SignIn();
    // The test opens the store of the cloud that the game talks to, beside the device's data
    // folder, and puts a mail in it as an operator would. This comes before the panel opens, so
    // that its first fetch finds the mail.
    cloud::Service cloud(cloud::OpenSqliteStore(device.DataFolder().parent_path() / "cloud" / "cloud.db"));
    cloud::operators::SendMail(cloud.GetStore(), {.title = "Hello", .content = "A gift", .rewards = "gems,5"},
                               cloud.NowMilliseconds());
    Open("UIPanel_Mail");
    // The rows appear after the cloud's answer, so the test waits for the one mail and does not
    // count frames.
    ASSERT_TRUE(TestHost::RunUntil([this] { return Panel<UIPanel_MailPanel>("UIPanel_Mail")->Rows().size() == 1; }));
    RunFor(0.3);
    const auto panel = Panel<UIPanel_MailPanel>("UIPanel_Mail");
    // No row was tapped: the panel opens the first mail's letter of its own accord.
    EXPECT_EQ(panel->Object()->Find("Main/Body/Letter/Title")->GetComponent<engine::Text>()->GetText(), "Hello");
    // The text "gems,5" is one reward with its amount, and so it fills one cell.
    EXPECT_EQ(panel->RewardCells().size(), 1u);
    const Ref<SceneObject> claim = panel->Object()->Find("Main/Body/Letter/Claim");
    ASSERT_TRUE(claim->IsActive());
    claim->GetComponent<engine::Button>()->Click();
    // The button goes away some time after the tap, so the test waits for it. The mail's row in
    // the list is dimmed by then too.
    ASSERT_TRUE(TestHost::RunUntil([&claim] { return !claim->IsActive(); }));
    EXPECT_TRUE(panel->Rows().front()->IsDimmed());
}

// Adds what the profile panel needs: a friend service in the locator, from which the player's
// model is read, and a known state of the gold pass, which decides how many frames are locked.
class ProfilePanel : public FriendsPanels {
protected:
    ProfilePanel() {
        Harrowick::Module::Services::ServiceLocator::Instance().LoadServices(
            {{typeid(ISocialModuleFriendService), MakeShared<QzNakamaFriendService>()}});
    }
    ~ProfilePanel() override { BattlePassActivity::Instance().m_isPayGoldPass = m_goldPass; }
    Ref<UIPanel_EditProfile> Profile() { return Panel<UIPanel_EditProfile>(UIPanel_EditProfile::kPanelName); }

private:
    // A new device's frames, of which the gold pass unlocks some: a pass that an earlier test in this process bought
    // unlocked them all. The game has its pass back as the test ends.
    const bool m_goldPass = std::exchange(BattlePassActivity::Instance().m_isPayGoldPass, false);
};

TEST_F(ProfilePanel, ARefreshUsesTheSameItemsAgain) {
    Open(UIPanel_EditProfile::kPanelName);
    ASSERT_TRUE(Profile());
    EXPECT_EQ(Profile()->Frames().size(), 6u);
    EXPECT_EQ(Profile()->Pictures().size(), 12u);
    // Runs the fill that opening the panel has already done once. The task is held until it is
    // done, as the items are complete only then.
    const Task<> again = Profile()->OnRefresh();
    ASSERT_TRUE(RunUntil([&again] { return again.IsDone(); }));
    EXPECT_EQ(Profile()->Frames().size(), 6u);
    // The children are counted as well as the list. Old items dropped from the list but left under
    // the container would show here as more than six.
    EXPECT_EQ(Control("Frames")->ChildCount(), 6);
    EXPECT_EQ(Control("Pictures")->ChildCount(), 12);
}

TEST_F(ProfilePanel, HiddenWhileItsPicturesAreStillComingItLetsThemGoAndOpensWholeAgain) {
    // Made afresh, where those that an earlier test in this process parked would come at once.
    TakeParked("UI_EditProfile_ProfilePic");
    // Opened without the settling that Open adds, since the panel has to be caught while its
    // pictures are still arriving.
    ui.OpenUIPanel(UIPanel_EditProfile::kPanelName);
    ASSERT_TRUE(RunUntil([this] { return Profile() && !Profile()->Pictures().empty(); }));
    // The test is worth something only if the panel is hidden midway, so it stops here when all
    // twelve have already come.
    ASSERT_LT(Profile()->Pictures().size(), 12u) << "the pictures came too soon to hide the panel among them";
    ui.HideUI(Profile());
    Settle();
    Open(UIPanel_EditProfile::kPanelName);
    // Exactly twelve: pictures left out would show that the first fill stopped the second, and
    // more than twelve that both had added theirs.
    EXPECT_EQ(Profile()->Pictures().size(), 12u);
    EXPECT_EQ(Profile()->Frames().size(), 6u);
    EXPECT_EQ(Control("Pictures")->ChildCount(), 12);
}

// Only the last picture and the last frame chosen are ticked; a locked frame is never chosen.
TEST_F(ProfilePanel, ChoosingAPictureOrAFrameMovesItsTick) {
    Open(UIPanel_EditProfile::kPanelName);
    // Collects the keys of all ticked items, so that a tick left behind on an earlier choice
    // appears as a second key.
    const auto ticked = [](const auto& items) {
        std::vector<std::string> keys;
        for (const auto& item : items) {
            if (item->Object()->FindDescendant("Tick")->IsActive())
                keys.push_back(item->Key());
        }
        return keys;
    };
    using Keys = std::vector<std::string>;
    // Index 3 comes twice, because choosing the same item again must keep its tick and not take it
    // off. Names count from one, so index 2 is Profile_picture_3 and frame3.
    for (const int index : {2, 3, 3, 0}) {
        Profile()->Pictures().at(index)->Object()->GetComponent<engine::Button>()->Click();
        Profile()->Frames().at(index)->Object()->GetComponent<engine::Button>()->Click();
        const std::string picture = "Profile_picture_" + std::to_string(index + 1);
        const std::string frame = "frame" + std::to_string(index + 1);
        EXPECT_EQ(Profile()->ChosenPicture(), picture);
        EXPECT_EQ(ticked(Profile()->Pictures()), Keys{picture});
        EXPECT_EQ(Profile()->ChosenFrame(), frame);
        EXPECT_EQ(ticked(Profile()->Frames()), Keys{frame});
    }
    ASSERT_TRUE(Profile()->Frames().at(4)->IsLocked());
    // The fifth frame is locked without the gold pass. The tap changes nothing, and frame1 from
    // the last round stays both chosen and ticked.
    Profile()->Frames().at(4)->Object()->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Profile()->ChosenFrame(), "frame1");
    EXPECT_EQ(ticked(Profile()->Frames()), Keys{"frame1"});
}

// A choice that a later fill takes again tells the panel once a press, not once for each fill.
TEST_F(ProfilePanel, AChoiceFilledAgainTellsOfAPressOnce) {
    const auto picture = Made<UI_EditProfile_ProfilePic>("UI_EditProfile_ProfilePic");
    const auto frame = Made<UI_EditProfile_ProfileFrame>("UI_EditProfile_ProfileFrame");
    std::vector<std::string> heard;
    const auto hear = [&heard](const std::string& key) { heard.push_back(key); };
    // Each fill hands the items their callback again. If Init added it to those already there, one
    // tap would be heard three times.
    for (int fill = 0; fill < 3; ++fill) {
        picture->Init("Profile_picture_4", hear);
        frame->Init("frame2", hear);
    }
    picture->Object()->GetComponent<engine::Button>()->Click();
    frame->Object()->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(heard, (std::vector<std::string>{"Profile_picture_4", "frame2"}));
}

// A picture that the game does not have is asked of the web, once, and only when the item is shown.
TEST_F(ProfilePanel, APictureThatIsNotOneOfTheGamesIsFetchedFromTheWebOnceShown) {
    const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / "portrait.png";
    // A small picture, eight pixels on a side with four bytes for each pixel. Its width is how the
    // test later knows that the downloaded picture is the one shown.
    engine::Bitmap{8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255)}.SavePng(file);
    LoopbackServer server([png = Qelm::ReadFile(file).value()](const std::string&) {
        return LoopbackServer::Reply(200, png, "Content-Type: image/png\r\n");
    });
    const auto item = Made<UI_EditProfile_ProfilePic>("UI_EditProfile_ProfilePic");
    const auto image = item->Object()->FindDescendant("Picture")->GetComponent<engine::Image>();
    // Hidden before Init, so that the address is set while nobody can see the item. The wait after
    // it gives a request that went out too early time to reach the server.
    item->Object()->SetActive(false);
    item->Init(server.Url("/me.png"), {});
    RunFor(0.3);
    EXPECT_TRUE(server.Requests().empty());

    item->Object()->SetActive(true);
    // The download runs beside the frames, for as long as a busy machine takes: the wait goes by the wall clock.
    ASSERT_TRUE(TestHost::RunUntil([&image] { return image->picture && image->picture->area.width == 8; }));
    // The extra wait is for a second request: one that was sent again after the picture had come
    // would be counted below.
    RunFor(0.3);
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_THAT(server.Requests().front(), testing::StartsWith("GET /me.png "));
}

TEST_F(ProfilePanel, AnUnknownPictureOrFrameOpensOnTheFirstAndAValidNameIsStored) {
    const auto player = QzServices::GetFriendService()->GetMyUserModel();
    // Neither value is one the game has: a web address for the picture and a frame beyond its six.
    player->ProfilePicUrl = "https://example.org/me.png";
    player->QuillmarkId = "frame9";
    Open(UIPanel_EditProfile::kPanelName);
    EXPECT_EQ(Profile()->ChosenPicture(), "Profile_picture_1");
    EXPECT_EQ(Profile()->ChosenFrame(), "frame1");
    Control("Name")->GetComponent<engine::InputField>()->SetText("  Moss Hollow ");
    // Closing the panel is what stores the changes. No separate button saves them.
    Click("Close");
    Settle();
    // The spaces at both ends are cut off and the one between the words stays.
    EXPECT_EQ(player->CampName(), "Moss Hollow");
    // The first picture, on which the panel opened, is stored on closing and replaces the web
    // address, although the player chose no picture.
    EXPECT_EQ(player->ProfilePicUrl, "Profile_picture_1");
}

TEST_F(ProfilePanel, CampNamesAreLettersDigitsPunctuationAndSpacesAndNoWebAddress) {
    struct Case {
        const char* name;
        bool valid;
    };
    for (const Case& each : {Case{"Moss Hollow", true},
                             {"Café Ðorđe", true},
                             {"森の庭", true},
                             {"Fern's #1 camp!", true},
                             {"", false},
                             {"Garden 🌸", false},
                             {"Sun ☀", false},
                             {"www.garden", false},
                             {"WWW.garden", true},
                             {"a://b", false},
                             {"garden.com", false},
                             {"garden.COM", true}})
        EXPECT_EQ(UIPanel_EditProfile::IsValidCampName(each.name), each.valid) << each.name;
}

} // namespace
