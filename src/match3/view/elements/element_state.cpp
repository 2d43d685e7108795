// How a piece looks at rest: its skin and its still clip.

#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_editor_manager.h"
#include "match3/level/level_model.h"
#include "match3/view/element.h"
#include "match3/view/elements/alarm_clock_number.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

using enum ElementType;

// How one type names its clips and which of them lead back to the still clip. InitView copies a
// row into the view's members; OnAnimCompleteDelegate reads the two flags.
struct Manner {
    ElementType type;
    const char* animPrefix;
    bool stillAfterClick;
    bool stillAfterDrop;
};

// The prefix goes before the clip name, so a cupcake's click is "Cake_click". An empty prefix
// leaves the name as it is.
constexpr Manner kManners[] = {
    {Bomb, "Bomb_", false, true},      {MusicNote, "", false, true},          {FireWork, "", false, true},
    {CupCake, "Cake_", false, false},  {ColorCopier, "Mirror_", false, true}, {Climber, "Balloon_", true, true},
    {EndlessWell, "", true, false},    {CuckooClock, "", true, false},        {Umbrella, "", true, false},
    {Alternater, "safe_", true, true},
};

// Colours up to Pink go through the table: number 2 gives "brick1_0". Higher numbers are used
// directly. The table has eight entries, so Pink's number must not pass 7.
std::string JellySkin(ElementColor color) {
    // The skins are not numbered as the colours are.
    constexpr int kSkinOfColor[] = {0, 5, 1, 3, 6, 7, 2, 4};
    if (color == ElementColor::MagicMirror)
        return "FireworkPillows";
    return fmt::format("brick{}_0", color <= ElementColor::Pink ? kSkinOfColor[ToInt(color)] : ToInt(color));
}

std::string PlainBombSkin(const ElementModel& bomb) {
    switch (bomb.BombKind()) {
    case BombType::Horizontal: return "brick0_heng";
    case BombType::Vertical: return "brick0_shu";
    case BombType::Square:
    case BombType::Plane:
    case BombType::VertAndBomb: return "bomb_square_cai";
    case BombType::Color: return "brick_color";
    case BombType::BigBomb: return "bomb_cross_cai";
    case BombType::BigBomb2x2: return fmt::format("BigBomb2x2_{}", bomb.Hp());
    case BombType::Cross: return "bomb_cross";
    default: return {};
    }
}

// Adds "_cai" for a bomb made by a rainbow: "brick0_heng" becomes "brick0_heng_cai". A name that
// already ends so, such as "bomb_square_cai", stays, and an empty one stays empty.
std::string BombSkin(const ElementModel& bomb) {
    const std::string skin = PlainBombSkin(bomb);
    return bomb.isMadeByRainbow && !skin.empty() && !skin.ends_with("_cai") ? skin + "_cai" : skin;
}

// Empty for a piece that has only one look.
std::string SkinOf(const ElementModel& piece) {
    const int color = ToInt(piece.Color());
    const int subType = piece.SubType;
    switch (piece.Type) {
    case Jelly:
    case MarkedJelly: return JellySkin(piece.Color());
    case Bomb: return BombSkin(piece);
    case CupCake: return "Cake";
    case HoneyJar: return subType >= 2 ? fmt::format("HoneyJar{}", subType) : "HoneyJar";
    // Counts up as TriggerCD counts down: 3 gives 0 and 0 gives 3. The clamp holds longer
    // countdowns at 0.
    case JamJar: return fmt::format("JamJar_{}", std::clamp(3 - piece.TriggerCD(), 0, 3));
    // One skin fewer than the jam jar, so TriggerCD 1 and 0 both give 2.
    case BubbleNozzle: return fmt::format("BubbleNozzle_{}", std::clamp(3 - piece.TriggerCD(), 0, 2));
    case PopcornBucket:
    case Waffle:
    case AntiqueBox:
    case Stone:
    case MiceBox:
    case CuckooClock:
    // These keep a single skin whatever their state, which shows in the clip that ShowStillAnim
    // picks.
    case FireWork: return "default";
    case CottonCandy: return "CottonCandy";
    case CottonCandyCreator: return "CottonCandyCreator";
    case WaterPot:
    case Gift: return fmt::format("Gift_{}", color);
    case Treasure: return piece.IsDead() ? "" : fmt::format("Waffle{}", piece.Hp());
    case Lock: return fmt::format("ColorLock_{}", color);
    case AddStep: return fmt::format("AddStep_{}", subType);
    case ColorCopier: return "Mirror";
    case Climber: return fmt::format("Balloon_{}", color);
    case Alternater: return subType == 0 ? "safe_layer1" : subType == 1 ? "safe_layer2" : "";
    case Mushroom: return subType == 0 ? "Mushroom_normal" : "Mushroom_little";
    case Clock: return fmt::format("AlarmClock_{}", color);
    case Umbrella: return fmt::format("umbrella_{}", subType);
    case Fish: return fmt::format("clover{}_0", color);
    case FlyMob: return fmt::format("FlyMob{}", color);
    default: return {};
    }
}

} // namespace

