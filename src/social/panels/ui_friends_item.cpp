/*
 * Draws the friends panel's reused rows and tabs, the pulsing bar of a connection and the header
 * of a friend's camp. Filling a row first picks its form, which switches whole groups of widgets,
 * then writes the texts and stores the actions. The buttons are wired once and run whichever
 * action is stored when they are clicked. A row's picture arrives later than its texts, so each
 * fill takes a number that tells a late picture from a current one.
 */
#include "social/panels/ui_friends_item.h"

#include "engine/scene/game_time.h"
#include "game/game.h"
#include "platform/assets/asset_fetch_system.h"
#include "social/friends/friends_data.h"
#include "social/friends/friends_system.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

#include <cmath>

REGISTER_COMPONENT(UI_Friends_Item);
REGISTER_COMPONENT(UI_Friends_TabItem);
REGISTER_COMPONENT(Component_ConnectionBar);
REGISTER_COMPONENT(UIPanel_FriendPanel_u);

using hud::Show, hud::Write;

namespace {

// A fill may store an empty action, and calling an empty std::function throws.
void Run(const std::function<void()>& action) {
    if (action)
        action();
}

} // namespace

// --- A row ---

void UI_Friends_Item::Describe(Fields& fields) {
    fields.Add("avatarTexture", avatarTexture);
    fields.Add("t_Name", t_Name);
    fields.Add("normalBg", normalBg);
    fields.Add("myselfBg", myselfBg);
    fields.Add("friendDataGO", friendDataGO);
    fields.Add("t_PowerCount", t_PowerCount);
    fields.Add("t_StarCount", t_StarCount);
    fields.Add("t_MessageLabel", t_MessageLabel);
    fields.Add("editProfileBtn", editProfileBtn);
    fields.Add("friendAction_Container", friendAction_Container);
    fields.Add("friendAction_Btn_Enter", friendAction_Btn_Enter);
    fields.Add("friendAction_t_Enter", friendAction_t_Enter);
    fields.Add("friendAction_DeleteBtn", friendAction_DeleteBtn);
    fields.Add("friendAction_t_Delete", friendAction_t_Delete);
    fields.Add("friendAction_GiveGiftGO", friendAction_GiveGiftGO);
    fields.Add("friendAction_AlreadyGivenGiftFlag", friendAction_AlreadyGivenGiftFlag);
    fields.Add("messageAction_Container", messageAction_Container);
    fields.Add("messageAction_DeclineBtn", messageAction_DeclineBtn);
    fields.Add("messageAction_DeclineBtnLabel", messageAction_DeclineBtnLabel);
    fields.Add("messageAction_AcceptBtn", messageAction_AcceptBtn);
    fields.Add("messageAction_AcceptBtnLabel", messageAction_AcceptBtnLabel);
    fields.Add("messageGiftIcon", messageGiftIcon);
    fields.Add("addFriendAction_Container", addFriendAction_Container);
    fields.Add("addFriendAction_AddFriendBtn", addFriendAction_AddFriendBtn);
    fields.Add("addFriendAction_AddFriendBtnLabel", addFriendAction_AddFriendBtnLabel);
    fields.Add("addFriendAction_CheckIcon", addFriendAction_CheckIcon);
}

// The buttons are wired once, when the row is made; each fill only replaces the actions that they run.
void UI_Friends_Item::OnCreated() {
    // The lambda keeps a pointer to the member, not the action in it, so a click runs what the
    // latest fill stored. A copy of the action taken here would stay empty, as no fill has run
    // yet.
    const auto wire = [this](const Ref<engine::Button>& button, Action UI_Friends_Item::* action) {
        if (button)
            button->Clicked.Subscribe(this, [this, action] { Run(this->*action); });
    };
    wire(friendAction_Btn_Enter, &UI_Friends_Item::friendList_enterBtnCB);
    wire(friendAction_DeleteBtn, &UI_Friends_Item::friendList_deleteBtnCB);
    wire(friendAction_GiveGiftGO, &UI_Friends_Item::friendList_giveGiftCB);
    wire(messageAction_DeclineBtn, &UI_Friends_Item::message_declineCB);
    wire(messageAction_AcceptBtn, &UI_Friends_Item::message_acceptCB);
    wire(addFriendAction_AddFriendBtn, &UI_Friends_Item::addFriend_requestAddFriendCB);
    if (editProfileBtn)
        editProfileBtn->Clicked.Subscribe(
            this, [] { UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>("UIPanel_EditProfile")); });
}

