// Which effect belongs to which happening.

#include "core/extensions/custom_extension.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "fx/actions/actions.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/obstacle.h"
#include "settings/audio/audio_manager.h"

namespace match3 {
namespace {

// Pieces of this colour take the firework pillow effects instead of the ones named by colour
// number.
constexpr int kMirrorColor = ToInt(ElementColor::MagicMirror);
constexpr std::string_view kBombBorn = "Effects/Particle/bomb/bomb";
constexpr std::string_view kColorPairBlast = "Effects/Particle/color_colorbomb_hop/ColorBomb_ColorBomb_2";

// HitEffectOf fills this for PlayElimElementEffect. Times are in seconds, and an entry that gives
// only a path lives 1 second and starts at once.
struct Effect {
    std::string path; // Empty for none.
    float lifetime = 1;
    float delay = 0;
};

std::string Particle(std::string_view name) {
    return fmt::format("Effects/Particle/{}", name);
}

std::string JellyBurst(int color) {
    return Particle(fmt::format("brick_eliminate/brick{}_eliminate", color));
}

std::string GiftBurst(int color) {
    return Particle(fmt::format("gift/gift_eliminate_{}", color));
}

// Reads the hp left after the hit. At 0, LastHp tells a button that had 1 or 2 left from a bigger
// one; otherwise 2 has its own burst and the other values share the last.
std::string_view ButtonBurst(const ElementModel& button) {
    if (button.Hp() == 0)
        return button.LastHp < 3 ? "button/Button_1_2_0" : "button/Button_3_4_0";
    return button.Hp() == 2 ? "button/Button_3_2_0" : "button/Button_4_32_1_0";
}

// Maps a piece to its effect by type, and for some types by hp or colour as well. A type without
// an entry gets an empty path, which the caller takes as nothing to play.
Effect HitEffectOf(const ElementModel& piece) {
    using enum ElementType;
    const int hp = piece.Hp();
    const int color = ToInt(piece.Color());
    switch (piece.Type) {
    case Jelly:
    case MarkedJelly:
        return {color == kMirrorColor ? Particle("fireworkpillows/FireworkPillows_eliminate") : JellyBurst(color)};
    case CupCake:
    case Lock: return {"game/particles/cake_break", 1.4f};
    case Waffle: return {Particle("waffle/waffle1_break")};
    case HoneyJar: return {Particle("honeyJar/honey_jar_break")};
    case JamJar: return {Particle("jam/jam_jar_strike")};
    case CottonCandy: return {"game/particles/CottonCandy/CottonCandy_eliminate", 1.6f};
    case Button: return {Particle(ButtonBurst(piece))};
    case AntiqueBox: return {Particle("antiquebox/antiquebox_break1"), 1.4f};
    case Stone: return {fmt::format("game/particles/Stone/stone_eliminate_{}", hp)};
    case ColorCopier: return {Particle("mirror/Mirror_1")};
    // The file number is one above the hp left, so a box with 2 hp left plays MiceBox_broken_3.
    case MiceBox: return {Particle(fmt::format("micebox_broken/MiceBox_broken_{}", hp + 1))};
    case Lamp: return {Particle("lamp/Lamp_eliminate"), 1.5f};
    // Silent until the hp reaches 0, then starts 0.18 seconds late.
    case CuckooClock: return hp == 0 ? Effect{Particle("cuckooclock/CuckooClock_eliminate"), 1.5f, 0.18f} : Effect{};
    case Statue: return {Particle(hp == 1 || hp == 2 ? "statue/statue_1" : "statue/statue_2"), 2.1f};
    case Telephone: return {Particle("telephone/Telephone_eliminate"), 2.7f};
    case Gift: return {GiftBurst(color)};
    case FlyMob: return hp == 0 ? Effect{Particle(fmt::format("fly_mob/eliminate_effect_{}", color))} : Effect{};
    default: return {};
    }
}

// Drops the depth, so that effects lie at z 0 of their holder whatever depth the piece has.
Vector3 FlatPlaceOf(const Ref<ItemView>& view) {
    return {Vector2(view->Object()->LocalPosition()), 0};
}

// A blast is half transparent, so that the board shows through it.
void PlayBlast(const Ref<SceneObject>& effect, std::string_view clip) {
    // Accepts null, which is what the show methods return when the prefab is not found or the
    // effect is delayed. An effect without a rig is left as it is.
    if (const auto rig = effect ? effect->GetComponentInChildren<engine::Rig>() : nullptr) {
        rig->Play(clip);
        rig->SetColor(rig->GetColor().WithAlpha(0.5f));
    }
}

// Colours count from 1, so colour 1 takes the first entry and colour 7 the last. A number outside
// 1 to 7 gives black instead of reading past the table.
void SetUmbrellaParticleColor(const Ref<SceneObject>& object, int color) {
    constexpr Color kColors[] = {
        Color::FromBytes(240, 40, 30),  Color::FromBytes(27, 162, 227), Color::FromBytes(110, 198, 33),
        Color::FromBytes(255, 224, 0),  Color::FromBytes(148, 83, 187), Color::FromBytes(255, 123, 0),
        Color::FromBytes(218, 57, 132),
    };
    if (const auto particles = object->GetComponent<engine::ParticleSystem>())
        particles->startColor = engine::Gradient(color >= 1 && color <= 7 ? kColors[color - 1] : Color::Black());
}

} // namespace

void EffectController::PlayElimElementEffect(const Ref<Element>& view) {
    const Effect effect = HitEffectOf(*view->element());
    if (effect.path.empty())
        return;
    // A FlyMob moves to the effects holder first, because FlatPlaceOf below reads its local
    // position, which has to be relative to the holder the effect is put under.
    if (view->element()->IsFlyMob())
        view->Object()->SetParent(gridEffectsHolder, false);
    ShowEffectAndDestroy(effect.path, FlatPlaceOf(view), effect.delay, effect.lifetime);
}

// A bubble bursts only when hp is 1 or less, while a pretzel or chain shows its break at any hp.
// Other obstacle types show nothing here.
void EffectController::PlayBreakObstacleEffect(const Ref<Obstacle>& view, int hp) {
    switch (view->obstacle()->Type) {
    case ObstacleType::Bubble:
        if (hp <= 1)
            DoShowEffectAndDestroy(Particle("Bubble/bubble_break"), FlatPlaceOf(view), 1);
        return;
    case ObstacleType::Pretzel:
    case ObstacleType::Chain: DoShowEffectAndDestroy("game/particles/pretzel_break", FlatPlaceOf(view), 1); return;
    default: return;
    }
}

void EffectController::PlayCrushAdditionEffect(const Ref<Addition>& view) {
    // Built once, at the first call. The views point at string literals, so they stay valid for
    // the whole run. An addition type that is not listed has no burst.
    static const std::map<AdditionType, std::string_view> kBursts = {
        {AdditionType::IceLayer, "ice_layer/ice_layer_break"},
        {AdditionType::Tiles, "floor/Floor_eliminate"},
        {AdditionType::Honey, "honey/honey_break"},
    };
    if (const auto burst = kBursts.find(view->addition()->Type); burst != kBursts.end())
        DoShowEffectAndDestroy(Particle(burst->second), FlatPlaceOf(view), 1);
}

void EffectController::PlayAddAdditionEffect(const Ref<Addition>& view) {
    if (view->addition()->IsHoney())
        ShowEffectAndDestroy(Particle("honey/honey_spread"), view->Object()->LocalPosition(), 0.2f, 1);
}

// ShowBombAnim runs for every piece that gets here; the sound and the particles are for bombs
// only.
void EffectController::PlayComplexBornEffect(const Ref<Element>& view) {
    if (view->element()->IsBomb()) {
        AudioManager::Instance()->Play(AudioManager::battle_four_hit);
        // Parented to the piece itself, so the particles move along with it. The position is
        // therefore relative to the piece, with a tiny depth offset.
        DoShowEffectAndDestroy(kBombBorn, {0, 0, -0.001f}, 1, 1, view->Object());
    }
    view->ShowBombAnim();
}

// The cell is used as a local position under the parent, and without a parent the effect goes
// under gridEffectsHolder.
void EffectController::ShowBombFormEffect(int row, int col, Item parent) {
    ShowEffectAndDestroy(kBombBorn, GridPosition{row, col}, 0, 1, 1, parent);
}

void EffectController::ShowJellyElimEffect(int color, int row, int col) {
    ShowEffectAndDestroy(JellyBurst(color), GridPosition{row, col}, 0, 1);
}

void EffectController::ShowGiftElimEffect(int color, int row, int col) {
    ShowEffectAndDestroy(GiftBurst(color), GridPosition{row, col}, 0, 1);
}

void EffectController::ShowCollectJellyEffectForToyCarActivity(const Ref<Element>& view, std::string_view effPath,
                                                               float delayTime) {
    // Without a positive delay each piece draws its own between 0 and 0.2 seconds, so that pieces
    // collected together do not all burst in the same frame.
    const float delay = delayTime > 0 ? delayTime : engine::Random::Range(0.0f, 0.2f);
    ShowEffectAndDestroy(effPath, view->Object()->LocalPosition() - Vector3(0, 0, 0.1f), delay, 1.35f);
}

void EffectController::ShowHBombEffect(int color, int row, int col, float scale, bool madeByColorBomb) {
    ShowStripedEffect("heng", color, {row, col}, scale, madeByColorBomb);
}

void EffectController::ShowVBombEffect(int color, int row, int col, float scale, bool madeByColorBomb) {
    ShowStripedEffect("shu", color, {row, col}, scale, madeByColorBomb);
}

// The axis text is part of the file name: "heng" with madeByColorBomb gives
// explode_striped_hop/zha_heng_cai. The mirror colour has one effect per axis and ignores
// madeByColorBomb.
void EffectController::ShowStripedEffect(std::string_view axis, int color, GridPosition cell, float scale,
                                         bool madeByColorBomb) {
    const std::string name = color == kMirrorColor
                                 ? fmt::format("fireworkpillows/FireworkPillows_{}", axis)
                                 : fmt::format("explode_striped_hop/zha_{}{}", axis, madeByColorBomb ? "_cai" : "");
    ShowEffectAndDestroy(Particle(name), cell, 0, 2, scale);
}

void EffectController::ShowSBombEffect(int, int row, int col) {
    // The delay has to stay 0. With a positive one the effect is made later by a routine and null
    // comes back, so PlayBlast would have no rig to start.
    PlayBlast(ShowEffectAndDestroy("Effects/Spine/Bomb/SpineZhaShizi", GridPosition{row, col}, 0, 2), "bomb_square");
}

// Four rays cross in the cell: a horizontal, a vertical and two diagonals, which together cover
// eight directions.
void EffectController::ShowEightDirectionBombEffect(int, int row, int col, float scale) {
    for (const char* ray : {"brick2_horizontal", "brick2_vertical", "brick1_northEast", "brick1_northWest"})
        ShowEffectAndDestroy(Particle("explode_striped/") + ray, GridPosition{row, col}, 0, 2, scale);
}

// The clip is chosen by the side of the square, 2 * power + 1, with power held within 1 to 3.
// Power 1 plays bomb_cross_3x3, and power 3 or more plays bomb_cross_7x7.
void EffectController::ShowSquareWithSquare(Vector3 position, int, int power) {
    PlayBlast(DoShowEffectAndDestroy("Effects/Spine/Bomb/SpineZhaSquare", position, 1.5f),
              fmt::format("bomb_cross_{0}x{0}", 2 * std::clamp(power, 1, 3) + 1));
}

void EffectController::ShowSquareWithSquare(GridPosition cell1, GridPosition cell2, int color) {
    // Halfway between the cells: columns 3 and 4 in row 2 give (3.5, 2, 0). Dividing by a float
    // keeps the half.
    const Vector3 middle = Vector3(cell1.col + cell2.col, cell1.row + cell2.row, 0) / 2.0f;
    // Colour 0 has no file of its own here and borrows that of colour 2.
    DoShowEffectAndDestroy(Particle(fmt::format("explode_square/brick{}_square", color == 0 ? 2 : color)), middle, 1,
                           1.67f);
}

void EffectController::ShowCommonCombination(Vector3 position) {
    DoShowEffectAndDestroy(Particle("move_combination/move_combination_1"), position, 3);
}

// Three layers start together on the same spot. The second lasts 2.1 seconds, the same time that
// ShowColorWithColorExplosion waits, so the explosion follows when both are called at once.
void EffectController::ShowColorWithColorCombination(Vector3 position) {
    DoShowEffectAndDestroy(Particle("color_colorbomb_hop/ColorBomb_ColorBomb_1_a"), position, 2.3f);
    DoShowEffectAndDestroy(Particle("color_colorbomb_hop/ColorBomb_ColorBomb_1_b"), position, 2.1f);
    DoShowEffectAndDestroy("Effects/Spine/SpecialEffect/ColorBomb_ColorBomb", position, 2.3f);
}

void EffectController::ShowColorWithColorExplosion(Vector3 position) {
    ShowEffectAndDestroy(kColorPairBlast, position, 2.1f, 2);
}

// The same blast as ShowColorWithColorExplosion, but without the wait of 2.1 seconds.
void EffectController::ShowColorWithColorExplosionMagicMirror(Vector3 position) {
    DoShowEffectAndDestroy(kColorPairBlast, position, 2);
}

void EffectController::ShowJamSpreadEffect(int row, int col) {
    ShowEffectAndDestroy(Particle("jam/jam_spread"), GridPosition{row, col}, 0, 5);
}

// Shows two splashes in the cell, one the mirror image of the other, both turned by the angle. If
// the first cannot be made the method stops, as the second uses the same prefab.
void EffectController::ShowSplashHoneyEffect(int row, int col, int angle) {
    for (const float side : {-1.0f, 1.0f}) {
        const Ref<SceneObject> splash = DoShowEffectAndDestroy("Level/Effect/HoneyExplode", Vector3(col, row, 0), 1.08f,
                                                               0.61f, nullptr, {}, static_cast<float>(angle));
        if (!splash)
            return;
        // Multiplies the scale, since the effect already carries the 0.61 given above; setting it
        // to 1 or -1 would lose that.
        splash->SetLocalScale(splash->LocalScale() * Vector3(side, 1, 1));
        CustomExtension::ShowSpineAnim(splash, "honey_jar_horizontal");
    }
}

void EffectController::ShowShuffleElim(Vector3 position) {
    DoShowEffectAndDestroy("level/grid/shuffle_top", position, 2.5f, 0.6f, nullptr, "AboveGrid");
}

void EffectController::ShowShuffleHoleElim(Vector3 position) {
    DoShowEffectAndDestroy("game/particles/Restart", position, 4, 0.6f, nullptr, "AboveGrid");
}

// Takes a world position, unlike its neighbours, and turns it into the holder's own space before
// use. The depth is dropped.
void EffectController::RequireFlyDisposeElim(Vector3 worldPosition, float scaleTo) {
    const Vector2 place = gridEffectsHolder->InverseTransformPoint(worldPosition);
    DoShowEffectAndDestroy(Particle("cloud/cloud"), {place, 0}, 5, scaleTo);
}

void EffectController::UmbrellaSideElimParticleFly(Vector2 start, Vector2 end, int color) {
    // A duration of 0 means that no removal is scheduled; the drop ends through the KDestroy of
    // its own actions below.
    const Ref<SceneObject> drop = DoShowEffectAndDestroy(Particle("umbrella/Umbrella_strike_flying"), {start, 0}, 0);
    if (!drop)
        return;
    // The prefab must have a first child that itself has a first child, as both are tinted without
    // a check.
    SetUmbrellaParticleColor(drop->Child(0), color);
    SetUmbrellaParticleColor(drop->Child(0)->Child(0), color);

    const auto arrive = [this, end, color] {
        if (const auto splash = DoShowEffectAndDestroy(Particle("umbrella/Umbrella_strike_arrived"), {end, 0}, 2.5f))
            SetUmbrellaParticleColor(splash->Child(0)->Child(1), color);
    };
    // The drop flies for 0.45 seconds, the splash appears at the end point, and the drop stays 0.2
    // seconds more before it is destroyed.
    CustomActionExtension::RunActions(drop, KKMoveTo(0.45f, {end, 0}), WqCallFunc(this, arrive), KDelayTime(0.2f),
                                      KDestroy());
}

// Makes a model and a view outside the board's grid and hands the view to the caller. Nothing here
// schedules its removal, and while it stays under gridEffectsHolder, IsRunning reports true.
Ref<Element> EffectController::CreateCloverAsMissile(int row, int col, int color) {
    const Shared<ElementModel> fish = ElementModel::CreateFish(static_cast<ElementColor>(color), BombType::None);
    fish->SetPosition(row, col);
    const Ref<Element> view = AssetUtility::CreateElement(fish, false);
    view->Object()->SetParent(gridEffectsHolder, false);
    return view;
}

} // namespace match3
