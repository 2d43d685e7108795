/*
 * Runs a friends panel of four tabs: the friend list, the mail, the search for new friends and the
 * chat. Showing it always lands on the friends tab through OnRefresh and SwitchTabBtn. The first
 * three tabs fill their rows at once, then ask for fresh data and fill them again when it comes.
 * currentBtnIndex is the state that the rest hangs on: it decides which parts show, which
 * countdowns tick and whether a late answer still matters. Late answers find the panel again
 * through Found or ShownFor instead of keeping a pointer to it. Rows come from one pool and are
 * reused by RecycleRows.
 */
#include "social/panels/ui_panel_friends.h"

#include "engine/log.h"
#include "engine/scene/game_time.h"
#include "engine/values/strings.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/time/timer_system.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_data.h"
#include "social/friends/friends_system.h"
#include "social/panels/friends_chat_view.h"
#include "social/panels/ui_friends_item.h"
#include "social/panels/ui_panel_inviter.h"
#include "social/visits/friend_camp_visit.h"
#include "ui/dialogs/common_popups.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

#include <fmt/format.h>

REGISTER_COMPONENT(UIPanel_Friends);

using hud::Show, hud::Write;

namespace {

// The three lists share this one pool key, so a row parked by one of them can be handed to
// another; a fill must therefore set everything that its kind of row shows.
constexpr auto kRow = "UI_Friends_Item";
constexpr int kRowPoolCap = 5;

struct TabLook {
    const char* title;
};
// The position in the table is the tab's index, so the order has to follow the tab constants.
// ShowTabParts reads it with at(), which throws for an index outside 0 to 3.
constexpr std::array<TabLook, 4> kTabs{{
    {"Dialogs/Friend_Title_List"},
    {"Dialogs/Friend_Mail"},
    {"Dialogs/Friend_Add_Tab_Title"},
    {"Dialogs/Friend_Chat_Title"},
}};

std::string Term(const char* term) {
    return ScriptLocalization::Get(term);
}

} // namespace

void UIPanel_Friends::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("friendList_Container", friendList_Container);
    fields.Add("friendList_Layout", friendList_Layout);
    fields.Add("message_Container", message_Container);
    fields.Add("message_Layout", message_Layout);
    fields.Add("search_Container", search_Container);
    fields.Add("search_Layout", search_Layout);
    fields.Add("chat_Container", chat_Container);
    fields.Add("message_mask", message_mask);
    fields.Add("search_mask", search_mask);
    fields.Add("tmp_Title", tmp_Title);
    fields.Add("friendsTabItem", friendsTabItem);
    fields.Add("btn_EditerFriend", btn_EditerFriend);
    fields.Add("t_friendsCount", t_friendsCount);
    fields.Add("t_CanGiveGiftCount", t_CanGiveGiftCount);
    fields.Add("t_CountDown", t_CountDown);
    fields.Add("t_Tips", t_Tips);
    fields.Add("slider_BottomReward", slider_BottomReward);
    fields.Add("tmp_BottomRewardProgress", tmp_BottomRewardProgress);
    fields.Add("BottomReward_drawnObjectIcon1", BottomReward_drawnObjectIcon1);
    fields.Add("tmp_BottomRewardCount1", tmp_BottomRewardCount1);
    fields.Add("BottomReward_drawnObjectIcon2", BottomReward_drawnObjectIcon2);
    fields.Add("tmp_BottomRewardCount2", tmp_BottomRewardCount2);
    fields.Add("btn_Invite", btn_Invite);
    fields.Add("btn_ShowInfo", btn_ShowInfo);
    fields.Add("btn_Referrer", btn_Referrer);
    fields.Add("message_Btn_CollectedAll", message_Btn_CollectedAll);
    fields.Add("message_t_NoneMessage", message_t_NoneMessage);
    fields.Add("chat_t_NoneMessage", chat_t_NoneMessage);
    fields.Add("search_t_InputText", search_t_InputText);
    fields.Add("search_Btn_SearchBtn", search_Btn_SearchBtn);
    fields.Add("search_t_BottomTag", search_t_BottomTag);
    fields.Add("search_TagLine", search_TagLine);
    fields.Add("btn_CopyTag", btn_CopyTag);
    fields.Add("search_t_ScrollViewTip", search_t_ScrollViewTip);
    fields.Add("search_t_RecommendFriendCountDown", search_t_RecommendFriendCountDown);
    fields.Add("btn_Login", btn_Login);
    fields.Add("t_Login", t_Login);
    fields.Add("loadingIconGO", loadingIconGO);
    fields.Add("search_t_NoneSearched", search_t_NoneSearched);
    fields.Add("chatController", chatController);
    fields.Add("chatBtn", chatBtn);
    fields.Add("emojiBtn", emojiBtn);
    fields.Add("emojiPanel", emojiPanel);
    fields.Add("btn_Emojis", btn_Emojis);
    fields.Add("energyGiftBtn", energyGiftBtn);
    fields.Add("tmp_energyGiftCount", tmp_energyGiftCount);
    fields.Add("energyGiftBtn_Grey", energyGiftBtn_Grey);
    fields.Add("tmp_energyGiftCount_Grey", tmp_energyGiftCount_Grey);
    fields.Add("chatInputField", chatInputField);
    fields.Add("GRPCReadyHeadlineRoot", GRPCReadyHeadlineRoot);
    fields.Add("GRPCReadyHeadline", GRPCReadyHeadline);
    fields.Add("btn_Close", btn_Close);
}

