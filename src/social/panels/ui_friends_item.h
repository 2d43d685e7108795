#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/ui.h"
#include "engine/prelude.h"

#include <functional>

// The one row of the friends panel's three lists. It takes one of four forms: a friend (or the player's own row), a
// friend in edit mode, a mail item, and a player to add. Every fill sets the whole look of its form, since rows are
// used again.
class UI_Friends_Item : public Component {
public:
    using Action = std::function<void()>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void SetItemInfo_FriendsList_Normal(bool isSelf, const std::string& friendUid, const std::string& avatorStr,
                                        const std::string& playerName, int power, int starsCount, bool canGiveGift,
                                        bool hadGiveGift, const std::string& BtnStr, Action giveGiftCB,
                                        Action visitBthCB, Action deleteCB);
    void SetItemInfo_FriendsList_EditorMode(bool isSelf, const std::string& avatorStr, const std::string& playerName,
                                            int power, int starsCount, const std::string& BtnStr, Action deleteCB);
    void SetItemInfo_ForMessage(const std::string& avatorStr, const std::string& playerName, const std::string& message,
                                const std::string& acceptBtnLabel, const std::string& declineBtnLabel, bool giftIcon,
                                Action acceptCB, Action declineCB);
    void SetItemInfo_ForAddFriend(const std::string& avatorStr, const std::string& playerName, int power,
                                  int starsCount, bool isAlreadyFriends, const std::string& addFriendBtnLabel,
                                  Action requestAddFriendCB);
    // A check in place of the add label for a friend, or a player asked during this run.
    void SetAddFriendItem_AddFriendBtnState(const std::string& uid);

    // `avatorStr` is a picture key of the game's ("Profile_picture_N"); any other shows the default picture. A name
    // is shown as it stands, never read as markup.
    void SetAvatorAndName(const std::string& avatorStr, const std::string& playerName);
    void SetPowerAndStar(int power, int starsCount);

    const std::string& FriendUid() const { return friendUid; }
    const std::string& ShownPicture() const { return m_shownPicture; }

private:
    enum class Form { Friend, Self, EditFriend, EditSelf, Mail, Add };
    void ShowForm(Form form);
    void OnDestroyed() override { m_avatarHandle.Release(); }

    Ref<engine::Image> avatarTexture;
    Ref<engine::Text> t_Name;
    Ref<SceneObject> normalBg, myselfBg, friendDataGO;
    Ref<engine::Text> t_PowerCount, t_StarCount, t_MessageLabel;
    Ref<engine::Button> editProfileBtn;
    Ref<SceneObject> friendAction_Container;
    Ref<engine::Button> friendAction_Btn_Enter;
    Ref<engine::Text> friendAction_t_Enter;
    Ref<engine::Button> friendAction_DeleteBtn;
    Ref<engine::Text> friendAction_t_Delete;
    Ref<engine::Button> friendAction_GiveGiftGO;
    Ref<SceneObject> friendAction_AlreadyGivenGiftFlag;
    Ref<SceneObject> messageAction_Container;
    Ref<engine::Button> messageAction_DeclineBtn;
    Ref<engine::Text> messageAction_DeclineBtnLabel;
    Ref<engine::Button> messageAction_AcceptBtn;
    Ref<engine::Text> messageAction_AcceptBtnLabel;
    Ref<SceneObject> messageGiftIcon;
    Ref<SceneObject> addFriendAction_Container;
    Ref<engine::Button> addFriendAction_AddFriendBtn;
    Ref<engine::Text> addFriendAction_AddFriendBtnLabel;
    Ref<SceneObject> addFriendAction_CheckIcon;

    Action friendList_enterBtnCB, friendList_giveGiftCB, friendList_deleteBtnCB;
    Action message_acceptCB, message_declineCB, addFriend_requestAddFriendCB;
    std::string friendUid;

    std::string m_shownPicture;
    // Each fill's number: a picture that arrives for an earlier fill is dropped.
    int m_fill = 0;
    engine::AssetHandle m_avatarHandle;
};

// A tab button of the friends panel.
class UI_Friends_TabItem : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void SetTabInfo(bool isSelect);
    // The dot that tells of something waiting under this tab.
    void ShowPip(bool show);
    void SetTabListener(std::function<void()> clickCB) { ClickCB = std::move(clickCB); }
    void ClickTabCB();

    std::function<void()> ClickCB;

private:
    Ref<engine::Button> btn_ClickTap;
    Ref<SceneObject> selectedBg, unSelectedBg, pip;
};

// The headline that breathes while the chat's channel connects.
class Component_ConnectionBar : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void StartConnecting();
    // Also hides it.
    void StopConnecting();
    void Hide();
    bool IsConnecting() const { return isConnecting; }

private:
    void Update() override;

    Ref<engine::CanvasGroup> canvasGroup;
    float speed = 2;
    float minAlpha = 0.5f;
    float maxAlpha = 1;
    bool isConnecting = false;
    bool isError = false;
};

// The header of a friend's camp: its name, picture, stars, power and score, and the way home.
class UIPanel_FriendPanel_u : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPanelForFriends(const std::string& name, const std::string& avatar, int starCount, int powerCount,
                            int score);
    void OnClickExitBtn();
    // The header keeps its place whatever the screen's edges.
    void SetWidgetRect([[maybe_unused]] float leftPixelOffset, [[maybe_unused]] float rightPixelOffset) {}
    void ResizeFriendsPanel() {}

private:
    Ref<engine::Image> avatarIcon;
    Ref<engine::Text> scoreLabel, starLabel, campNameLabel, powerLabel;
    Ref<SceneObject> leftMiddlePin;
};
