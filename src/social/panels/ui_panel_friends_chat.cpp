// The chat tab of the friends panel: its list of messages, the line that the player types, the emojis and the request
// for match-3 energy.

#include "engine/log.h"
#include "match3/bridge/match3_energy_manager.h"
#include "platform/time/timer_system.h"
#include "social/friends/friends_system.h"
#include "social/panels/friends_chat_view.h"
#include "social/panels/ui_panel_friends.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/hud_parts.h"

#include <algorithm>

using namespace Qelm::Chat;

using hud::Show;

namespace {

bool IsFull(const std::optional<ChatMsg_Helps::Helpers>& helpers, int needed) {
    return helpers && static_cast<int>(helpers->Count()) >= needed;
}

// A request that is done with leaves the list: mine once every help is claimed, another's once I helped or it is full.
bool IsShown(const MessagePtr& message) {
    const auto helps = message->msgType == ChatMsg_Helps::kType ? message.As<ChatMsg_Helps>() : nullptr;
    if (!helps)
        return true;
    if (helps->IsMyself())
        return !IsFull(helps->claimed_helps, helps->need_helps);
    return !helps->HadHelp() && !IsFull(helps->current_helps, helps->need_helps);
}

// Of the room's lines, those that take a place in the list: joins, leaves and shares are kept but not drawn.
bool TakesAPlace(const MessagePtr& message) {
    const std::string& type = message->msgType;
    return type == ChatMsg_Text::kType || type == ChatMsg_Helps::kType || type == ChatMsg_Emoji::kType ||
           type == ChatMsg_Notice::kType;
}

} // namespace

void UIPanel_Friends::AddNewChatMessage(const MessagePtr& chatData) {
    if (chatData)
        RefreshChatMessages(true);
}

void UIPanel_Friends::RefreshChatMessages(bool update) {
    if (!chatController)
        return;
    FriendsChat_Controller::Messages shown;
    for (const MessagePtr& message : FriendsSystem::Instance().chatModule_Friends().ChatMsg().ChatMessage_InOrder) {
        if (message && IsShown(message))
            shown.push_back(message);
    }
    Show(chat_t_NoneMessage, std::ranges::none_of(shown, TakesAPlace));
    if (update)
        chatController->UpdateData(std::move(shown));
    else
        chatController->InitData(std::move(shown));
}

void UIPanel_Friends::RefreshChatMessageEnergyRequest() {
    FriendsSystem& friends = FriendsSystem::Instance();
    const bool canAsk = friends.CanRequestMatch3Energy();
    Show(energyGiftBtn, canAsk);
    Show(energyGiftBtn_Grey, !canAsk);
    if (canAsk) {
        hud::WriteTerm(tmp_energyGiftCount, "Dialogs/Friend_Chat_Request");
        return;
    }
    const Match3EnergyManager& energy = Match3EnergyManager::Instance();
    if (energy.EnergyCount() < Match3EnergyManager::MaxEnergyCount())
        countdown::Write(tmp_energyGiftCount_Grey, friends.GetNextRequestDate());
    else
        hud::WriteTerm(tmp_energyGiftCount_Grey, "Dialogs/Friend_Chat_Request");
}

void UIPanel_Friends::OnBtnRequestGiftClick() {
    FriendsSystem& friends = FriendsSystem::Instance();
    if (!friends.CanRequestMatch3Energy())
        return;
    friends.SendChatMessage(FriendsChatMsgType::helps, "");
    RefreshChatMessageEnergyRequest();
}

// Sent as the player typed it: the friends' rules decide what goes.
void UIPanel_Friends::SendChatText(const std::string& text) {
    engine::Log::Info("用户输入为: {}", text);
    FriendsSystem::Instance().SendChatMessage(FriendsChatMsgType::text, text);
    chatInputField->SetText("");
    Show(chatInputField, false);
}