// Every button is wired here, once.
void UIPanel_Friends::OnInitUI() {
    btn_Close->Clicked.Subscribe(this, &UIPanel_Friends::HideSelf);
    UIPanelBase::OnInitUI();
    btn_EditerFriend->Clicked.Subscribe(this, &UIPanel_Friends::ClickEditBtn);
    btn_Invite->Clicked.Subscribe(this, &UIPanel_Friends::ClickShareBtn);
    btn_Referrer->Clicked.Subscribe(this, &UIPanel_Friends::ClickReferrerBtn);
    btn_ShowInfo->Clicked.Subscribe(this, &UIPanel_Friends::ClickShareInfoBtn);
    message_Btn_CollectedAll->Clicked.Subscribe(this, &UIPanel_Friends::ClickCollectAllMessageBtn);
    search_Btn_SearchBtn->Clicked.Subscribe(this, &UIPanel_Friends::ClickSearchBtn);
    search_t_InputText->Submitted.Subscribe(this, [this](const std::string&) { ClickSearchBtn(); });
    btn_CopyTag->Clicked.Subscribe(this, &UIPanel_Friends::ClickCopyTagBtn);
    btn_Login->Clicked.Subscribe(this, &UIPanel_Friends::ClickLoginBtnEvent);

    // The chat: the player types into the field, and Enter sends.
    Show(chatInputField, false);
    // The field stays hidden until this press, and starts empty each time, so text left from a
    // canceled message does not come back. isKeyboardOpen remembers that the field has the focus,
    // which OnHideUI has to take away.
    chatBtn->Clicked.Subscribe(this, [this] {
        Show(chatInputField, true);
        chatInputField->SetText("");
        chatInputField->Focus();
        isKeyboardOpen = true;
    });
    chatInputField->Submitted.Subscribe(this, [this](const std::string& text) {
        isKeyboardOpen = false;
        userInput = text;
        SendChatText(text);
    });
    // Canceling hides the field and sends nothing; its text may stay, since the next press of the
    // chat button empties it.
    chatInputField->Canceled.Subscribe(this, [this] {
        isKeyboardOpen = false;
        engine::Log::Info("用户取消输入");
        Show(chatInputField, false);
    });
    emojiBtn->Clicked.Subscribe(this, [this] { Show(emojiPanel, !emojiPanel->IsActive()); });
    for (int i = 0; i < static_cast<int>(btn_Emojis.size()); ++i) {
        // The index is captured by value because the loop is long over when the press comes. Emoji
        // names count from 1: the button at index 0 sends "emoji1".
        btn_Emojis.at(i)->Clicked.Subscribe(this, [this, i] {
            FriendsSystem::Instance().SendChatMessage(FriendsChatMsgType::emoji, fmt::format("emoji{0}", i + 1));
            Show(emojiPanel, false);
        });
    }
    energyGiftBtn->Clicked.Subscribe(this, &UIPanel_Friends::OnBtnRequestGiftClick);
    energyGiftBtn_Grey->Clicked.Subscribe(
        this, [] { Toast::Instance().ShowTip(Term("Title/FullEnergy"), InfoTextColorID::Green); });

    // These two events belong to the friends system and are subscribed once, not per showing, so
    // they can also arrive while the panel is hidden. OnShareSucessCB checks for that itself.
    FriendsSystem::Instance().ShareConfirmed.Subscribe(this, &UIPanel_Friends::OnShareSucessCB);
    FriendsSystem::Instance().NewChatMessage.Subscribe(this, &UIPanel_Friends::AddNewChatMessage);
    // Mail heard of while the panel is up marks its tab at once, as it would have on opening.
    FriendsCloudFunctions::Instance().MailCountHeard.Subscribe(this, [this] {
        // A negative index means that no tab has been chosen yet, and then there is no dot to
        // place.
        if (currentBtnIndex >= 0 && (IsShowing || Object()->IsActiveInHierarchy()))
            RefreshTabPips();
    });
}

