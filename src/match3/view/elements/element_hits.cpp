// How a piece takes a hit.

#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/level/variable_speed_config.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/elements/alarm_clock_number.h"

namespace match3 {
namespace {

using enum ElementType;

// The clip that leads from one numbered stage to the next.
std::string StepTo(int stage) {
    // A firework hit down to 2 hp passes 4 - 2 = 2 and gets "1-2", after which its still clip is
    // "2".
    return fmt::format("{}-{}", stage - 1, stage);
}

} // namespace

// Runs the step as an action on this view. The tag lets StopAction drop it before it is due, as
// CancelHpRefresh does with OnHpChangeTag.
void Element::Later(float seconds, std::function<void()> step, int tag) {
    KKSequence steps(KDelayTime(seconds), WqCallFunc(this, std::move(step)));
    steps.Tag = tag;
    CustomActionExtension::RunAction(this, steps);
}

void Element::RefreshHpLater(float seconds) {
    m_onHpChangeLater = true;
    const auto refresh = [this] {
        // Cleared before the refresh, so that code reached from it no longer sees one waiting.
        m_onHpChangeLater = false;
        ItemView::OnHPChange();
    };
    Later(seconds, refresh, OnHpChangeTag);
}

// A stopped action never reaches its callback, so the flag has to be cleared by hand here.
void Element::CancelHpRefresh() {
    CustomActionExtension::StopAction(this, OnHpChangeTag);
    m_onHpChangeLater = false;
}

void Element::OnHPChange() {
    // Health that stayed the same or grew is no hit: no clip, no effect, no delay.
    if (model()->Hp() >= model()->LastHp)
        return ItemView::OnHPChange();

    // The hit clip starts first, and its length decides when the base class may refresh the view.
    // With a delay of 0 the refresh follows at once.
    const float delay = ShowHit();
    if (const Ref<EffectController> effects = EffectController::Current())
        effects->PlayElimElementEffect(this);
    if (delay > 0)
        RefreshHpLater(delay);
    else
        ItemView::OnHPChange();
}

// Starts the clip for the hit and returns how many seconds the refresh should wait for it. Cases
// that call CancelHpRefresh first do so because a refresh left from the previous hit would come
// due during the new clip.
float Element::ShowHit() {
    const int hp = model()->Hp();
    switch (element()->Type) {
    case Jelly:
    case ColorCopier:
    case Climber:
    case MarkedJelly:
    case Fish:
    case Telephone: ShowElimAnim(); return 0;
    case CupCake:
    case Alternater: ShowElimAnim(); return 0.4f;
    case Lock:
    case Lamp: ShowElimAnim(); return 0.6f;
    case RedCarpetRolls: ShowElimAnim(); return 0.5f;
    case Statue: return 0.1f;
    case Clock: ShowClockElimAnim("eliminate"); return 0.57f;
    case AntiqueBox: ShowAntiqueBoxHit(); return hp > 0 ? 0.2f : 0;
    // The last strike waits longer, since ShowUmbrellaStrike queues the eliminate clip behind the
    // strike.
    case Umbrella: ShowUmbrellaStrike(); return hp > 0 ? 1.14f : 3.68f;
    case Waffle:
        CancelHpRefresh();
        ShowElimAnim();
        return hp > 0 ? 0.5f : 0;
    case CottonCandy:
        Object()->SetActive(true);
        ShowAnim("cottin_break");
        return 0.3f;
    case Button:
        CancelHpRefresh();
        // With 4 - hp, a button left with 3 hp plays "broke_01" and one left with none "broke_04".
        ShowAnim(fmt::format("broke_0{}", 4 - hp));
        return 0.533f;
    case MiceBox: {
        // No clip is started here; the refresh only waits when the cell still holds mice.
        CancelHpRefresh();
        const Ref<CellModel> cell = Cell();
        return cell && cell->HasMice() ? 0.733f : 0;
    }
    case FireWork:
        CancelHpRefresh();
        ShowAnim(StepTo(4 - hp));
        return 0.433f;
    case FlyMob:
        if (hp > 0) {
            ShowAnim("hit");
            return 0.467f;
        }
        ShowElimAnim();
        return 0.767f;
    default: return 0;
    }
}

void Element::ShowAntiqueBoxHit() {
    const int hp = model()->Hp();
    // At 6 and 5 hp the clips are "1" and "2". From 4 hp down AntiqueBoxStage picks the name,
    // except for the last hit over an antique, which plays "6-7" with a time scale of 2.
    if (hp > 4)
        ShowAnim(std::to_string(7 - hp));
    else if (hp == 0 && LiesOnAntique())
        ShowAnim("6-7", false, 0, true, 2);
    else
        ShowAnim(AntiqueBoxStage());
}

void Element::ShowUmbrellaStrike() {
    const Shared<ElementModel> umbrella = element();
    const std::span<const ElementColor> colors = umbrella->UmbrellaColorsGot;
    // The previous strike has not settled yet. Its colours are moved to their lasting segments
    // now, and this must come before ShowColor, because UpdateView clears the struck segments.
    if (m_onHpChangeLater) {
        CancelHpRefresh();
        UmbrellaView->UpdateView(colors, umbrella->UmbrellaColorsNum);
    }
    // The first UmbrellaColorsNum entries were won earlier and the rest by this strike: with three
    // colours and a count of 2, only the third lights up. The min keeps subspan within the list,
    // past whose end it is undefined.
    UmbrellaView->ShowColor(colors.subspan(std::min<size_t>(umbrella->UmbrellaColorsNum, colors.size())));
    ShowAnim("strike", false, 0, false);
    if (umbrella->IsDead())
        AddAnim("eliminate", false, 0.8f);
}

void Element::ShowElimAnim() {
    // A piece already moving into a lawnmower keeps that clip as its exit.
    if (model()->IsSupportMoveToLawnmower() && CurrentAnimName().starts_with(ANIM_NAME_MOVE_INTO_PREFIX))
        return;
    switch (element()->Type) {
    case CupCake:
    case ColorCopier:
    case Climber:
    case Alternater: return ShowAnim(m_animPrefix + "eliminate");
    // A waffle down to 5 hp passes 7 - 5 = 2 and plays "1-2"; at 0 hp it is "6-7".
    case Waffle: return ShowAnim(StepTo(7 - model()->Hp()));
    case Telephone: return;
    case RedCarpetRolls: return ShowAnim("tz xiaoshi");
    default:
        if (Match3Model::VariableConfig().animVar.elimAnim)
            ShowAnim("eliminate");
    }
}

void Element::ShowClockElimAnim(std::string_view name) {
    Object()->SetLocalPosition(Object()->LocalPosition() - Vector3(0, 0, 0.01f));
    ShowAnim(name);
    if (ClockNumber())
        ClockNumber()->Hide(0.4f);
}

// The collect clip is chosen while the level still wants pieces of this type and colour. Without a
// level the plain name is returned.
std::string Element::GetEliminateAnimName() const {
    const Ref<LevelController> level = LevelController::Current();
    const bool isWanted = level && level->Level->CheckThenGetRemainNumOfTarget(
                                       ItemType::Element, ToInt(element()->Type), element()->Color()) > 0;
    return isWanted ? "eliminate_collect" : "eliminate";
}

void Element::OnTriggerCDChange() {
    const Shared<ElementModel> piece = element();
    if (piece->Type == JamJar || piece->Type == BubbleNozzle) {
        // The skin of these two depends on TriggerCD, so it changes together with the strike clip.
        UpdateAnimSkin("strike");
        Later(0.4f, [this] { ShowStillAnim(); });
    } else if (piece->Type == PopcornBucket && piece->TriggerCD() >= 0) {
        // After two quick hits, the first one's UpdateView would otherwise cut off the second
        // one's clip.
        CustomActionExtension::StopAction(this, ActionStillLater);
        // At TriggerCD 2 this is "1-2", which leads into stage "2" of PopcornStage.
        ShowAnim(StepTo(4 - piece->TriggerCD()));
        Later(0.9f, [this] { UpdateView(); }, ActionStillLater);
    }
    if (const Ref<EffectController> effects = EffectController::Current())
        effects->PlayElimElementEffect(this);
}

void Element::ShowTriggerAnim() {
    if (element()->Type == JamJar) {
        ShowAnim("launch");
        EffectController::Current()->ShowEffectAndDestroy("Effects/Particle/jam/jam_launch", model()->Position(), 0,
                                                          1.5f);
        Later(0.74f, [this] { UpdateView(); });
    } else if (element()->Type == BubbleNozzle) {
        ShowAnim("launch");
        Later(0.6f, [this] { UpdateView(); });
    } else if (element()->Type == PopcornBucket) {
        // A return to the still clip left over from the last hit would replace the clip started
        // next.
        CustomActionExtension::StopAction(this, ActionStillLater);
        ShowAnim("1");
        Later(0.87f, [this] { UpdateView(); });
    }
}

} // namespace match3
