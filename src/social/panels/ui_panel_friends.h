#pragma once

#include "engine/canvas/input_field.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/ui.h"
#include "engine/values/date_time.h"
#include "social/chat/chat_module.h"
#include "ui/framework/ui_panel_base.h"

#include <functional>
#include <optional>

class Component_ConnectionBar;
class Component_Overlay_DrawnObjectIcon;
class FriendsChat_Controller;
class FriendsData_Message;
class FriendsData_People;
class UI_Friends_Item;
class UI_Friends_TabItem;

// The player's social panel: the friends with their gifts and the invitations' progress, the mail of gifts and
// requests, finding players by tag with suggestions, and the friends' chat. The data and every call belong to
// FriendsSystem; the panel shows what it holds, turns taps into its calls and rebuilds a list when a call answers,
// while it still shows the tab that asked.
class UIPanel_Friends : public UIPanelBase {
public:
    static constexpr auto kPanelName = "UIPanel_Friends";
    enum Tab { Friends = 0, Mail = 1, AddFriends = 2, Chat = 3 };

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;

    Task<> OnRefresh();
    // Shows a tab; the tab shown already is shown again only when forced.
    Task<> SwitchTabBtn(int btnIndex, bool forceUpdate);
    void RefreshTabPips();
    int CurrentTab() const { return currentBtnIndex; }
    // The tab that is up writes its words again from what it has, asking the cloud for nothing.
    void OnLanguageChanged() override;
    bool IsEditMode() const { return isActiveEditMode; }

    // --- The friends (ui_panel_friends.cpp) ---

    Task<> RefreshFriendsUIItemList(bool forceResetPos);
    // The friends' tab, when it is up, shows the player's own row again with the profile just saved.
    static void OwnProfileChanged();
    Task<> RefreshShareUI();
    // After a share was confirmed and paid: its progress again, on the friends tab.
    void OnShareSucessCB();
    void ClickEditBtn();
    void ClickShareBtn();
    void ClickReferrerBtn();
    void ClickShareInfoBtn();
    virtual void ClickLoginBtnEvent();

    // --- Mail and adding friends (ui_panel_friends_tabs.cpp) ---

    Task<> RefreshMessageUIItemList();
    // The mail that takes rows: gifts and requests. A mail of another kind has nothing to show or do.
    static std::vector<FriendsData_Message> ShownMail(const std::vector<FriendsData_Message>& mail);
    // Accepts the gifts one after another, each judged by its own answer, then shows the mail again.
    void ClickCollectAllMessageBtn();
    void ClickCopyTagBtn();
    void ClickSearchBtn();
    void ClearSearchUIItemList(bool isSearch);
    Task<> RefreshSearchUIItemList(bool isSearch, std::optional<FriendsData_People> friendData);

    // --- The chat (ui_panel_friends_chat.cpp) ---

    void AddNewChatMessage(const Qelm::Chat::MessagePtr& chatData);
    // `update` keeps the place in the list, for a new message; otherwise the list jumps to the newest.
    void RefreshChatMessages(bool update);
    void RefreshChatMessageEnergyRequest();
    void OnBtnRequestGiftClick();
    void OnGRPCReady(const std::string& message);
    void OnGRPCDisconnected(const std::string& message);

    const std::vector<Ref<UI_Friends_Item>>& FriendRows() const { return friends_ItemList; }
    const std::vector<Ref<UI_Friends_Item>>& MailRows() const { return message_ItemList; }
    const std::vector<Ref<UI_Friends_Item>>& SearchRows() const { return search_ItemList; }

private:
    using Rows = std::vector<Ref<UI_Friends_Item>>;
    using Fill = std::function<void(UI_Friends_Item& row, int index)>;

    void Update() override;
    void UpdatePerSecond();