Routine UIPanel_Friends::OnShowUI() {
    // OnHideUI clears isFirstRefresh but keeps the tab index, so a panel that was left on the
    // friends tab refills those rows before anything else. The own data is refreshed first because
    // the player's row is drawn from it.
    if (!isFirstRefresh && currentBtnIndex == Friends) {
        FriendsSystem::Instance().RefreshMyselfData();
        co_await RefreshFriendsUIItemList(false);
    }
    // The refresh is awaited before the base class shows the panel, so the friends tab has its
    // first rows by then.
    co_await OnRefresh();
    co_await UIPanelBase::OnShowUI();

    // The headline is needed only while the connection is not ready. Both events are subscribed
    // just in that case, and OnHideUI removes them whichever way this went.
    if (Qelm::PlatformSdk::Instance().CheckGRPC()) {
        GRPCReadyHeadlineRoot->Hide();
    } else {
        Write(GRPCReadyHeadline, Term("Title/GRPCConnecting"));
        GRPCReadyHeadlineRoot->StartConnecting();
        PlatformSdkListener::OnGrpcReady.Subscribe(this, &UIPanel_Friends::OnGRPCReady);
        PlatformSdkListener::OnGrpcDisconnected.Subscribe(this, &UIPanel_Friends::OnGRPCDisconnected);
    }
}

// The rows of each tab come from their pool a frame each, as the cloud's lists come in and as a tab is switched to:
// their parts and every portrait that a player may wear are read with the panel's own, and so is the chat's writing
// field, which shows in place of its button once that is tapped.
void UIPanel_Friends::RowsToShow(pictures_ahead::Rows& rows) {
    rows.Template(kRow);
    rows.Template("kit/input");
    for (int j = 1; j <= ProfilePictureCount; ++j)
        rows.Picture("Profile_picture_" + std::to_string(j));
}

// The connection events are dropped first, so that they cannot touch the headline of a panel on
// its way out. The rows are parked only after the base class has finished hiding, since they are
// still in view until then.
Routine UIPanel_Friends::OnHideUI() {
    PlatformSdkListener::OnGrpcReady.Unsubscribe(this, &UIPanel_Friends::OnGRPCReady);
    PlatformSdkListener::OnGrpcDisconnected.Unsubscribe(this, &UIPanel_Friends::OnGRPCDisconnected);
    if (isKeyboardOpen) {
        chatInputField->Unfocus();
        isKeyboardOpen = false;
    }
    co_await UIPanelBase::OnHideUI();
    FriendsSystem& friends = FriendsSystem::Instance();
    friends.SaveFriendList();
    friends.uiPanel_Friends = nullptr;
    isFirstRefresh = false;
    ParkRows(friends_ItemList);
    ParkRows(message_ItemList);
    ParkRows(search_ItemList);
}

// The index is set to -1 so that no tab counts as current while the data is loaded; the forced
// switch at the end then sets up the friends tab whatever was open before. Here the friends system
// also gets its reference to the panel, which OnHideUI takes back.
Task<> UIPanel_Friends::OnRefresh() {
    FriendCampVisit::ShareOwnCamp();
    FriendsSystem& friends = FriendsSystem::Instance();
    friends.uiPanel_Friends = Ref<UIPanelBase>(this);
    friends.LoadFriendList();
    friends.RefreshTodayTotalCanGiveCount();
    currentBtnIndex = -1;
    // The callback is assigned, not subscribed, so showing the panel again replaces it and a press
    // still switches the tab once.
    for (int i = 0; i < static_cast<int>(friendsTabItem.size()); ++i)
        friendsTabItem.at(i)->ClickCB = Guard(this, [this, i] { SwitchTabBtn(i, false); });
    isFirstRefresh = true;
    co_await SwitchTabBtn(Friends, true);
}