REGISTER_COMPONENT(Element);

// Looked up on first use and then kept. A piece without digits gets null, and the search is
// repeated at the next call, so callers test the result and ask only for clocks.
const Ref<AlarmClockNumber>& Element::ClockNumber() {
    if (!m_clockNumber)
        m_clockNumber = GetComponentInChildren<AlarmClockNumber>(true);
    return m_clockNumber;
}

// Runs again when a view is used for another piece, so state left from the last one is reset here:
// the waiting and shaking flags, whose actions may never have finished, and the umbrella's
// segments.
void Element::InitView() {
    const ElementType type = element()->Type;
    m_zOffset = type == CottonCandyCreator ? -0.01f : 0;
    ItemView::InitView();
    m_onHpChangeLater = IsElementShaking = false;

    // Types that have no row in the table leave these three members as they are.
    if (const auto manner = std::ranges::find(kManners, type, &Manner::type); manner != std::end(kManners)) {
        m_animPrefix = manner->animPrefix;
        m_needToPlayStillAfterClick = manner->stillAfterClick;
        m_needToPlayStillAfterDrop = manner->stillAfterDrop;
    }
    if (type == Umbrella)
        UmbrellaView.emplace(anim(), element()->SubType);
    else
        UmbrellaView.reset(); // a view used again for another piece, which keeps no umbrella's segments read
}

void Element::UpdateView() {
    ItemView::UpdateView();
    ShowStillAnim();
}

// A fresh umbrella starts without any segment, struck or lasting. The won ones come back through
// UpdateAnimSkin.
void Element::PostInitView() {
    if (UmbrellaView)
        UmbrellaView->Reset(true);
}

// The parent changes first, then the depth is adjusted for the same grid. Locks have a layer of
// their own.
void Element::UpdateHolder(const Ref<Grid>& grid) {
    const GridHolderType layer = element()->IsElementLock() ? GridHolderType::Locks : GridHolderType::Elements;
    Object()->SetParent(grid->GetHolder(layer), false);
    AdjustZOrder(grid);
}

// Applies skin and clip together, then the parts that the skin does not cover: the clock's digits
// and the umbrella's segments. For a popcorn bucket or a firework the given clip name is ignored;
// a firework with 3 hp gets "1".
void Element::UpdateAnimSkin(std::string_view animName, bool loop, float startTime) {
    const Shared<ElementModel> piece = element();
    // These two show their state by a clip instead of a skin.
    const std::string clip = piece->Type == PopcornBucket ? PopcornStage()
                             : piece->Type == FireWork    ? std::to_string(4 - piece->Hp())
                                                          : std::string(animName);
    if (LevelEditorManager::IsInLevelEditorMode)
        UpdateEditorSkin(SkinOf(*piece), clip, loop, startTime);
    else
        SetAnimSkin(SkinOf(*piece), clip, loop, startTime);

    if (piece->Type == Clock && ClockNumber())
        ClockNumber()->SetNumber(piece->SubType);
    if (UmbrellaView)
        UmbrellaView->UpdateView(piece->UmbrellaColorsGot, piece->UmbrellaColorsNum);
}

// An editor also shows pieces whose colour is still open.
void Element::UpdateEditorSkin(std::string skin, std::string animName, bool loop, float startTime) {
    constexpr int kBlinkFrames = 30;
    const Shared<ElementModel> piece = element();
    const bool isOpen = piece->Color() == ElementColor::None;
    if (piece->IsBomb()) {
        animName = "bomb";
        loop = true;
    } else if (isOpen && piece->IsJellyOrMarkedJelly()) {
        skin = "brick8_0";
    } else if (isOpen && (piece->Type == Climber || piece->Type == Key || piece->Type == Clock)) {
        // Keys borrow the balloon skins. For a key or a clock the skin stays empty until the first
        // blink picks one.
        const std::string family = piece->Type == Clock ? "AlarmClock_" : "Balloon_";
        skin = piece->Type == Climber ? "Balloon_1" : "";
        // Captures by value, since it goes on running long after this call has returned. The skin
        // changes only when the editor's timer is a multiple of 30.
        const auto blink = [this, family, animName, loop] {
            if (LevelEditorManager::GetInstance()->GetTimer() % kBlinkFrames == 0)
                SetAnimSkin(family + std::to_string(engine::Random::Range(1, 7)), animName, loop);
        };
        // Each update would otherwise add one more blink on top of those already running.
        engine::Tweens::KillOn(Ref(this));
        // The interval does nothing itself; the endless loop only keeps OnUpdate being called.
        LevelEditorManager::GetInstance()->AddTween(
            engine::Tweens::Sequence(Ref(this)).AppendInterval(1).SetLoops(engine::Tween::kForever).OnUpdate(blink));
    }
    SetAnimSkin(skin, animName, loop, startTime);
    if (anim())
        anim()->Advance(0.016f);
}