// Switches only the groups; what shows inside them is up to each fill. For example, EditSelf is
// both `self` and `friendList`, so it gets the player's own background and the friend actions but
// no edit button, while Self gets the edit button and no friend actions. A new form needs its
// place in each of these lines.
void UI_Friends_Item::ShowForm(Form form) {
    const bool self = form == Form::Self || form == Form::EditSelf;
    const bool friendList = form == Form::Friend || form == Form::EditFriend || form == Form::EditSelf;
    Show(normalBg, !self);
    Show(myselfBg, self);
    Show(friendDataGO, form != Form::Mail);
    Show(t_MessageLabel, form == Form::Mail);
    Show(friendAction_Container, friendList);
    Show(messageAction_Container, form == Form::Mail);
    Show(addFriendAction_Container, form == Form::Add);
    Show(editProfileBtn, form == Form::Self);
}

void UI_Friends_Item::SetItemInfo_FriendsList_Normal(bool isSelf, const std::string& uid, const std::string& avatorStr,
                                                     const std::string& playerName, int power, int starsCount,
                                                     bool canGiveGift, bool hadGiveGift, const std::string& BtnStr,
                                                     Action giveGiftCB, Action visitBthCB, Action deleteCB) {
    ShowForm(isSelf ? Form::Self : Form::Friend);
    SetAvatorAndName(avatorStr, playerName);
    // Kept for FriendUid(), which tells the row's user which friend it stands for.
    friendUid = uid;
    SetPowerAndStar(power, starsCount);
    if (isSelf) {
        Show(friendAction_GiveGiftGO, false);
        Show(friendAction_DeleteBtn, false);
    } else {
        Show(friendAction_DeleteBtn, true);
        // A gift already given wins over canGiveGift: with both true, the flag shows and the
        // button doesn't. With both false, neither shows.
        Show(friendAction_GiveGiftGO, !hadGiveGift && canGiveGift);
        Show(friendAction_AlreadyGivenGiftFlag, hadGiveGift);
    }
    // A friend's row is the way into their camp.
    Show(friendAction_Btn_Enter, !isSelf);
    Write(friendAction_t_Enter, BtnStr);
    // The same row may have been in edit mode before, so the label it had there is blanked.
    Write(friendAction_t_Delete, "");
    friendList_enterBtnCB = std::move(visitBthCB);
    friendList_giveGiftCB = std::move(giveGiftCB);
    friendList_deleteBtnCB = std::move(deleteCB);
}

void UI_Friends_Item::SetItemInfo_FriendsList_EditorMode(bool isSelf, const std::string& avatorStr,
                                                         const std::string& playerName, int power, int starsCount,
                                                         const std::string& BtnStr, Action deleteCB) {
    ShowForm(isSelf ? Form::EditSelf : Form::EditFriend);
    SetAvatorAndName(avatorStr, playerName);
    SetPowerAndStar(power, starsCount);
    // The enter and gift buttons are hidden in edit mode, so only the delete action has to be
    // replaced.
    Show(friendAction_GiveGiftGO, false);
    Show(friendAction_Btn_Enter, false);
    Show(friendAction_AlreadyGivenGiftFlag, false);
    Show(friendAction_DeleteBtn, true);
    Write(friendAction_t_Delete, BtnStr);
    friendList_deleteBtnCB = std::move(deleteCB);
}