// Looks the panel up by name at each call, and gives null when there is none. It does not check
// that the panel is visible or which tab is open; ShownFor does.
Ref<UIPanel_Friends> UIPanel_Friends::Found() {
    return UISystem::Instance().TryGetUI<UIPanel_Friends>(kPanelName);
}

// Gives the panel only if it is up and still on the given tab. If the player has gone from the
// mail to the chat before the mail arrives, the result is null and the answer draws nothing over
// the chat.
Ref<UIPanel_Friends> UIPanel_Friends::ShownFor(int tab) {
    const Ref<UIPanel_Friends> panel = Found();
    if (!panel || !(panel->IsShowing || panel->Object()->IsActiveInHierarchy()) || panel->currentBtnIndex != tab)
        return nullptr;
    return panel;
}

// Shows one tab's container and hides the other three, with the masks following the mail and
// search tabs. The index must be a real tab, so callers rule out -1 first.
void UIPanel_Friends::ShowTabParts(int tab) {
    Write(tmp_Title, Term(kTabs.at(tab).title));
    Show(friendList_Container, tab == Friends);
    Show(message_Container, tab == Mail);
    Show(message_mask, tab == Mail);
    Show(search_Container, tab == AddFriends);
    Show(search_mask, tab == AddFriends);
    Show(chat_Container, tab == Chat);
}

void UIPanel_Friends::OnLanguageChanged() {
    if (currentBtnIndex < 0)
        return;
    ShowTabParts(currentBtnIndex);
    switch (currentBtnIndex) {
    case Friends:
        RefreshShareUI();
        RefreshFriendsUIItemList(false);
        break;
    case Mail: RefreshMessageUIItemList(); break;
    case Chat: RefreshChatMessages(true); break;
    default: break;
    }
}

// The panel opens on the friends tab: the mail tab wears a dot while mail that the HUD told of waits under it.
void UIPanel_Friends::RefreshTabPips() {
    if (friendsTabItem.size() > Mail)
        friendsTabItem.at(Mail)->ShowPip(currentBtnIndex != Mail &&
                                         FriendsCloudFunctions::Instance().WaitingMailCount > 0);
}

Task<> UIPanel_Friends::SwitchTabBtn(int btnIndex, bool forceUpdate) {
    // Pressing the open tab again does nothing, not even the click sound, unless the caller forces
    // the update, as OnRefresh does.
    if (btnIndex < 0 || btnIndex > Chat || (btnIndex == currentBtnIndex && !forceUpdate))
        co_return;
    AudioManager::Instance()->PLayButtonClicked();
    // The index changes before the first wait below, so an answer meant for the previous tab
    // already fails the check in ShownFor. RefreshTabPips reads it too and has to come after it.
    currentBtnIndex = btnIndex;
    FriendsCloudFunctions::Instance().MailLookedFor();
    for (int i = 0; i < static_cast<int>(friendsTabItem.size()); ++i)
        friendsTabItem.at(i)->SetTabInfo(i == btnIndex);
    RefreshTabPips();
    // Edit mode does not outlive a change of tab: coming back to the friends shows the ordinary
    // rows.
    isActiveEditMode = false;
    ShowTabParts(btnIndex);
    FriendsSystem& friends = FriendsSystem::Instance();
    // The end of the gift day is the next midnight in UTC. At 14:30, a day is added and the time
    // of day dropped, which leaves 9 hours 30 minutes on the countdown. It must be set before
    // UpdatePerSecond, which subtracts from it.
    giveGiftRefreshEndDateTime = TimerSystem::ServerUtcNow().UtcDateTime().AddDays(1).Date();
    // The tab's countdowns are written as it comes up, not a second later: the labels would show another tab's
    // moment, or the time before the panel knew the day.
    UpdatePerSecond();

    switch (btnIndex) {
    case Friends: {
        co_await RefreshShareUI();
        // The player's own data is refreshed before the rows are filled, because the first row
        // shows it.
        friends.RefreshMyselfData();
        co_await RefreshFriendsUIItemList(true);
        Show(loadingIconGO, false);
        // The same rebuild serves as both callbacks, so the list is drawn again whichever of them
        // is called. It captures nothing and looks for the panel when it runs, as the panel may be
        // hidden or on another tab by then.
        const auto rebuild = [] {
            if (const auto panel = ShownFor(Friends))
                panel->RefreshFriendsUIItemList(true);
        };
        friends.RefreshMyFriendsList(rebuild, rebuild);
        break;
    }
    case Mail: {
        co_await RefreshMessageUIItemList();
        Show(loadingIconGO, false);
        AskForMail();
        break;
    }
    case AddFriends: {
        ShowTagLine();
        co_await RefreshSearchUIItemList(false, std::nullopt);
        Show(loadingIconGO, false);
        AskForSuggestions();
        break;
    }
    case Chat:
        chatInputField->SetText("");
        Show(chatInputField, false);
        RefreshChatMessages(false);
        break;
    }
}

