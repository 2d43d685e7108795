#pragma once

#include "engine/values/ordered_map.h"
#include "platform/common/singleton.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_data_base.h"

#include <functional>

namespace engine {
class Image;
class Text;
} // namespace engine
class UIImageSwitcher;

// One line of a conversation: who speaks, the term of the words, and the face of the left speaker.
struct DialogueConfig {
    bool left = true;
    std::string content;
    std::string emotion; // empty is "normal"
};

// The conversations between the two guides, read from the table "config_dialogue" at start-up.
class DialogueSystem : public SingletonClass<DialogueSystem> {
public:
    void InitSystem();
    // Takes the table's text; a table that is missing or unreadable leaves no conversation.
    void InitFromJson(std::string_view text);

    bool TryGetDialogues(const std::string& key, std::vector<DialogueConfig>& dialogues) const;
    bool HasDialog(const std::string& key) const { return dialogueDic.Contains(key); }

private:
    engine::OrderedMap<std::string, std::vector<DialogueConfig>> dialogueDic;
};

// Asks for a conversation. `onComplete` runs once it has closed, however that came about.
class UIPanelData_Dialogue : public UIPanelDataBase {
public:
    UIPanelData_Dialogue(std::string key, UIShowLayer layer)
        : UIPanelData_Dialogue("UIPanel_Dialogue", std::move(key), {}, layer) {}
    UIPanelData_Dialogue(std::string prefabName, std::string key, UIShowLayer layer)
        : UIPanelData_Dialogue(std::move(prefabName), std::move(key), {}, layer) {}
    UIPanelData_Dialogue(std::string prefabName, std::string key, std::function<void()> completed, UIShowLayer layer)
        : UIPanelDataBase(std::move(prefabName), layer),
          dialogueKey(std::move(key)),
          onComplete(std::move(completed)) {}

    std::string dialogueKey;
    std::function<void()> onComplete;
};

// Plays a conversation line by line, the left guide against the right one.
class UIPanel_Dialogue : public UIPanelBase {
public:
    static constexpr const char* anim_UI_Show = "uipanel_dialogue_show";
    static constexpr const char* anim_UI_Hide = "uipanel_dialogue_hide";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    void RowsToShow(pictures_ahead::Rows& rows) override;
    float ShowTween() override;
    Routine HideTween() override;

    // Past the last line, closes.
    void ShowDialogue(int index);
    // Runs the completion once for each showing, and hides the panel.
    void CloseDialogue();
    void OnBtnContinueClick();
    void OnBtnSkipClick() { CloseDialogue(); }
    // The back key skips the rest, as the skip button does.
    void AnswerBackKey() override { CloseDialogue(); }

    int CurrentLeft() const { return currentLeft; }
    int DialogueIndex() const { return dialogueIndex; }
    // The clips played so far, oldest first.
    const std::vector<std::string>& ClipsPlayed() const { return m_clipsPlayed; }

private:
    void ShowLeft(const DialogueConfig& line);
    void ShowRight();
    // The guide on the right stands left of the HUD's Isles and Level buttons: while he speaks the plank moves over to
    // stand beside him, as narrow as it must be to fit, and the guide on the left has it back where it was laid out.
    void PlacePlankBeside(bool right);
    // The panel's and the guides' clips are short tweens of the object that plays them.
    void Play(const Ref<SceneObject>& player, std::string_view clip);

    Ref<SceneObject> anim_MainPanel, anim_left, anim_right;
    Ref<engine::Button> btn_skip, btn_next;
    Ref<engine::Text> lbl_skip, text_content, text_Name_Content_Left, text_Name_Content_Right;
    Ref<SceneObject> gO_Arrow_Left, gO_Arrow_Right, gO_Name_Left, gO_Name_Right;
    Ref<UIImageSwitcher> leftDialogFace;
    Ref<engine::Image> rightDialogFace;

    std::string dialogueKey;
    int dialogueIndex = 0;
    std::vector<DialogueConfig> dialogueConfigs;
    int currentLeft = 0; // -1 the left guide is up, 1 the right one, 0 neither yet
    bool m_completed = false;
    std::vector<std::string> m_clipsPlayed;
    std::vector<std::pair<Ref<SceneObject>, Vector3>> m_restPositions;
    // As laid out, before the guides first slide: the plank's x and width, and the right guide's x.
    struct PlankRest {
        float x, width, guideX;
    };
    std::optional<PlankRest> m_plankRest;
};

// Hides its object at a tap anywhere else, or at the back key; not in the frame in which it appeared.
class UIAutoCloseWithExternalClick : public Component {
public:
    void Hide() { Object()->SetActive(false); }

protected:
    void OnEnabled() override { _justCreated = true; }
    void Update() override;

private:
    bool _justCreated = true;
};