void UI_Friends_Item::SetItemInfo_ForMessage(const std::string& avatorStr, const std::string& playerName,
                                             const std::string& message, const std::string& acceptBtnLabel,
                                             const std::string& declineBtnLabel, bool giftIcon, Action acceptCB,
                                             Action declineCB) {
    ShowForm(Form::Mail);
    SetAvatorAndName(avatorStr, playerName);
    // A mail item has no uid here; without this, FriendUid() would still name the friend whom the
    // row showed before.
    friendUid.clear();
    Write(t_MessageLabel, message);
    Write(messageAction_AcceptBtnLabel, acceptBtnLabel);
    Write(messageAction_DeclineBtnLabel, declineBtnLabel);
    Show(messageGiftIcon, giftIcon);
    message_acceptCB = std::move(acceptCB);
    message_declineCB = std::move(declineCB);
}

void UI_Friends_Item::SetItemInfo_ForAddFriend(const std::string& avatorStr, const std::string& playerName, int power,
                                               int starsCount, bool isAlreadyFriends,
                                               const std::string& addFriendBtnLabel, Action requestAddFriendCB) {
    ShowForm(Form::Add);
    SetAvatorAndName(avatorStr, playerName);
    friendUid.clear();
    SetPowerAndStar(power, starsCount);
    Write(addFriendAction_AddFriendBtnLabel, addFriendBtnLabel);
    addFriend_requestAddFriendCB = std::move(requestAddFriendCB);
    // The button goes for someone who is a friend already, though its label and action are still
    // set.
    Show(addFriendAction_AddFriendBtn, !isAlreadyFriends);
}

// The fill for this form doesn't touch the check, so a row used again keeps the mark of its
// earlier player until this is called. An empty uid counts as not asked and brings the label back.
void UI_Friends_Item::SetAddFriendItem_AddFriendBtnState(const std::string& uid) {
    const bool asked = !uid.empty() && FriendsSystem::Instance().ContainsInTryAddFriendDict(uid);
    Show(addFriendAction_CheckIcon, asked);
    Show(addFriendAction_AddFriendBtnLabel, !asked);
}

void UI_Friends_Item::SetAvatorAndName(const std::string& avatorStr, const std::string& playerName) {
    // Raised before the early return below, so that even a fill that loads nothing outdates a load
    // still on its way.
    const int fill = ++m_fill;
    if (t_Name) {
        t_Name->SetLiteral(true);
        t_Name->SetText(playerName);
    }
    const std::string picture = KnownProfilePicture(avatorStr);
    // Say the row shows picture 3, fill 7 asks for picture 5 and fill 8 for 3 again. Fill 8
    // returns here, and when 5 arrives its number 7 no longer matches 8, so 3 stays.
    if (!avatarTexture || picture == m_shownPicture)
        return;
    m_avatarHandle.Release();
    m_avatarHandle = AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(
        picture, Guard(this, [this, fill, picture](Shared<engine::Picture> loaded) {
            if (fill != m_fill || !loaded || !avatarTexture)
                return;
            avatarTexture->picture = loaded;
            // Noted only once the picture is in place. After a failed load the key still differs,
            // so the next fill with the same picture tries again.
            m_shownPicture = picture;
        }));
}

void UI_Friends_Item::SetPowerAndStar(int power, int starsCount) {
    Write(t_PowerCount, std::to_string(power));
    Write(t_StarCount, std::to_string(starsCount));
}

// --- A tab ---

void UI_Friends_TabItem::Describe(Fields& fields) {
    fields.Add("btn_ClickTap", btn_ClickTap);
    fields.Add("selectedBg", selectedBg);
    fields.Add("unSelectedBg", unSelectedBg);
    fields.Add("pip", pip);
}

void UI_Friends_TabItem::OnCreated() {
    if (btn_ClickTap)
        btn_ClickTap->Clicked.Subscribe(this, &UI_Friends_TabItem::ClickTabCB);
}

// One of the two backgrounds shows at a time, the other being hidden.
void UI_Friends_TabItem::SetTabInfo(bool isSelect) {
    Show(selectedBg, isSelect);
    Show(unSelectedBg, !isSelect);
}