// The mail is asked for, and the tab shows it when it comes: the HUD's friends button and the tab no longer tell of
// mail that waits.
void UIPanel_Friends::AskForMail() {
    // The waiting count is cleared only when the answer finds the mail tab open. If the player has
    // left the tab, the count and the dots stay, and the mail is still announced.
    const auto rebuild = [] {
        if (const auto panel = ShownFor(Mail)) {
            if (const auto hud = hud::MainPanel())
                hud->ShowOrHideFriendPip(false);
            FriendsCloudFunctions::Instance().WaitingMailCount = 0;
            panel->RefreshTabPips();
            panel->RefreshMessageUIItemList();
        }
    };
    FriendsCloudFunctions::Instance().MailLookedFor();
    FriendsSystem::Instance().RefreshMessageList(rebuild, rebuild);
}

// While the panel stays up, mail that comes meanwhile, such as a friend request, is looked for as often as the
// friends' requests may be asked for: on the mail tab the mail itself, which shows its card, and on the others whether
// any waits, which marks the mail tab and the HUD's button.
void UIPanel_Friends::LookForMail() {
    // Update calls this each frame, so the due check is what keeps it from sending a request each
    // frame.
    if (currentBtnIndex < 0 || !FriendsCloudFunctions::Instance().MailLookIsDue())
        return;
    if (currentBtnIndex == Mail)
        AskForMail();
    else
        FriendsCloudFunctions::Instance().LookForWaitingMail();
}

// The suggestions are asked for anew, and the list shows them when they come.
void UIPanel_Friends::AskForSuggestions() {
    // Whether a search result is on display is checked when the answer comes, not when it is asked
    // for: a search made in the meantime keeps its rows.
    const auto rebuild = [] {
        if (const auto panel = ShownFor(AddFriends); panel && !panel->m_showingSearchResult)
            panel->RefreshSearchUIItemList(false, std::nullopt);
    };
    FriendsSystem::Instance().RefreshReommendFriendsList(rebuild, rebuild);
}

// --- Rows ---

