/*
 * Shows a mower that counts collected jellies down to zero and then reports that it may run.
 * AddTarget raises the count at once, CountUp shows the new number after a delay, and LateUpdate
 * then lets a growth period pass before it sets ReadToRun. InitView has to run first, since it
 * takes the target from the model's Hp and picks the rig for the direction. Colour decides both
 * the skin and the particle tint through one table.
 */
#include "match3/mechanics/views/element_lawnmower.h"

#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"

namespace match3 {
namespace {

struct Paint {
    ElementColor color;
    const char* skin;
    Color particles;
};

constexpr Paint kPaints[] = {
    {ElementColor::Red, "7", Color::FromBytes(255, 98, 64)},
    {ElementColor::Blue, "1", Color::FromBytes(67, 191, 236)},
    {ElementColor::Green, "2", Color::FromBytes(157, 232, 38)},
    {ElementColor::Yellow, "6", Color::FromBytes(254, 205, 0)},
    {ElementColor::Purple, "5", Color::FromBytes(225, 88, 238)},
    {ElementColor::Brown, "3", Color::FromBytes(250, 156, 11)},
    {ElementColor::Pink, "4", Color::FromBytes(255, 150, 207)},
};

// Returns a copy, so the fallback can be built on the spot. A colour without a row gets skin "1"
// and black particles.
Paint PaintOf(ElementColor color) {
    const auto paint = std::ranges::find(kPaints, color, &Paint::color);
    return paint != std::end(kPaints) ? *paint : Paint{color, "1", Color::Black()};
}

void ShowDigit(const Ref<engine::Rig>& digit, bool isShown, int value) {
    digit->Object()->SetActive(isShown);
    if (isShown) {
        digit->SetSkin(std::to_string(value));
        digit->Play("still");
    }
}

void PlayAll(const Ref<SceneObject>& holder, const std::vector<ElementLawnmower::ParticleConfig>& particles) {
    // The holder may be inactive, so it is switched on before its particles are played.
    holder->SetActive(true);
    for (const ElementLawnmower::ParticleConfig& config : particles)
        config.par->Play();
}

} // namespace

REGISTER_COMPONENT(ElementLawnmower);

void ElementLawnmower::ParticleConfig::Describe(Fields& fields) {
    fields.Add("par", par);
    fields.Add("setColorBaseElementColor", setColorBaseElementColor);
}

void ElementLawnmower::Describe(Fields& fields) {
    fields.Add("upAnim", m_upAnim);
    fields.Add("downAnim", m_downAnim);
    fields.Add("leftAnim", m_leftAnim);
    fields.Add("rightAnim", m_rightAnim);
    fields.Add("oneNumAnim", m_oneNumAnim);
    fields.Add("twoNumLAnim", m_twoNumLAnim);
    fields.Add("twoNumRAnim", m_twoNumRAnim);
    fields.Add("collectParticleTrans", m_collectParticleTrans);
    fields.Add("runParticleTrans", m_runParticleTrans);
    fields.Add("collectParticles", m_collectParticles);
    fields.Add("runParticles", m_runParticles);
    fields.Add("moveSpeedCurve", moveSpeedCurve);
}

void ElementLawnmower::InitView() {
    TintParticles();
    ReadToRun = false;
    targetCount = model()->Hp();
    // Selects the rig before the base class sets up the view, so that the setup finds the one for
    // this direction.
    Face(element()->Direction_);
    Element::InitView();
    m_needToPlayStillAfterClick = true;
    RefreshNum(targetCount - currentCount);
    m_progressGrowPassTime = 0;
}

void ElementLawnmower::TintParticles() {
    for (const auto* group : {&m_collectParticles, &m_runParticles}) {
        for (const ParticleConfig& config : *group) {
            Color tint = GetParticleColor(element()->Color());
            // Takes over the alpha at the start of the system's own gradient, so tinting changes
            // the hue but not the starting opacity. Systems without the flag keep their gradient.
            tint.a = config.par->startColor.Evaluate(0).a;
            if (config.setColorBaseElementColor)
                config.par->startColor = engine::Gradient(tint);
        }
    }
}

void ElementLawnmower::Face(Direction direction) {
    struct Facing {
        Direction direction;
        Ref<engine::Rig> rig;
        Vector2 jellies;
        Vector2 collectParticles;
        Vector2 runParticles;
    };
    const Facing facings[] = {
        {Direction::Up, m_upAnim, {0, 0.1f}, {0, 0.05f}, {0, 0.05f}},
        {Direction::Down, m_downAnim, {0, 0.35f}, {0, 0.3f}, {0, 0.3f}},
        {Direction::Left, m_leftAnim, {0.03f, 0.25f}, {0.18f, 0.3f}, {0.15f, 0.3f}},
        {Direction::Right, m_rightAnim, {-0.08f, 0.25f}, {0.15f, 0.3f}, {0.15f, 0.3f}},
    };
    const auto found = std::ranges::find(facings, direction, &Facing::direction);
    // An unlisted direction falls back to the row for Up. Only the chosen rig is switched on; the
    // others are not switched off here.
    const Facing& facing = found != std::end(facings) ? *found : facings[0];
    facing.rig->Object()->SetActive(true);
    SetAnim(facing.rig);
    jellyFlyOffset = facing.jellies;
    m_collectParticleTrans->SetLocalPosition({facing.collectParticles, -0.01f});
    m_runParticleTrans->SetLocalPosition({facing.runParticles, 0.001f});
}

void ElementLawnmower::UpdateAnimSkin(std::string_view animName, bool loop, float startTime) {
    SetAnimSkin(PaintOf(element()->Color()).skin, animName, loop, startTime);
}

Color ElementLawnmower::GetParticleColor(ElementColor color) {
    return PaintOf(color).particles;
}

// Zero hides all three digits, 7 uses the single one, and 12 shows 1 and 2 on the pair. The pair
// has room for values up to 99.
void ElementLawnmower::RefreshNum(int num) {
    ShowDigit(m_oneNumAnim, num >= 1 && num <= 9, num);
    ShowDigit(m_twoNumLAnim, num >= 10, num / 10);
    ShowDigit(m_twoNumRAnim, num >= 10, num % 10);
}

void ElementLawnmower::AddTarget() {
    if (currentCount >= targetCount)
        return;
    ShowAnim("number+");
    // The count is raised before the model is touched. Should SetHp lead back here through
    // OnHPChange, the guard at the top ends that call.
    if (++currentCount == targetCount) {
        model()->SetHp(1);
        model()->SetIsInvincible(true);
    }
    ShowCollectJellyEffect();
    StartRoutine(CountUp());
}

Routine ElementLawnmower::CountUp() {
    co_await WaitSeconds(DELAY_TIME_ADDPROGRESS);
    m_progressGrowPassTime = 0;
    // The difference is read after the wait, so overlapping routines show the latest count. With
    // jellies at 0 and 0.1 s, the number shown at 0.5 s already includes both.
    RefreshNum(targetCount - currentCount);
}

void ElementLawnmower::LateUpdate() {
    // Idle until CountUp sets the timer back to zero. If no earlier growth is still running, the
    // last jelly makes the mower ready after about 0.5 + 0.6 = 1.1 s.
    if (m_progressGrowPassTime >= PROGRESS_GROWING_TIME)
        return;
    m_progressGrowPassTime = std::min(m_progressGrowPassTime + Time::Delta(), PROGRESS_GROWING_TIME);
    // Once set, the flag stays set until InitView clears it. The clamp above lets the timer reach
    // the limit exactly.
    ReadToRun |= m_progressGrowPassTime >= PROGRESS_GROWING_TIME && currentCount == targetCount;
}

void ElementLawnmower::FullProgressValue() {
    // Stops one short and lets AddTarget take the last step, so the model's changes, the effect
    // and the delayed count all happen as with a real jelly.
    currentCount = targetCount - 1;
    AddTarget();
}

void ElementLawnmower::FullProgress() {
    // Puts the timer at its end, so LateUpdate returns at once and ReadToRun is not set by this
    // call. The counts and the model stay as they are; only the digits vanish.
    m_progressGrowPassTime = PROGRESS_GROWING_TIME;
    RefreshNum(0);
}

void ElementLawnmower::ShowCollectJellyEffect() {
    PlayAll(m_collectParticleTrans, m_collectParticles);
}

void ElementLawnmower::ShowRunAnim() {
    ShowAnim("chufa");
    anim()->ClearTrack(1);
}

void ElementLawnmower::ShowRunEffect() {
    PlayAll(m_runParticleTrans, m_runParticles);
}

} // namespace match3
