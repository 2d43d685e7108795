#pragma once

#include "engine/assets/assets.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/ui.h"
#include "engine/prelude.h"
#include "social/chat/chat_module.h"

namespace Qelm::Chat {
class ChatMsg_Notice;
}

// The friends' chat as a list that keeps only the cells in sight: newest at the bottom, a cell of its kind for each
// message, the player's own on the other side.
class FriendsChat_Controller : public Component, public engine::IListSource {
public:
    using Messages = std::vector<Qelm::Chat::MessagePtr>;

    void Describe(Fields& fields) override;
    void OnStarted() override;

    // Takes the list and shows the newest message.
    void InitData(Messages list);
    // Takes the list where the player is reading; near the bottom, it glides to the newest. Into an empty list, it
    // shows the newest as `InitData` does.
    void UpdateData(Messages list);
    const Messages& Data() const { return _data; }

    int GetNumberOfCells(engine::RecyclingList& scroller) override;
    float GetCellViewSize(engine::RecyclingList& scroller, int dataIndex) override;
    Ref<engine::ListCell> GetCellView(engine::RecyclingList& scroller, int dataIndex, int cellIndex) override;

    // The height of a text cell: 122, or more for a longer text, always by an even number.
    static int GetChatMessgeBoxHeight(const Ref<engine::Text>& tmp, const std::string& text);

    Ref<engine::RecyclingList> scroller;

private:
    Ref<engine::Text> tmp_ChatBox;
    Ref<engine::ListCell> cellView_Text, cellView_Text_Myself, cellView_Helps, cellView_Helps_Myself;
    Ref<engine::ListCell> cellView_Emoji, cellView_Emoji_Myself, cellView_Notice, cellView_Notice_Myself;
    Messages _data;
    // What the layout was drawn for, as the template states it. The sizes above come from fixed figures of their own.
    Ref<engine::RectTransform> containerRect;
    float normalHeight = 0;
    float normalContentHeight = 0;
};

// What every chat cell shows: who spoke, their picture and when.
class FriendsChat_CellView : public engine::ListCell {
public:
    void Describe(Fields& fields) override;

    virtual void SetData(const Qelm::Chat::MessagePtr& data);
    virtual void OnBtnAvatarClicked() {}
    const Qelm::Chat::MessagePtr& Message() const { return _chatMsgBase; }

protected:
    void OnDestroyed() override { avatarHandle.Release(); }

    Ref<engine::Image> avatar;
    Ref<engine::Button> btn_Avatar;
    Ref<engine::Text> t_PlayerName;
    Ref<engine::Text> t_MessageTime;
    Qelm::Chat::MessagePtr _chatMsgBase;
    engine::AssetHandle avatarHandle;
    std::string m_avatarShown;
};

class UI_FriendsChat_Text : public FriendsChat_CellView {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void SetData(const Qelm::Chat::MessagePtr& data) override;

    // Between the line as written and its translation; the first time, asks for one.
    void Translate();
    bool IsShowingTranslation() const { return displayTranslation; }
    // Lines are translated where the platform names a translation service; the button is offered only then.
    static bool CanTranslate();

private:
    void Update() override;
    Routine RequestTranslation(Shared<Qelm::Chat::ChatMsg_Text> message);

    Ref<engine::RectTransform> rectTrans_Text;
    Ref<engine::Text> t_Content;
    Ref<engine::Button> translateBtn;
    // The bubble as the layout was drawn, and the translation service it was drawn with, as the template states them;
    // the bubble is sized by fixed figures and the endpoint is the platform's setting.
    Ref<engine::Image> normalBg;
    float normalHeight = 0;
    float normalContentHeight = 0;
    std::string UrlTranslate;
    Shared<Qelm::Chat::ChatMsg_Text> chatData;
    bool displayTranslation = false;
    float timer = 1;
};

class UI_FriendsChat_Helps : public FriendsChat_CellView {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void SetData(const Qelm::Chat::MessagePtr& data) override;

private:
    void Help();
    void Claim();

    Ref<engine::Button> btn_claim, btn_claim_grey, btn_help, btn_help_grey;
    Ref<engine::Text> t_btn_claim, t_btn_claim_grey, t_btn_help, t_btn_help_grey;
    Ref<engine::Slider> slider;
    Ref<engine::Text> t_Desc, t_Progress;
    Ref<SceneObject> tweenTran;
    Shared<Qelm::Chat::ChatMsg_Helps> chatData;
};

class UI_FriendsChat_Emoji : public FriendsChat_CellView {
public:
    void Describe(Fields& fields) override;
    void SetData(const Qelm::Chat::MessagePtr& data) override;

    // The picture of "emoji<N>", counted from 1; none for any other text.
    static int EmojiNumber(const std::string& emoji);

private:
    std::vector<Ref<SceneObject>> emojis;
    Shared<Qelm::Chat::ChatMsg_Emoji> chatData;
};

class UI_FriendsChat_Notice : public FriendsChat_CellView {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void SetData(const Qelm::Chat::MessagePtr& data) override;

private:
    void Go();

    Ref<engine::Text> t_Level, t_Desc, t_btn;
    Ref<engine::Button> btn;
    Shared<Qelm::Chat::ChatMsg_Notice> chatData;
};
