/*
 * Draws the friends' chat room as a recycling list. FriendsChat_Controller holds the messages and,
 * when the list asks, gives the count, the height of a row and a cell chosen by message type and
 * by whether the player wrote it. The cell then gets its message through SetData, where
 * FriendsChat_CellView fills in the name and avatar and the derived cell adds the rest. Cells are
 * reused for other messages, so SetData must reset whatever an earlier message left behind, and
 * work that finishes later must check which message the cell shows by then.
 */
#include "social/panels/friends_chat_view.h"

#include "engine/log.h"
#include "engine/scene/game_time.h"
#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "match3/bridge/match3_energy_manager.h"
#include "match3/model/config/game_config.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/config/platform_settings.h"
#include "platform/firebase/firebase_system.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "settings/text/language_manager.h"
#include "settings/text/script_localization.h"
#include "social/friends/friends_data.h"
#include "social/friends/friends_system.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"

#include <cmath>

REGISTER_COMPONENT(FriendsChat_Controller);
REGISTER_COMPONENT(UI_FriendsChat_Text);
REGISTER_COMPONENT(UI_FriendsChat_Helps);
REGISTER_COMPONENT(UI_FriendsChat_Emoji);
REGISTER_COMPONENT(UI_FriendsChat_Notice);

using namespace Qelm::Chat;
using engine::Tweens;

using hud::Show, hud::Write;

namespace {

constexpr float kMeasureWidth = 730;
constexpr int kTextCellHeight = 122;
constexpr float kNearTheBottom = 600;
constexpr float kGlideSeconds = 0.6f;

// No helpers record at all counts as nobody.
int Count(const std::optional<ChatMsg_Helps::Helpers>& helpers) {
    return helpers ? static_cast<int>(helpers->Count()) : 0;
}

// The rounded-up height of a text laid out `width` wide.
float MeasuredHeight(const Ref<engine::Text>& label, const std::string& text, float width) {
    // Measuring writes the text into the label itself. A caller that wants something else shown
    // has to set it afterwards, as UI_FriendsChat_Text::SetData does.
    label->SetLiteral(true);
    label->SetText(text);
    return std::ceil(label->PreferredSize(width).y);
}

} // namespace

// --- The list ---

void FriendsChat_Controller::Describe(Fields& fields) {
    fields.Add("scroller", scroller);
    fields.Add("tmp_ChatBox", tmp_ChatBox);
    fields.Add("cellView_Text", cellView_Text);
    fields.Add("cellView_Text_Myself", cellView_Text_Myself);
    fields.Add("cellView_Helps", cellView_Helps);
    fields.Add("cellView_Helps_Myself", cellView_Helps_Myself);
    fields.Add("cellView_Emoji", cellView_Emoji);
    fields.Add("cellView_Emoji_Myself", cellView_Emoji_Myself);
    fields.Add("cellView_Notice", cellView_Notice);
    fields.Add("cellView_Notice_Myself", cellView_Notice_Myself);
    fields.Add("containerRect", containerRect);
    fields.Add("normalHeight", normalHeight);
    fields.Add("normalContentHeight", normalContentHeight);
}

void FriendsChat_Controller::OnStarted() {
    if (scroller)
        scroller->SetSource(this);
}

void FriendsChat_Controller::InitData(Messages list) {
    _data = std::move(list);
    // Set here as well as in OnStarted, so the reload below has its source whichever of the two
    // runs first.
    scroller->SetSource(this);
    scroller->ReloadData(0);
    // The tab has only just been shown, and the list is laid out before the frame is drawn.
    scroller->ScrollToEnd();
}

void FriendsChat_Controller::UpdateData(Messages list) {
    // Read before the reload, so that the reader's place can be put back after it.
    const float position = scroller->ScrollPosition();
    const bool wasEmpty = _data.empty();
    _data = std::move(list);
    scroller->ReloadData(0);
    // A room that arrives after the tab was opened is read from its newest line, as one there at the opening is.
    if (wasEmpty)
        return scroller->ScrollToEnd();
    scroller->SetScrollPosition(position);
    // The distance is measured to the end of the new content. With a scroll size of 2000, a reader
    // at 1500 is 500 away and glides down to the newest line, while one at 1300 is 700 away and is
    // left in peace among the older messages.
    if (scroller->ScrollSize() - position >= kNearTheBottom)
        return;
    // A glide still running from an earlier update would pull the same position towards an old
    // end, so it is stopped first.
    Tweens::KillOn(scroller);
    Tweens::To(scroller, &engine::RecyclingList::ScrollPosition, &engine::RecyclingList::SetScrollPosition,
               scroller->ScrollSize(), kGlideSeconds)
        .SetEase(engine::Ease::OutSine);
}

