#pragma once

#include "engine/canvas/text.h"
#include "engine/prelude.h"
#include "ui/framework/ui_action.h"

class Component_Overlay_DrawnObjectIcon;

// Shows how many of the level's winning object are wanted.
class QzGoalSpeechBubble : public Component {
public:
    void Describe(Fields& fields) override;
    void SetInfo(const std::string& objAssetName, int count);

private:
    Ref<Component_Overlay_DrawnObjectIcon> icon;
    Ref<engine::Text> countLabel;
};

// A line of speech, and perhaps a smaller one below it.
class QzGenericSpeechBubble : public Component {
public:
    void Describe(Fields& fields) override;
    void SetInfo(const std::string& iconName, const std::string& text, const std::string& info);

private:
    Ref<engine::Text> textLabel;
    Ref<engine::Text> infoLabel;
};

// Tansy, the guide, as she stands on the HUD. Her bubbles go by themselves, and she is silent in events.
class QzTansyHud : public Component {
public:
    enum class Expression { Normal, Happy, Excited, Worried, Surprised, Impressed };

    void Describe(Fields& fields) override;

    void ShowGoalBubble(const std::string& goalAssetName, int count);
    void ShowGenericBubble(const std::string& spriteName, const std::string& text, const std::string& info);
    void HideGenericBubble();
    void OnTapGoalBubble();
    void OnTapTansyWorldMap() { HideGenericBubble(); }

    // She has one face.
    void SetExpression(Expression /*expression*/, float /*chance*/ = 1) {}
    void PlayRandomSound(Expression expression);
    static Routine DoAfter(float time, UIAction work);

private:
    void OnCreated() override;
    void OnDisabled() override { HideGenericBubble(); }
    bool CanSpeak() const;

    Ref<QzGoalSpeechBubble> goalBubble;
    Ref<QzGenericSpeechBubble> genericBubble;
    // The names of her sounds, by expression.
    std::array<std::vector<std::string>, 6> clips;
};