// Picks the resting clip from the type and its state. UpdateView ends here, as do several delayed
// steps and OnAnimCompleteDelegate, so it may be called at any time and some cases keep the
// present clip.
void Element::ShowStillAnim() {
    const Shared<ElementModel> piece = element();
    const int hp = piece->Hp();
    switch (piece->Type) {
    case Bomb:
    case Climber: return ShowAnim(m_animPrefix + "still", true);
    case Waffle:
        // Six layers, one clip each.
        if (hp >= 1 && hp <= 6)
            ShowAnim(std::to_string(7 - hp), true, engine::Random::Range(0.0f, hp == 6 ? 1.0f : 2.0f));
        return;
    case MusicNote: return ShowAnim("normal", true);
    case JamJar:
    case BubbleNozzle:
        return ShowAnim(piece->TriggerCD() > 1 ? "still_0" : piece->TriggerCD() == 1 ? "still_2" : "still_3", true);
    case PopcornBucket: return ShowAnim(PopcornStage(), true);
    case Button: return ShowAnim(fmt::format("NK_0{}", hp));
    // Outside 1 to 5 hp nothing is played; void() gives both arms of the conditional the same
    // type.
    case AntiqueBox: return hp >= 1 && hp <= 5 ? ShowAnim(AntiqueBoxStage()) : void();
    case CottonCandyCreator:
    case Fairy:
    case Lollipop:
    case FairyDestination: return ShowAnim("still", true);
    case Stone: return ShowAnim(hp == 2 ? "4" : "5");
    case ColorCopier: {
        // All mirrors move in step.
        const Ref<LevelController> level = LevelController::Current();
        // Starting at the level's running time puts a mirror that appears late at the same point
        // of the loop as the others. Without a level it starts at 0.
        return ShowAnim("Mirror_still", true, level ? level->TimeCount : 0);
    }
    case EndlessWell: return ShowAnim("1", true);
    case Alternater: {
        const std::string clip = CurrentAnimName();
        // Only these clips give way to the still one; any other is left to play.
        if (clip == "safe_close" || clip == "safe_open" || clip.starts_with("move"))
            ShowAnim(m_animPrefix + "still");
        return;
    }
    case MiceBox: return ShowMiceBoxStill();
    case Umbrella: return ShowAnim("still", false, 0, false);
    case Table: return ShowAnim("box");
    case CuckooClock: return ShowAnim(hp == 2 ? "clock" : "clock_open1");
    case Door: return;
    case Lawnmower: return ShowAnim("idel_0");
    case RedCarpetRolls: return ShowAnim("tzddaiji");
    case FireWork: return ShowAnim(std::to_string(4 - hp), true);
    case FlyMob:
        // Roughly one call in seven picks the livelier "idle". At 1 hp the mob is stunned instead.
        return hp == 1 ? ShowAnim("stun_A", true) : ShowAnim(engine::Random::Range(0, 100) <= 14 ? "idle" : "still");
    default: return ShowAnim("still");
    }
}

void Element::ShowMiceBoxStill() {
    const Ref<CellModel> cell = Cell();
    // While a mouse is moving, or without a cell, the present clip stays.
    if (!cell || cell->MouseState_ == MouseState::MouseMoving)
        return;
    const int hp = model()->Hp();
    if (!cell->HasMice())
        ShowAnim(fmt::format("{0}{0}", hp), true);
    else
        ShowAnim(hp == 0 ? "1fly" : fmt::format("{}-{}", hp, hp - 1), true);
}

// Null when there is no level, so callers must test it.
Ref<CellModel> Element::Cell() const {
    const Ref<LevelController> level = LevelController::Current();
    return level && level->Level ? level->Level->CurrentGrid->GetCellAt(row(), col()) : nullptr;
}

bool Element::LiesOnAntique() const {
    const Ref<CellModel> cell = Cell();
    return cell && cell->HasCollection() && cell->CollectionModel_->Type == CollectionType::Antique;
}

// Stages run from "1" at TriggerCD 3 or more to "4" at 0 or less.
std::string Element::PopcornStage() const {
    return std::to_string(4 - std::clamp(element()->TriggerCD(), 0, 3));
}

// An empty box has clips of its own, named with the digit doubled.
std::string Element::AntiqueBoxStage() const {
    // At 4 hp the stage is 6 - 4 = 2, which gives "2" over an antique and "22" without one.
    const std::string stage = std::to_string(6 - model()->Hp());
    return LiesOnAntique() ? stage : stage + stage;
}

void Element::OnAnimCompleteDelegate(const Shared<engine::ClipPlay>& entry) {
    // "dropped" may stand anywhere, as a direction can follow it, while "click" must end the name.
    // Clips renamed without these words would no longer lead back to the still one.
    if ((m_needToPlayStillAfterDrop && engine::Contains(entry->name, "dropped")) ||
        (m_needToPlayStillAfterClick && entry->name.ends_with("click")))
        ShowStillAnim();
}

} // namespace match3