Task<int> UIPanel_Friends::RecycleRows(Rows UIPanel_Friends::* rows, Ref<SceneObject> layout, int count, Fill fill) {
    // Brings a list to `count` rows by reusing the old ones in order, spawning what is lacking and
    // returning the surplus to the pool. With 5 old rows and 7 wanted, 5 are refilled and 2
    // spawned; with 7 old and 3 wanted, 3 are refilled and 4 returned. This index picks the list's
    // own rebuild flag, so different lists can be rebuilt at the same time.
    const int list = rows == &UIPanel_Friends::friends_ItemList   ? 0
                     : rows == &UIPanel_Friends::message_ItemList ? 1
                                                                  : 2;
    // Spawning can suspend this task, and another refresh of the same list may start meanwhile. It
    // waits here frame by frame; otherwise both would move and fill the same rows.
    while (m_rebuilding.at(list))
        co_await WaitFrame();
    m_rebuilding.at(list) = true;
    // The old rows are moved out, so the member is empty at first and grows only by rows that have
    // been filled.
    Rows old = std::exchange(this->*rows, {});
    const int oldCount = static_cast<int>(old.size());
    std::size_t next = 0;
    for (int index = 0; index < count; ++index) {
        Ref<UI_Friends_Item> row;
        if (next < old.size()) {
            row = old.at(next++);
        } else {
            const Ref<SceneObject> object = co_await UIPoolManager::Instance()->Spawn(kRow, layout);
            row = object ? object->GetComponent<UI_Friends_Item>() : nullptr;
        }
        // A row that could not be had is skipped, so the list can end up shorter than `count`. The
        // sibling index therefore comes from the rows kept so far, which leaves no gap, while
        // `index` still points the fill at the right entry.
        if (!row)
            continue;
        row->Object()->SetSiblingIndex(static_cast<int>((this->*rows).size()));
        fill(*row, index);
        (this->*rows).push_back(row);
    }
    for (; next < old.size(); ++next) {
        if (old.at(next))
            UIPoolManager::Instance()->UnSpawn(kRow, old.at(next)->Object(), kRowPoolCap);
    }
    m_rebuilding.at(list) = false;
    // The former number of rows lets the caller tell whether the layout has changed.
    co_return oldCount;
}

void UIPanel_Friends::ParkRows(Rows& rows) {
    UIPoolManager::Instance()->UnSpawnAll(kRow, rows, kRowPoolCap);
}

void UIPanel_Friends::Relayout(const Ref<SceneObject>& layout) {
    if (layout)
        engine::Layout::UpdateAll();
}

// --- The friends ---

Task<> UIPanel_Friends::RefreshFriendsUIItemList(bool forceResetPos) {
    FriendsSystem& friends = FriendsSystem::Instance();
    const int giftsLeft = FriendsSystem::MaxGiveGiftCountOneDay - friends.TotalGiveGiftCountToday;
    Write(t_CanGiveGiftCount, std::to_string(giftsLeft));
    Write(t_friendsCount,
          engine::Replace(Term("Script/Friend_Count"), "{0}", std::to_string(friends.MyFriendList.size())));

    // The mode and the friends are copied, because rows may be spawned over several frames while a
    // press or an answer changes the originals. All rows of one fill thus show the same state.
    const bool edit = isActiveEditMode;
    const auto list = friends.MyFriendList;
    // Outside edit mode the player's own row comes first and shifts the rest by one. Three friends
    // make 4 rows, with row 1 showing list entry 0; in edit mode they make 3 rows, and row 0 shows
    // entry 0.
    const int own = edit ? 0 : 1;
    const int count = static_cast<int>(list.size()) + own;
    const int before = co_await RecycleRows(
        &UIPanel_Friends::friends_ItemList, friendList_Layout, count,
        Guard(this, [edit, own, list, giftsLeft](UI_Friends_Item& row, int index) {
            if (index < own) {
                // The own data may be absent, in which case the row shows empty texts and zeros.
                // This row has no gift or delete action, and its button opens the profile editor.
                const auto& self = FriendsSystem::Instance().myselfData;
                row.SetItemInfo_FriendsList_Normal(
                    true, "", self ? self->profile.value_or("") : "", self ? self->name.value_or("") : "",
                    self ? self->PowerCount : 0, self ? self->StarCount : 0, false, false,
                    Term("Dialogs/Friend_Profile"), {},
                    [] { UISystem::Show(ModalDialogDefinition::Create("UIPanel_EditProfile")); }, {});
                return;
            }
            const FriendsData_Friend& person = list.at(index - own);
            const std::string uid = person.uid.value_or("");
            // Only the uid is captured, by value, since the popup's answer comes long after
            // `person` has gone out of reach. Once the friend is deleted, the panel is looked up
            // anew, and the rows are rebuilt even if another tab is open.
            const auto confirmDelete = [uid] {
                UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
                    Wording::Term("Dialogs/Friend_Alredy_Friend_Button"),
                    Wording::Term("Dialogs/Friend_Gift_Left_Popup_Desc"), UIBtnType::Red,
                    Wording::Term("Dialogs/Friend_Delete_Message"),
                    [uid] {
                        FriendsSystem::Instance().DeleteFriend(uid, [] {
                            if (const auto panel = Found())
                                panel->RefreshFriendsUIItemList(false);
                        });
                    },
                    UIAction(), UIShowLayer::Popup));
            };
            if (edit) {
                row.SetItemInfo_FriendsList_EditorMode(false, person.profile.value_or(""), person.name.value_or(""),
                                                       person.PowerCount, person.StarCount,
                                                       Term("Dialogs/Friend_Delete_Message"), confirmDelete);
                return;
            }
            row.SetItemInfo_FriendsList_Normal(
                false, uid, person.profile.value_or(""), person.name.value_or(""), person.PowerCount, person.StarCount,
                giftsLeft > 0, FriendsData_Friend::HasSendGiftToday(uid), Term("Dialogs/Clan_Main_UI_VisitCamp"),
                [uid] {
                    // The whole list is rebuilt after a gift, not just this row, because the day's
                    // remaining gifts are shared: when the last one is given, every friend's row
                    // has to change.
                    FriendsSystem::Instance().SendGift(uid, [] {
                        if (const auto panel = Found())
                            panel->RefreshFriendsUIItemList(false);
                    });
                },
                [uid] { FriendCampVisit::Visit(uid); }, confirmDelete);
        }));
    // A refill with the same number of rows leaves them in place, so the layout is updated only
    // when the number changed or the caller asks for it.
    if (before != count || forceResetPos)
        Relayout(friendList_Layout);
}