    // Whether an answer to a call made for `tab` may still act on the panel.
    static Ref<UIPanel_Friends> ShownFor(int tab);
    static Ref<UIPanel_Friends> Found();
    // Fills `count` rows of one list from its rows of before, taking more from the pool only when it grows, and
    // parks what is left. One rebuild of a list waits for the one before it.
    Task<int> RecycleRows(Rows UIPanel_Friends::* rows, Ref<SceneObject> layout, int count, Fill fill);
    void ParkRows(Rows& rows);
    void Relayout(const Ref<SceneObject>& layout);
    void ShowTabParts(int tab);
    void ShowTagLine();
    void ShowSearchHeading(bool isSearch);
    void AskForSuggestions();
    void AskForMail();
    void LookForMail();
    void SendChatText(const std::string& text);

    // State
    int currentBtnIndex = 0;
    bool isActiveEditMode = false;
    Rows friends_ItemList, message_ItemList, search_ItemList;
    // One rebuild at a time for each of the three lists.
    std::array<bool, 3> m_rebuilding{};
    bool isFirstRefresh = false;
    bool isKeyboardOpen = false;
    std::string userInput;
    float timer = 1;
    engine::TimeSpan timeSpan;
    engine::DateTime giveGiftRefreshEndDateTime;
    float inviteShareTimeAgo = 0;
    float recommendTimeAgo = 0;
    // Whether the add tab lists a search's result rather than the suggestions, and the answer whose time ran out
    // and for which new suggestions were asked.
    bool m_showingSearchResult = false;
    float m_suggestionsAskedAt = -1;

    // Tabs and lists
    Ref<SceneObject> friendList_Container, friendList_Layout, message_Container, message_Layout;
    Ref<SceneObject> search_Container, search_Layout, chat_Container, message_mask, search_mask;
    Ref<engine::Text> tmp_Title;
    std::vector<Ref<UI_Friends_TabItem>> friendsTabItem;

    // The friends
    Ref<engine::Button> btn_EditerFriend;
    Ref<engine::Text> t_friendsCount, t_CanGiveGiftCount, t_CountDown, t_Tips;
    Ref<engine::Slider> slider_BottomReward;
    Ref<engine::Text> tmp_BottomRewardProgress;
    Ref<Component_Overlay_DrawnObjectIcon> BottomReward_drawnObjectIcon1, BottomReward_drawnObjectIcon2;
    Ref<engine::Text> tmp_BottomRewardCount1, tmp_BottomRewardCount2;
    Ref<engine::Button> btn_Invite, btn_ShowInfo, btn_Referrer;

    // Mail
    Ref<engine::Button> message_Btn_CollectedAll;
    Ref<SceneObject> message_t_NoneMessage;
    // Says so while the room has no line to show.
    Ref<SceneObject> chat_t_NoneMessage;

    // Adding friends
    Ref<engine::InputField> search_t_InputText;
    Ref<engine::Button> search_Btn_SearchBtn;
    Ref<engine::Text> search_t_BottomTag;
    Ref<engine::Button> btn_CopyTag;
    Ref<engine::Text> search_t_ScrollViewTip, search_t_RecommendFriendCountDown;
    Ref<engine::Button> btn_Login;
    Ref<engine::Text> t_Login;
    Ref<SceneObject> loadingIconGO, search_t_NoneSearched, search_TagLine;

    // The chat
    Ref<FriendsChat_Controller> chatController;
    Ref<engine::Button> chatBtn, emojiBtn;
    Ref<SceneObject> emojiPanel;
    std::vector<Ref<engine::Button>> btn_Emojis;
    Ref<engine::Button> energyGiftBtn, energyGiftBtn_Grey;
    Ref<engine::Text> tmp_energyGiftCount, tmp_energyGiftCount_Grey;
    Ref<engine::InputField> chatInputField;

    Ref<Component_ConnectionBar> GRPCReadyHeadlineRoot;
    Ref<engine::Text> GRPCReadyHeadline;
    Ref<engine::Button> btn_Close;
};