int FriendsChat_Controller::GetNumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(_data.size());
}

int FriendsChat_Controller::GetChatMessgeBoxHeight(const Ref<engine::Text>& tmp, const std::string& text) {
    if (!tmp)
        return kTextCellHeight;
    // Only the height beyond 54 makes the cell grow, and an odd surplus is rounded up to an even
    // one. A text 54 high keeps 122; one 87 high has 33 extra and gives 122 + 33 + 1 = 156, the
    // same as one 88 high.
    const int extra = static_cast<int>(MeasuredHeight(tmp, text, kMeasureWidth)) - 54;
    if (extra < 1)
        return kTextCellHeight;
    return kTextCellHeight + extra + (extra % 2);
}

// The list needs the height before the cell is filled, so it is worked out from the message alone.
// A text row is measured on tmp_ChatBox, and an empty or unreadable text takes the plain text
// height. The other known types have fixed heights, and an unknown type takes no room.
float FriendsChat_Controller::GetCellViewSize(engine::RecyclingList&, int dataIndex) {
    const MessagePtr& message = _data.at(dataIndex);
    const std::string& type = message->msgType;
    if (type == ChatMsg_Text::kType) {
        const auto text = message.As<ChatMsg_Text>();
        return static_cast<float>(text && !text->content.empty() ? GetChatMessgeBoxHeight(tmp_ChatBox, text->content)
                                                                 : kTextCellHeight);
    }
    if (type == ChatMsg_Helps::kType)
        return 180;
    if (type == ChatMsg_Emoji::kType)
        return 162;
    if (type == ChatMsg_Notice::kType)
        return 154;
    return 0;
}

Ref<engine::ListCell> FriendsChat_Controller::GetCellView(engine::RecyclingList& list, int dataIndex, int) {
    const MessagePtr& message = _data.at(dataIndex);
    const std::string& type = message->msgType;
    const bool mine = message->IsMyself();
    struct Pair {
        const char* theirName;
        const char* ownName;
        Ref<engine::ListCell> theirs, own;
    };
    // A type that is none of the three named here falls through to the text pair. The order of the
    // names and cells must match the members of Pair, theirs before the player's own.
    const Pair pair =
        type == ChatMsg_Helps::kType    ? Pair{"helps", "helps_myself", cellView_Helps, cellView_Helps_Myself}
        : type == ChatMsg_Emoji::kType  ? Pair{"emoji", "emoji_myself", cellView_Emoji, cellView_Emoji_Myself}
        : type == ChatMsg_Notice::kType ? Pair{"notice", "notice_myself", cellView_Notice, cellView_Notice_Myself}
                                        : Pair{"text", "text_myself", cellView_Text, cellView_Text_Myself};
    const Ref<engine::ListCell> cell = list.GetCellView(mine ? pair.own : pair.theirs);
    cell->Object()->SetName(mine ? pair.ownName : pair.theirName);
    // Runs for a fresh cell and a reused one alike; this is where the cell gets its present
    // message.
    if (const auto view = cell.As<FriendsChat_CellView>())
        view->SetData(message);
    return cell;
}

// --- Every cell ---

void FriendsChat_CellView::Describe(Fields& fields) {
    fields.Add("avatar", avatar);
    fields.Add("btn_Avatar", btn_Avatar);
    fields.Add("t_PlayerName", t_PlayerName);
    fields.Add("t_MessageTime", t_MessageTime);
}

// Another player's name and picture key are theirs to write: the name shows as it stands, and the picture is one of
// the game's or the default.
void FriendsChat_CellView::SetData(const MessagePtr& data) {
    _chatMsgBase = data;
    if (btn_Avatar) {
        // SetData runs again whenever the cell is reused. Without the clearing, handlers would
        // pile up and one tap would be answered several times.
        btn_Avatar->Clicked.Clear();
        btn_Avatar->Clicked.Subscribe(this, [this] { OnBtnAvatarClicked(); });
    }
    if (t_PlayerName) {
        t_PlayerName->SetLiteral(true);
        t_PlayerName->SetText(data->speakerName);
    }
    if (!avatar)
        return;
    const std::string picture = KnownProfilePicture(data->speakerAvatar);
    // The cell already has this picture, which is common when one friend writes several lines, so
    // nothing is loaded again.
    if (picture == m_avatarShown)
        return;
    avatarHandle.Release();
    avatarHandle = AssetFetchSystem::Instance().LoadAssetAsync<engine::Picture>(
        picture, Guard(this, [this, picture, message = data](Shared<engine::Picture> loaded) {
            // The cell may have been given another message while the picture was loading; a late
            // picture is then dropped, or it would show the wrong face. m_avatarShown changes only
            // once the picture is in place, so a load that failed is tried again at the next
            // SetData.
            if (!loaded || !avatar || _chatMsgBase != message)
                return;
            avatar->picture = loaded;
            m_avatarShown = picture;
        }));
}