void UIPanel_Friends::OwnProfileChanged() {
    // With another tab open nothing needs doing, as switching to the friends tab reads the own
    // data again.
    if (const Ref<UIPanel_Friends> panel = ShownFor(Friends)) {
        FriendsSystem::Instance().RefreshMyselfData();
        panel->RefreshFriendsUIItemList(false);
    }
}

Task<> UIPanel_Friends::RefreshShareUI() {
    int current = 0, target = 1, gems = 0;
    std::string rewardName;
    FriendsSystem::Instance().GetCurrentRewardProgress(current, target, gems, rewardName);
    // The cast keeps the division from being done in whole numbers: 3 of 5 gives 0.6, not 0. A
    // target of 0 gives an empty bar instead of a division by zero.
    if (slider_BottomReward)
        slider_BottomReward->SetValueWithoutNotice(target > 0 ? static_cast<float>(current) / target : 0);
    Write(tmp_BottomRewardProgress, fmt::format("{0}/{1}", current, target));
    co_await DrawnObject::CreateIcon_ForUIAsync(UIGlobal::GetGiftRewardShowPrefabName("gems"),
                                                BottomReward_drawnObjectIcon1, true);
    Write(tmp_BottomRewardCount1, fmt::format("x{0}", gems));
    if (!rewardName.empty())
        co_await DrawnObject::CreateIcon_ForUIAsync(rewardName, BottomReward_drawnObjectIcon2, true);
    Write(tmp_BottomRewardCount2, "x1");
}

void UIPanel_Friends::OnShareSucessCB() {
    if ((IsShowing || Object()->IsActiveInHierarchy()) && currentBtnIndex == Friends)
        RefreshShareUI();
}

void UIPanel_Friends::ClickEditBtn() {
    // The mode is flipped before anything else, since both the choice of sound and the rebuilt
    // rows read the new value.
    isActiveEditMode = !isActiveEditMode;
    AudioManager::Instance()->Play(isActiveEditMode ? AudioManager::SFX_Friend_List_EditOn
                                                    : AudioManager::SFX_Friend_List_EditOff);
    RefreshFriendsUIItemList(true);
}

void UIPanel_Friends::ClickShareBtn() {
    FriendsSystem::Instance().ShareToFriend();
    Qelm::PlatformSdk::Instance().CloudFunction("share_tag", "{}");
}

void UIPanel_Friends::ClickReferrerBtn() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_Inviter>(UIShowLayer::Popup));
}

void UIPanel_Friends::ClickShareInfoBtn() {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
        Wording::Term("Dialogs/Facebook_Info_Title"), Wording::Term("Dialogs/Friend_Invite_Helps"), UIBtnType::Green,
        Wording::Term("UI/Btn/OK"), UIAction(), UIAction(), UIShowLayer::Popup));
}

