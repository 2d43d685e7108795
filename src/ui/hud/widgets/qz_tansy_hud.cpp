/*
 * Shows the guide's two speech bubbles and plays her sounds. A request to show a bubble first
 * passes CanSpeak, then makes the bubble visible, fills it and starts a five-second routine on it
 * that hides it again. The same hiding methods serve the timer, the taps and the start-up, so they
 * must stay harmless when the bubble is already hidden. Sounds are independent of the bubbles and
 * are picked from lists indexed by expression.
 */
#include "ui/hud/widgets/qz_tansy_hud.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "ui/hud/hud_parts.h"

REGISTER_COMPONENT(QzGoalSpeechBubble);
REGISTER_COMPONENT(QzGenericSpeechBubble);
REGISTER_COMPONENT(QzTansyHud);

namespace {

constexpr float kBubbleSeconds = 5;

} // namespace

void QzGoalSpeechBubble::Describe(Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("countLabel", countLabel);
}

void QzGoalSpeechBubble::SetInfo(const std::string& /*objAssetName*/, int count) {
    // The picture comes from the current level's completion prefab, so a level must be loaded, and
    // the name passed in has no effect on it.
    DrawnObject::CreateIcon_ForUI(Game::CurrentLevelData()->LevelCompletion_PrefabName, icon, false, true);
    countLabel->SetText(std::to_string(count));
}

void QzGenericSpeechBubble::Describe(Fields& fields) {
    fields.Add("textLabel", textLabel);
    fields.Add("infoLabel", infoLabel);
}

void QzGenericSpeechBubble::SetInfo(const std::string& /*iconName*/, const std::string& text, const std::string& info) {
    textLabel->SetText(text);
    // An empty second line hides its label instead of leaving a blank one.
    hud::Show(infoLabel, !info.empty());
    infoLabel->SetText(info);
}

void QzTansyHud::Describe(Fields& fields) {
    // The enum's value is the index into clips, so Happy is slot 1 and Impressed slot 5, the last
    // of six. Another expression needs a larger array, or at() throws. Normal has no list bound
    // here and so stays silent.
    const auto clipsOf = [this](Expression expression) -> auto& { return clips.at(static_cast<size_t>(expression)); };
    fields.Add("goalBubble", goalBubble);
    fields.Add("genericBubble", genericBubble);
    fields.Add("happyClips", clipsOf(Expression::Happy));
    fields.Add("attentionCLips", clipsOf(Expression::Excited));
    fields.Add("worriedClips", clipsOf(Expression::Worried));
    fields.Add("surprisedClips", clipsOf(Expression::Surprised));
    fields.Add("impressedClips", clipsOf(Expression::Impressed));
    fields.Handler("OnTapGoalBubble", this, &QzTansyHud::OnTapGoalBubble);
    fields.Handler("OnTapTansyWorldMap", this, &QzTansyHud::OnTapTansyWorldMap);
}

void QzTansyHud::OnCreated() {
    // Both bubbles start hidden, by way of the methods that dismiss them later.
    OnTapGoalBubble();
    HideGenericBubble();
}

bool QzTansyHud::CanSpeak() const {
    return Object()->IsActiveInHierarchy() && !Game::InAnEventArea();
}

void QzTansyHud::ShowGoalBubble(const std::string& goalAssetName, int count) {
    // A name without a definition is ignored, and a bubble already showing is left as it was.
    if (!CanSpeak() || !MatchObjectDefinition::GetDefinition(goalAssetName))
        return;
    hud::Show(goalBubble, true);
    goalBubble->SetInfo(goalAssetName, count);
    goalBubble->StartRoutine(DoAfter(kBubbleSeconds, Bind(this, &QzTansyHud::OnTapGoalBubble)));
}

void QzTansyHud::ShowGenericBubble(const std::string& spriteName, const std::string& text, const std::string& info) {
    if (!CanSpeak())
        return;
    hud::Show(genericBubble, true);
    genericBubble->SetInfo(spriteName, text, info);
    genericBubble->StartRoutine(DoAfter(kBubbleSeconds, Bind(this, &QzTansyHud::HideGenericBubble)));
}

void QzTansyHud::HideGenericBubble() {
    hud::Show(genericBubble, false);
}

void QzTansyHud::OnTapGoalBubble() {
    hud::Show(goalBubble, false);
}

void QzTansyHud::PlayRandomSound(Expression expression) {
    // An expression with no clips is skipped, since there would be no element to pick.
    if (const auto& names = clips.at(static_cast<size_t>(expression)); !names.empty())
        AudioManager::Instance()->Play(AudioClip::Find(Globals::RandomElement(names)));
}

// The parameters are taken by value because the routine outlives the call: its frame keeps its own
// copy of the work across the wait.
Routine QzTansyHud::DoAfter(float time, UIAction work) {
    co_await WaitSeconds(time);
    RunIfSet(work);
}