// --- A line of text ---

void UI_FriendsChat_Text::Describe(Fields& fields) {
    FriendsChat_CellView::Describe(fields);
    fields.Add("rectTrans_Text", rectTrans_Text);
    fields.Add("t_Content", t_Content);
    fields.Add("translateBtn", translateBtn);
    fields.Add("normalBg", normalBg);
    fields.Add("normalHeight", normalHeight);
    fields.Add("normalContentHeight", normalContentHeight);
    fields.Add("UrlTranslate", UrlTranslate);
}

void UI_FriendsChat_Text::OnCreated() {
    if (translateBtn)
        translateBtn->Clicked.Subscribe(this, &UI_FriendsChat_Text::Translate);
}

void UI_FriendsChat_Text::SetData(const MessagePtr& data) {
    FriendsChat_CellView::SetData(data);
    // The controller also hands messages of unknown type to this cell. They get a name and an
    // avatar from the base, and then stop here.
    if (data->msgType != ChatMsg_Text::kType) {
        engine::Log::Error("message type is not Text");
        return;
    }
    const auto text = data.As<ChatMsg_Text>();
    if (!text) {
        engine::Log::Error("data is not type of LeagueChatMessage_Text");
        return;
    }
    // Translate, Update and RequestTranslation all work from this pointer, so from here on they
    // refer to the new message.
    chatData = text;
    // The player's own lines are in their own language already, without a place to ask there is no translation, and
    // a line whose translation failed keeps its button hidden, however often the room is drawn.
    Show(translateBtn, !text->IsMyself() && CanTranslate() && !text->translationFailed);
    Write(t_MessageTime, UIGlobal::GetDateTimeOffsetStringAgo(text->sendDate));
    t_Content->SetLiteral(true);
    displayTranslation = text->translatedContent && !text->translatedContent->empty();
    // The height comes from the original text even when the translation is shown, because
    // GetCellViewSize sizes the row from the original too. The measuring leaves that original in
    // the label, so the text to show is set after it.
    const float height = MeasuredHeight(t_Content, text->content, t_Content->GetRectTransform()->Width());
    t_Content->SetText(displayTranslation ? *text->translatedContent : text->content);
    // This follows the controller's sum without its rounding to even, since 122 - 54 = 68. A
    // height of 90 gives 158 in both places; 87 gives 155 here and 156 for the row. A height of 54
    // or less gives 122.
    if (rectTrans_Text)
        rectTrans_Text->SetSize({rectTrans_Text->Width(), height - 54 < 1 ? 122.0f : height + 68});
    t_Content->GetRectTransform()->SetSize({t_Content->GetRectTransform()->Width(), height});
}

void UI_FriendsChat_Text::Update() {
    if (!chatData || !engine::Time::SecondPassed(timer))
        return;
    // The text tells how long ago the line was sent, so it goes stale while the cell stays on
    // screen and is written anew.
    Write(t_MessageTime, UIGlobal::GetDateTimeOffsetStringAgo(chatData->sendDate));
}

void UI_FriendsChat_Text::Translate() {
    if (!chatData)
        return;
    // The button switches between original and translation. Once a translation is stored on the
    // message, switching costs no request; only a message without one asks the server.
    if (displayTranslation) {
        t_Content->SetText(chatData->content);
        displayTranslation = false;
    } else if (chatData->translatedContent && !chatData->translatedContent->empty()) {
        t_Content->SetText(*chatData->translatedContent);
        displayTranslation = true;
    } else {
        // Hidden while the request runs, so a second tap cannot send the same text again.
        Show(translateBtn, false);
        StartRoutine(RequestTranslation(chatData));
    }
}

bool UI_FriendsChat_Text::CanTranslate() {
    return !Qelm::PlatformSettings::Current().translationEndpoint.empty();
}