void UIPanel_Friends::ClickLoginBtnEvent() {
    UISystem::Instance().HideUI(Ref<UIBase>(this));
    UISystem::Instance().OpenUIPanel("UIPanel_AccountLogin", UIShowLayer::Popup, ShowUIType::AddFirst);
}

// --- Each frame, and once a second ---

void UIPanel_Friends::Update() {
    LookForMail();
    timer += engine::Time::Delta();
    if (timer < 1)
        return;
    // Subtracting 1 instead of resetting to 0 keeps the remainder, so the ticks do not drift.
    // After a frame of 3.5 seconds the timer falls to 2.5, 1.5 and 0.5 over successive frames,
    // with one tick in each, plus the time those frames take.
    timer -= 1;
    UpdatePerSecond();
}

void UIPanel_Friends::UpdatePerSecond() {
    const FriendsCloudFunctions& cloud = FriendsCloudFunctions::Instance();
    const float now = engine::Time::RealNow();
    switch (currentBtnIndex) {
    case Chat: RefreshChatMessageEnergyRequest(); break;
    case AddFriends:
        // A negative remaining time blanks the label. Otherwise the label is written only once the
        // player's own tag is known.
        if (cloud.lastRecommendFriendRemainTime < 0) {
            Write(search_t_RecommendFriendCountDown, "");
        } else if (!cloud.MyselfTag().empty()) {
            // The time left is what the answer gave, less the time since it came. An answer of 60
            // seconds received at 100 leaves 30 at 130. The result may fall below zero, so the
            // label clamps it, while the check below uses it as it is.
            recommendTimeAgo = cloud.getRecommendFriendRealtimeSinceStartUp - now +
                               static_cast<float>(cloud.lastRecommendFriendRemainTime);
            countdown::WriteWithin(search_t_RecommendFriendCountDown, "Script/Friend_List_Refresh",
                                   TimerSystem::ServerUtcNow() +
                                       engine::TimeSpan::FromSeconds(std::max(0, static_cast<int>(recommendTimeAgo))),
                                   countdown::Form::Short);
            // The time is up: the suggestions that it promised are asked for, once for each answer, unless the list
            // holds what the player searched for.
            if (recommendTimeAgo <= 0 && !m_showingSearchResult &&
                m_suggestionsAskedAt != cloud.getRecommendFriendRealtimeSinceStartUp) {
                // The answer's arrival time marks it as used. Without this, an expired countdown
                // would ask again at each tick until a new answer came; a new answer has another
                // time and allows one more request.
                m_suggestionsAskedAt = cloud.getRecommendFriendRealtimeSinceStartUp;
                AskForSuggestions();
            }
        }
        break;
    case Friends:
        timeSpan = giveGiftRefreshEndDateTime - TimerSystem::ServerUtcNow().UtcDateTime();
        countdown::WriteLeft(t_CountDown, timeSpan);
        // Worked out like the suggestions' countdown. With 10 seconds left at 50, the label still
        // counts at 60, where the rest is exactly 0, and changes to the daily text once the rest
        // is negative. When no wait was given, the tip is left as it stands.
        if (cloud.lastConfirmInviteRemainSeconds > 0) {
            inviteShareTimeAgo = cloud.getConfirmInviteRealtimeSinceStartUp - now +
                                 static_cast<float>(cloud.lastConfirmInviteRemainSeconds);
            if (inviteShareTimeAgo >= 0)
                countdown::WriteWithin(t_Tips, "Script/Friend_Social_Dragon_Come_Back",
                                       TimerSystem::ServerUtcNow() +
                                           engine::TimeSpan::FromSeconds(static_cast<int>(inviteShareTimeAgo)),
                                       countdown::Form::Short);
            else
                hud::WriteTerm(t_Tips, "Dialogs/Friend_Social_Dragon_Desc_Short_Daily");
        }
        break;
    default: break;
    }
}

void UIPanel_Friends::OnGRPCReady(const std::string&) {
    GRPCReadyHeadlineRoot->Hide();
}

void UIPanel_Friends::OnGRPCDisconnected(const std::string&) {
    // The headline stays up here, with its connecting state ended and its text replaced by the
    // failure message; only OnGRPCReady hides it.
    GRPCReadyHeadlineRoot->StopConnecting();
    Write(GRPCReadyHeadline, Term("Script/Cloud_Modal_CannotConnectGeneric_Header"));
}
