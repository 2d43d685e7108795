// The mail of gifts and friend requests, and finding players by tag among suggestions.

#include "platform/bridge/platform_sdk.h"
#include "platform/firebase/firebase_system.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "social/panels/ui_friends_item.h"
#include "social/panels/ui_panel_friends.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

using hud::Show;

namespace {

// The lookup happens at the time of the call, so the returned words stay in the language of that
// moment until a row is filled again.
std::string Term(const char* term) {
    return ScriptLocalization::Get(term);
}

// What a mail row says and does, by the kind of mail.
struct MailLook {
    // These are the keys of terms, not finished words. They are translated when a row is filled,
    // so one constant look serves whatever language is set.
    const char* message;
    const char* accept;
    const char* decline;
    bool giftIcon;
    // A pointer to a member lets gifts and requests share one way of filling a row. It is called
    // with the sender's uid, what to do once answered, and a second action that the mail rows
    // leave empty.
    void (FriendsSystem::*acceptCall)(const std::string&, FriendsSystem::Action, FriendsSystem::Action);
    // The three popup terms belong to the question asked before declining; accepting asks nothing.
    const char* popupTitle;
    const char* popupBody;
    const char* popupButton;
    void (FriendsSystem::*declineCall)(const std::string&, FriendsSystem::Action, FriendsSystem::Action);
};

// Null means a kind that the mail can't show, and ShownMail filters by exactly that. The looks are
// static, so a pointer or reference to one stays valid inside button actions that run long after
// the row was filled.
const MailLook* LookOf(FriendsMessageType type) {
    // The values are matched to the fields of MailLook by position, so a field added or moved
    // there must be added or moved in both looks.
    static const MailLook kGift{"Dialogs/Friend_Gift_Received",        "Dialogs/Friend_Collect_Gift_Button",
                                "Dialogs/Friend_Delete_Message",       true,
                                &FriendsSystem::AcceptGiftAndRefresh,  "Dialogs/Friend_Gift_Left_Popup_Title",
                                "Dialogs/Friend_Gift_Left_Popup_Desc", "Dialogs/Friend_Delete_Message",
                                &FriendsSystem::DeclineGiftAndRefresh};
    // A request has no popup body of its own: the row's message and its decline label are used
    // again in the popup.
    static const MailLook kRequest{"Dialogs/Friend_Request_Sent",          "Dialogs/Friend_Request_Accept",
                                   "Dialogs/Friend_Request_Decline",       false,
                                   &FriendsSystem::AcceptFriendAndRefresh, "Dialogs/Friend_Message_Tab_Title",
                                   "Dialogs/Friend_Request_Sent",          "Dialogs/Friend_Request_Decline",
                                   &FriendsSystem::DeclineFriendAndRefresh};
    switch (type) {
    case FriendsMessageType::Gift: return &kGift;
    case FriendsMessageType::FriendsRequest: return &kRequest;
    default: return nullptr;
    }
}

// The panel is looked up again when the answer comes, because it may have closed since the tap.
// Without it there is nothing to rebuild.
void RebuildMail() {
    if (const auto panel = UISystem::Instance().TryGetUI<UIPanel_Friends>(UIPanel_Friends::kPanelName))
        panel->RefreshMessageUIItemList();
}

} // namespace

// --- Mail ---

// A mail of a kind that the game does not know takes no row: a row used again would keep live actions of another.
std::vector<FriendsData_Message> UIPanel_Friends::ShownMail(const std::vector<FriendsData_Message>& mail) {
    std::vector<FriendsData_Message> shown;
    std::ranges::copy_if(mail, std::back_inserter(shown),
                         [](const FriendsData_Message& message) { return LookOf(message.MessageType) != nullptr; });
    return shown;
}