// The translation belongs to the message it was asked for; the cell shows it only while it still shows that message.
// A failed request leaves the button hidden and the message untranslated, and the message remembers it.
Routine UI_FriendsChat_Text::RequestTranslation(Shared<ChatMsg_Text> message) {
    const Qelm::PlatformSettings& settings = Qelm::PlatformSettings::Current();
    if (!CanTranslate())
        co_return;
    const std::string url = settings.translationEndpoint + "?token=" + settings.translationToken;
    const std::string body =
        engine::Json::Object({{"text", message->content}, {"target", LanguageManager::CurrentLangaugeCode()}}).Dump();
    // Stays empty when the call brings no reply, as no failure handler is passed. No reply, text
    // that is not JSON, and an object without "translated" thus all end in the same branch below.
    std::optional<std::string> reply;
    co_await Qelm::PlatformSdk::CallHttpRoutine(url, body, [&reply](const std::string& text) { reply = text; }, {});
    const auto answer = reply ? engine::Json::TryParse(*reply) : std::nullopt;
    if (!answer || !answer->IsObject() || !answer->Has("translated")) {
        message->translationFailed = true;
        co_return;
    }
    // Kept on the message and not in the cell, so SetData shows it again after the row has
    // scrolled away and come back.
    message->translatedContent = answer->GetString("translated");
    Show(translateBtn, true);
    if (chatData == message) {
        t_Content->SetText(*message->translatedContent);
        displayTranslation = true;
    }
}

// --- A request for energy ---

void UI_FriendsChat_Helps::Describe(Fields& fields) {
    FriendsChat_CellView::Describe(fields);
    fields.Add("btn_claim", btn_claim);
    fields.Add("t_btn_claim", t_btn_claim);
    fields.Add("btn_claim_grey", btn_claim_grey);
    fields.Add("t_btn_claim_grey", t_btn_claim_grey);
    fields.Add("btn_help", btn_help);
    fields.Add("t_btn_help", t_btn_help);
    fields.Add("btn_help_grey", btn_help_grey);
    fields.Add("t_btn_help_grey", t_btn_help_grey);
    fields.Add("slider", slider);
    fields.Add("t_Desc", t_Desc);
    fields.Add("t_Progress", t_Progress);
    fields.Add("tweenTran", tweenTran);
}

void UI_FriendsChat_Helps::OnCreated() {
    // Subscribed once for the life of the cell; Help and Claim look up chatData at the tap, so
    // reuse needs no new subscription.
    if (btn_help)
        btn_help->Clicked.Subscribe(this, &UI_FriendsChat_Helps::Help);
    if (btn_claim)
        btn_claim->Clicked.Subscribe(this, &UI_FriendsChat_Helps::Claim);
}

void UI_FriendsChat_Helps::SetData(const MessagePtr& data) {
    FriendsChat_CellView::SetData(data);
    if (data->msgType != ChatMsg_Helps::kType)
        return;
    chatData = data.As<ChatMsg_Helps>();
    if (!chatData)
        return;
    hud::WriteTerm(t_MessageTime, "Dialogs/Friend_Chat_LoveRequest");
    const int helped = Count(chatData->current_helps);
    // At least 1, to keep the division below from dividing by zero. Two helpers of five fill the
    // slider to 0.4 and read "2/5"; a need of 0 with no helpers reads "0/1".
    const int needed = std::max(chatData->need_helps, 1);
    if (slider)
        slider->SetValueWithoutNotice(static_cast<float>(helped) / needed);
    Write(t_Progress, std::to_string(helped) + "/" + std::to_string(needed));

    // Exactly one of the four buttons shows: claim or its grey form on the player's own request,
    // help or its grey form on someone else's. Setting all four also clears the choice made for
    // the cell's previous message.
    const bool mine = chatData->IsMyself();
    const bool canClaim = mine && chatData->CanClaim();
    const bool canHelp = !mine && chatData->CanHelp();
    Show(btn_claim, canClaim);
    Show(btn_claim_grey, mine && !canClaim);
    Show(btn_help, canHelp);
    Show(btn_help_grey, !mine && !canHelp);
    hud::WriteTerm(t_btn_claim, "Script/RV_ClaimButton");
    // The grey button has two meanings. With 5 needed and 5 claimed it says the energy was
    // received; with 3 claimed it keeps the claim label, as there is nothing to claim for now but
    // more may come.
    hud::WriteTerm(t_btn_claim_grey, Count(chatData->claimed_helps) == chatData->need_helps ? "TaskResult/Received"
                                                                                            : "Script/RV_ClaimButton");
    hud::WriteTerm(t_btn_help, "Dialogs/Friend_Chat_Help");
    hud::WriteTerm(t_btn_help_grey, "Dialogs/Friend_Chat_Help");
}

