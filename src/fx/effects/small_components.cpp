/*
 * Holds small behaviours that object templates carry, most of them set up once or driven by an
 * event. The blinker alone works over time: it enables its sprite or image to show closed eyes,
 * disables it to open them, and alternates between a random wait and a fixed moment of blinking.
 */
#include "fx/effects/small_components.h"

#include "core/containers/chance_bag.h"
#include "engine/canvas/ui.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(Component_Blinker);
REGISTER_COMPONENT(Component_Blinker_UI);
REGISTER_COMPONENT(Component_RandomizedSprite);
REGISTER_COMPONENT(Component_Detachable);
REGISTER_COMPONENT(Component_FollowUITarget);
REGISTER_COMPONENT(Component_RewardObject);
REGISTER_COMPONENT(Component_ConfirmButton);
REGISTER_COMPONENT(Component_SpellButtonData);
REGISTER_COMPONENT(Component_WakeDragon);
REGISTER_COMPONENT(Component_RotationToAround);

namespace {

// The waits between blinks; a short one makes a double blink.
constexpr RangeF k_blinkTimeShort{0.1f, 0.2f};
constexpr RangeF k_blinkTimeMedium{3, 5};
constexpr RangeF k_blinkTimeLong{10, 12};

} // namespace

void Component_Blinker::OnStarted() {
    Ref<Component> eyelids = GetComponent<engine::Sprite>();
    if (!eyelids)
        eyelids = GetComponent<engine::Image>();
    BlinkWith(eyelids);
    // BlinkWith has already destroyed the component by now; here the object goes inactive as well.
    // The UI variant leaves its object active in the same case.
    if (!eyelids)
        Object()->SetActive(false);
}

void Component_Blinker_UI::OnStarted() {
    BlinkWith(GetComponent<engine::Image>());
}

void Component_Blinker::BlinkWith(const Ref<Component>& eyelids) {
    m_eyelids = eyelids;
    m_blinkDelay.Set(k_blinkTimeLong);
    if (!eyelids)
        Destroy(this);
}

void Component_Blinker::Update() {
    if (!m_eyelids)
        return;
    // The eyes start closed and open on the third update, when Unblink also replaces the long wait
    // set at the start.
    if (m_updatesToFirstUnblink > 0)
        return TryFirstUnblink();
    if (!m_blinkDelay.IsUpdateDone(Time::Delta()))
        return;
    // The first update after the wait shows the eyelids and sets the flag; later ones find the
    // flag set and run down the 0.2 seconds until Unblink.
    if (!std::exchange(m_blinking, true))
        m_eyelids->SetEnabled(true);
    else if (m_blinkDuration.IsUpdateDone(Time::Delta()))
        Unblink();
}

void Component_Blinker::TryFirstUnblink() {
    // The count is tested here too because outside callers may hurry it along; once it is 0,
    // further calls do nothing.
    if (m_updatesToFirstUnblink > 0 && --m_updatesToFirstUnblink == 0)
        Unblink();
}

void Component_Blinker::Unblink() {
    static const ChanceBag<RangeF> k_blinkChances{
        {k_blinkTimeShort, 0.3f}, {k_blinkTimeMedium, 0.5f}, {k_blinkTimeLong, 0.7f}};
    m_eyelids->SetEnabled(false);
    m_blinkDuration.Reset();
    m_blinkDelay.Set(k_blinkChances.Random());
    m_blinking = false;
}

void Component_RandomizedSprite::Describe(Fields& fields) {
    fields.Add("spriteRenderer", spriteRenderer);
    fields.Add("sprites", sprites);
}

void Component_RandomizedSprite::OnCreated() {
    // Empty entries go first, so that the draw cannot pick one. If none are left, the renderer
    // keeps the picture it has.
    std::erase(sprites, nullptr);
    if (!sprites.empty())
        spriteRenderer->SetPicture(Globals::RandomElement(sprites));
}

void Component_FollowUITarget::Init(const Ref<SceneObject>& follower, const Ref<SceneObject>& uiTarget) {
    m_follower = follower;
    m_uiTarget = uiTarget;
}

void Component_RewardObject::Describe(Fields& fields) {
    fields.Add("tooltip", tooltip);
    fields.Handler("OnHover", this, &Component_RewardObject::OnHover);
}

void Component_RewardObject::OnHover(bool isOver) {
    if (tooltip)
        tooltip->SetActive(isOver);
}

void Component_ConfirmButton::OnCreated() {
    if (const auto label = Object()->Find("Text"))
        confirmLabel = label->GetComponent<engine::Text>();
}

// Hiding ends the button for good: after the base class has done its part, the whole object is
// destroyed, so it cannot be shown again.
void Component_ConfirmButton::OnHide() {
    Componet_CloseWithTip::OnHide();
    Destroy(Object());
}