// Writes the empty line and the collect button first, then fills the rows, which may have to wait
// for an earlier rebuild of the same list.
Task<> UIPanel_Friends::RefreshMessageUIItemList() {
    // This is a copy, so mail that arrives or leaves while the rows are being filled can't shift
    // the indexes.
    const std::vector<FriendsData_Message> shown = ShownMail(FriendsSystem::Instance().messageList);
    Show(message_t_NoneMessage, shown.empty());
    // Requests alone don't bring up the button. With two requests and one gift it shows, unless
    // all gifts are already being accepted.
    const bool anyGift = std::ranges::any_of(
        shown, [](const FriendsData_Message& message) { return message.MessageType == FriendsMessageType::Gift; });
    Show(message_Btn_CollectedAll, anyGift && !FriendsSystem::Instance().IsAcceptingAllGifts());

    co_await RecycleRows(
        &UIPanel_Friends::message_ItemList, message_Layout, static_cast<int>(shown.size()),
        [shown](UI_Friends_Item& row, int index) {
            // The index runs over the filtered list, not over messageList. If an unknown kind
            // stands between two gifts, the second gift is row 1 here though it is entry 2 there.
            const FriendsData_Message& message = shown.at(index);
            // The dereference relies on ShownMail having dropped each message for which LookOf
            // gives null.
            const MailLook& look = *LookOf(message.MessageType);
            // The button actions keep their own copy of the uid, since they outlive this call and
            // the message it came from.
            const std::string uid = message.uid.value_or("");
            row.SetItemInfo_ForMessage(
                message.profile.value_or(""), message.name.value_or(""), Term(look.message), Term(look.accept),
                Term(look.decline), look.giftIcon,
                [uid, call = look.acceptCall] { (FriendsSystem::Instance().*call)(uid, RebuildMail, {}); },
                [uid, &look] {
                    // Declining is done only from the popup's button, so a tap on the row alone
                    // removes nothing.
                    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
                        Wording::Term(look.popupTitle), Wording::Term(look.popupBody), UIBtnType::Red,
                        Wording::Term(look.popupButton),
                        [uid, call = look.declineCall] { (FriendsSystem::Instance().*call)(uid, RebuildMail, {}); },
                        UIAction(), UIShowLayer::Popup));
                });
        });
    // The layout waits until the rows are filled and the spare ones parked, so that it counts the
    // final set.
    Relayout(message_Layout);
}

void UIPanel_Friends::ClickCollectAllMessageBtn() {
    FriendsSystem& friends = FriendsSystem::Instance();
    std::vector<std::string> gifts;
    for (const FriendsData_Message& message : friends.messageList) {
        // Requests are left for the player to judge one by one, and a gift without a uid is passed
        // over because there is nothing to accept it by.
        if (message.MessageType == FriendsMessageType::Gift && message.uid)
            gifts.push_back(*message.uid);
    }
    if (gifts.empty() || friends.IsAcceptingAllGifts())
        return;
    // The button goes away at once instead of waiting for the first answer; the rebuild at the end
    // decides whether it returns.
    Show(message_Btn_CollectedAll, false);
    // The switch has to be forced, since Mail is the tab already up and an unforced switch to it
    // would do nothing. If the player has left the mail by then, nothing is redrawn.
    friends.AcceptAllGifts(std::move(gifts), {}, [] {
        if (const auto panel = ShownFor(Mail))
            panel->SwitchTabBtn(Mail, true);
    });
}

// --- Adding friends ---

void UIPanel_Friends::ShowTagLine() {
    const FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    const std::string tag = cloud.MyselfTag();
    // The login button is offered only when there is neither a tag nor a linked account. A linked
    // account whose tag isn't known yet gets an empty line instead.
    if (!tag.empty() || FirebaseSystem::Instance().IsFirebaseLinked()) {
        search_t_BottomTag->SetText(tag);
        return;
    }
    search_t_BottomTag->SetText("");
    Show(btn_Login, true);
    hud::WriteTerm(t_Login, "Script/Btn_Bind_Account");
    Show(search_TagLine, false);
    // The tag is read again after the call rather than taken from the answer's text. If it is
    // still empty, the login button stays.
    FriendsCloudFunctions::Instance().FriendsSystem_SocialInit({}, [](const std::string&) {
        const auto panel = Found();
        const std::string tag = FriendsCloudFunctions::Instance().MyselfTag();
        if (!panel || tag.empty())
            return;
        Show(panel->btn_Login, false);
        Show(panel->search_TagLine, true);
        panel->search_t_BottomTag->SetText(tag);
    });
}

void UIPanel_Friends::ClickCopyTagBtn() {
    // The tag comes from its source, not from the label, which may be blank or hidden.
    const std::string tag = FriendsCloudFunctions::Instance().MyselfTag();
    if (tag.empty())
        return;
    Qelm::PlatformSdk::Instance().CopyText(tag);
    Toast::Instance().ShowTip(Term("Script/Copy_Success"), InfoTextColorID::Green);
}