void UI_FriendsChat_Helps::Help() {
    // Checked again at the tap, because the message may have changed since the buttons were drawn.
    if (!chatData || chatData->IsMyself() || !chatData->CanHelp())
        return;
    const auto friends = QzServices::GetFriendService();
    // Without a friend service or a user model the help is still sent, only with no name and no
    // picture.
    const auto me = friends ? friends->GetMyUserModel() : nullptr;
    FriendsSystem::Instance().HelpOthersAsync(
        FriendsSystem::AddHelpsParams(1, chatData->messageID, FirebaseSystem::Instance().FirebaseID(),
                                      me ? NullableText(me->CampName()) : std::nullopt,
                                      me ? NullableText(me->ProfilePicUrl) : std::nullopt),
        // The request leaves the helper's list as soon as the room shows the help, so this says that it went.
        [](const std::string&) {
            Toast::Instance().ShowTip(ScriptLocalization::Get("Dialogs/Friend_Chat_HelpSent"), InfoTextColorID::Green);
        },
        {});
}

void UI_FriendsChat_Helps::Claim() {
    if (!chatData || !chatData->IsMyself() || !chatData->CanClaim())
        return;
    // The cell's own place stands in when tweenTran is not set.
    const Vector3 from = tweenTran ? tweenTran->Position() : Object()->Position();
    FriendsSystem::Instance().TryChaimMatch3Energy(_chatMsgBase, from);
}

// --- An emoji ---

void UI_FriendsChat_Emoji::Describe(Fields& fields) {
    FriendsChat_CellView::Describe(fields);
    fields.Add("emojis", emojis);
}

// Takes the number after the prefix: "emoji7" gives 7. Another prefix, or a rest that is no
// number, gives 0, which SetData treats as no emoji.
int UI_FriendsChat_Emoji::EmojiNumber(const std::string& emoji) {
    constexpr std::string_view kPrefix = "emoji";
    if (!emoji.starts_with(kPrefix))
        return 0;
    return engine::TryParseInt(std::string_view(emoji).substr(kPrefix.size())).value_or(0);
}

void UI_FriendsChat_Emoji::SetData(const MessagePtr& data) {
    FriendsChat_CellView::SetData(data);
    if (data->msgType != ChatMsg_Emoji::kType) {
        engine::Log::Error("message type is not emoji");
        return;
    }
    chatData = data.As<ChatMsg_Emoji>();
    const int number = chatData ? EmojiNumber(chatData->emoji) : 0;
    // Emoji numbers start at 1 and the list at 0, so "emoji3" shows entry 2 and hides the others.
    // Number 0 looks for entry -1, and a number past the end matches nothing either, so the cell
    // stays without an emoji and does not keep the last one.
    for (int i = 0; i < static_cast<int>(emojis.size()); ++i)
        Show(emojis.at(i), i == number - 1);
}

// --- A level notice ---

void UI_FriendsChat_Notice::Describe(Fields& fields) {
    FriendsChat_CellView::Describe(fields);
    fields.Add("t_Level", t_Level);
    fields.Add("t_Desc", t_Desc);
    fields.Add("btn", btn);
    fields.Add("t_btn", t_btn);
}

void UI_FriendsChat_Notice::OnCreated() {
    if (btn)
        btn->Clicked.Subscribe(this, &UI_FriendsChat_Notice::Go);
}

void UI_FriendsChat_Notice::SetData(const MessagePtr& data) {
    FriendsChat_CellView::SetData(data);
    if (data->msgType != ChatMsg_Notice::kType)
        return;
    chatData = data.As<ChatMsg_Notice>();
    if (!chatData)
        return;
    Write(t_Level, std::to_string(chatData->level));
    if (t_Desc) {
        t_Desc->SetLiteral(true);
        // The lambda holds copies of the name and level, so it depends on neither the cell nor the
        // message. The level replaces "{0}" in the localized phrase before the name is put in
        // front; a player whose name contains "{0}" therefore keeps it unchanged.
        hud::WriteLocalized(t_Desc, [speaker = chatData->speakerName, level = std::to_string(chatData->level)] {
            return speaker + engine::Replace(ScriptLocalization::Get("Dialogs/Friend_Chat_Puzzle"), "{0}", level);
        });
    }
    hud::WriteTerm(t_btn, "Script/Button_Go");
}

void UI_FriendsChat_Notice::Go() {
    // Until the match-3 configuration has loaded successfully, a tap does nothing.
    const auto config = match3::GameConfig::Instance();
    if (!config || !config->IsLoadConfigSuccess)
        return;
    // A player who may enter match-3 gets its entry panel; otherwise the energy panel opens in its
    // place.
    UISystem::Instance().OpenUIPanel(Match3EnergyManager::Instance().IsCanEnterMatch3() ? "Match3Enter"
                                                                                        : "UIPanel_Match3_Energy",
                                     UIShowLayer::Popup);
}
