#pragma once

#include "engine/canvas/text.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

// Keeps a background the size of a label's text: a sprite in the world, its own rectangle in the interface, or both.
class AutoSizeFloatingTextBg : public Component {
public:
    void Describe(Fields& fields) override;

    void RefreshSize_TMP() const;
    void RefreshSize_TMP_ui() const;

    Ref<engine::Text> tmp;
    Ref<SceneObject> imgTran;
    Ref<engine::Text> tmp_ui;

private:
    // What a label held when it was last measured.
    struct Measured {
        std::optional<std::string> text;
        float width = 0;

        // True when the label has a new text of another width.
        bool CatchUp(const engine::Text& label);
    };

    void OnEnabled() override { m_world.text = m_ui.text = std::nullopt; }
    void LateUpdate() override;

    Measured m_world;
    Measured m_ui;
};

// Types out, word by word, each text that its label is given.
class TypewriterText : public Component {
public:
    void Describe(Fields& fields) override;

    void StartTyping(std::string newText);
    bool IsTyping() const { return m_typing.IsRunning(); }
    // Runs of Latin letters, digits and apostrophes, and each other character alone.
    static std::vector<std::string> Tokenize(std::string_view text);

    float wordInterval = 0.035f;

private:
    void OnCreated() override;
    void Update() override;
    Routine Type(std::string fullText);
    float PauseAfter(std::string_view token) const;

    Ref<engine::Text> textUI;
    std::string lastText;
    RoutineHandle m_typing;
};

// Reveals its label's text letter by letter, fading each one in.
class CommonStoryText : public Component {
public:
    // Ignored while a reveal is under way.
    void PlayAni(std::string contents);
    // Shows the text plainly, without `endAction`.
    void StopAni();
    // These two finish the reveal now. The second says whether there was one to finish.
    void ShowText();
    bool EndImmediately();
    void OnTextAniComplete() const { RunIfSet(endAction); }

    UIAction endAction;

private:
    enum class State { Idle, WaitingForGlyphs, Revealing };

    void OnCreated() override;
    void Update() override;
    void FadeIn();
    void ModifyMesh(std::span<engine::ShapeVertex> vertices);

    Ref<engine::Text> m_label;
    State state = State::Idle;
    bool aniComplete = false;

    // Each glyph's opacity, how many glyphs have begun to appear, and how many are whole.
    std::vector<float> arrVertex;
    size_t textIndex = 0;
    size_t alphaIndex = 0;
    // When the last glyph was released, and when the last step of fading was.
    float m_charTime = 0;
    float m_TimeCount = 0;
};

// Fades a label down and up at an even pace.
class BlinkingTextSmooth : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<engine::Text> targetText;
    float speed = 2; // fades a second
    float minAlpha = 0.3f;
    float maxAlpha = 1;

private:
    void Update() override;
};