void UI_Friends_TabItem::ShowPip(bool show) {
    Show(pip, show);
}

void UI_Friends_TabItem::ClickTabCB() {
    // The listener is read at the click, so it can be set or replaced after the tab was wired; a
    // tab without one ignores the click.
    Run(ClickCB);
}

// --- The connection's headline ---

void Component_ConnectionBar::Describe(Fields& fields) {
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("speed", speed);
    fields.Add("minAlpha", minAlpha);
    fields.Add("maxAlpha", maxAlpha);
}

// Hidden from its creation until it is told to connect. A bar in a tab not shown yet comes alive only with the tab,
// after the panel may have told it so: then it goes on connecting.
void Component_ConnectionBar::OnCreated() {
    // A template that names no canvas group gets the one on the bar's own object. If there is none
    // either, the bar still shows and hides, but doesn't pulse.
    if (!canvasGroup)
        canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!isConnecting)
        Object()->SetActive(false);
}

void Component_ConnectionBar::StartConnecting() {
    // Set before the object is activated: the first activation may run OnCreated, which hides a
    // bar that isn't connecting.
    isConnecting = true;
    isError = false;
    Object()->SetActive(true);
}

void Component_ConnectionBar::StopConnecting() {
    isConnecting = false;
    isError = false;
    if (canvasGroup)
        canvasGroup->alpha = 1;
    Object()->SetActive(false);
}

// Unlike StopConnecting, leaves the alpha where the pulse had it; the next connecting overwrites
// it in Update.
void Component_ConnectionBar::Hide() {
    isConnecting = false;
    isError = false;
    Object()->SetActive(false);
}

void Component_ConnectionBar::Update() {
    if (!isConnecting || isError || !canvasGroup)
        return;
    // Turns the sine's -1 to 1 into 0 to 1, then into the range of the two alphas. With the
    // defaults 0.5 and 1, a sine of 0 gives a wave of 0.5 and an alpha of 0.75. One full pulse
    // takes 2π / speed, about 3.14 at a speed of 2. The clamp keeps rounding from leaving the
    // range.
    const float wave = std::clamp((std::sin(engine::Time::Now() * speed) + 1) * 0.5f, 0.0f, 1.0f);
    canvasGroup->alpha = minAlpha + wave * (maxAlpha - minAlpha);
}

// --- A friend's camp's header ---

void UIPanel_FriendPanel_u::Describe(Fields& fields) {
    fields.Add("avatarIcon", avatarIcon);
    fields.Add("scoreLabel", scoreLabel);
    fields.Add("starLabel", starLabel);
    fields.Add("campNameLabel", campNameLabel);
    fields.Add("powerLabel", powerLabel);
    fields.Add("leftMiddlePin", leftMiddlePin);
    fields.Handler("OnClickExitBtn", this, &UIPanel_FriendPanel_u::OnClickExitBtn);
}

void UIPanel_FriendPanel_u::SetPanelForFriends(const std::string& name, const std::string& avatar, int starCount,
                                               int powerCount, int score) {
    // The name is set to literal before it is written, so that markup in it shows as plain
    // characters.
    if (campNameLabel) {
        campNameLabel->SetLiteral(true);
        campNameLabel->SetText(name);
    }
    // The portrait that the friend chose, when it is one of the game's, else the default.
    if (avatarIcon)
        avatarIcon->picture = engine::Picture::Get("ProfileIcon/" + KnownProfilePicture(avatar));
    // Unlike a row's picture, the portrait above is assigned within this call, so no number is
    // needed to drop a late one.
    Write(starLabel, std::to_string(starCount));
    Write(powerLabel, std::to_string(powerCount));
    Write(scoreLabel, std::to_string(score));
}

void UIPanel_FriendPanel_u::OnClickExitBtn() {
    // Without a running game there is nothing to ask, and the click does nothing.
    if (const Ref<Game> game = Game::Instance())
        game->Request_LoadHome();
}