void UIPanel_Friends::ClickSearchBtn() {
    // A tag of spaces only trims to nothing and is not sent, while " AB12 " is searched as "AB12".
    const std::string tag = engine::Trim(search_t_InputText->GetText());
    if (tag.empty())
        return;
    // The old rows go before the call, so that suggestions don't stand under the result heading
    // while the search runs.
    ClearSearchUIItemList(true);
    Show(loadingIconGO, true);
    // Otherwise an empty line left from an earlier search would say that nobody was found before
    // this one has answered.
    Show(search_t_NoneSearched, false);
    // Found and not found end in the same place: an empty optional becomes an empty list with its
    // explanation. The loading icon is hidden only if the add tab is still up.
    const auto answered = [](std::optional<FriendsData_People> person) {
        if (const auto panel = ShownFor(AddFriends)) {
            Show(panel->loadingIconGO, false);
            panel->RefreshSearchUIItemList(true, std::move(person));
        }
    };
    FriendsSystem::Instance().SearchFriendByTag(
        tag, [answered](const FriendsData_People& person) { answered(person); },
        [answered] { answered(std::nullopt); });
}

// The list's heading and its empty line follow a language chosen while they are up.
void UIPanel_Friends::ShowSearchHeading(bool isSearch) {
    search_t_ScrollViewTip->SetLocalized(
        [isSearch] { return Term(isSearch ? "Dialogs/Friend_Search_Result" : "Dialogs/Friend_Suggested_Players"); });
}

// Empties the list without touching the line that explains an empty list; that is left to the
// caller, as no answer is known yet.
void UIPanel_Friends::ClearSearchUIItemList(bool isSearch) {
    m_showingSearchResult = isSearch;
    ShowSearchHeading(isSearch);
    ParkRows(search_ItemList);
    Relayout(search_Layout);
}

Task<> UIPanel_Friends::RefreshSearchUIItemList(bool isSearch, std::optional<FriendsData_People> friendData) {
    m_showingSearchResult = isSearch;
    ShowSearchHeading(isSearch);
    FriendsSystem& friends = FriendsSystem::Instance();
    std::vector<FriendsData_People> people;
    // A search gives one row or none, and friendData counts only here. Suggestions are copied from
    // FriendsSystem at each refresh.
    if (isSearch) {
        if (friendData)
            people.push_back(*friendData);
    } else {
        people = friends.recommendFriendsList;
    }
    // An empty list says why: the tag belongs to nobody, or there is no one to suggest.
    Show(search_t_NoneSearched, people.empty());
    if (const auto none = search_t_NoneSearched ? search_t_NoneSearched->GetComponent<engine::Text>() : nullptr)
        none->SetLocalized(
            [isSearch] { return Term(isSearch ? "Dialogs/Friend_NobodyFound" : "Dialogs/Friend_NoSuggestions"); });

    // The people are captured by value, because filling may wait for an earlier rebuild while the
    // suggestions change.
    co_await RecycleRows(&UIPanel_Friends::search_ItemList, search_Layout, static_cast<int>(people.size()),
                         [people, isSearch, friendData](UI_Friends_Item& row, int index) {
                             const FriendsData_People& person = people.at(index);
                             const std::string uid = person.uid.value_or("");
                             row.SetAddFriendItem_AddFriendBtnState(uid);
                             row.SetItemInfo_ForAddFriend(
                                 person.profile.value_or(""), person.name.value_or(""), person.PowerCount,
                                 person.StarCount, FriendsSystem::Instance().IsMyFriend(uid),
                                 Term("Dialogs/Friend_Invite_Button"), [uid, isSearch, friendData] {
                                     // After the invitation goes out, the same list is filled
                                     // again with the same arguments, so that each row works out
                                     // its button and friend state anew. A search reuses the
                                     // person it found instead of asking the cloud again.
                                     FriendsSystem::Instance().InviteFriend(uid, [isSearch, friendData] {
                                         const auto panel = Found();
                                         if (!panel)
                                             return;
                                         Toast::Instance().ShowTip(Term("Dialogs/Clan_Main_UI_Invite_Send"),
                                                                   InfoTextColorID::Green);
                                         panel->RefreshSearchUIItemList(isSearch, friendData);
                                     });
                                 });
                         });
    Relayout(search_Layout);
}
