#pragma once

#include <array>

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class Addition;
class Element;
class ElementModel;
class Obstacle;

// Shows a level's short-lived effects, and flies collected items to their goals. Places are in board space unless a
// parent is given, and colours are `ElementColor` numbers. An effect whose template is missing is passed over.
class EffectController : public Component {
public:
    using Callback = std::function<void()>;
    using Item = const Ref<SceneObject>&;

    // As a rotation: keep the template's.
    static constexpr float kNoRotation = 12345;

    // Indexes into `commonCurves`
    static constexpr int CURVE_ITEM_FLY = 0;
    static constexpr int CURVE_COLLECTION = 1;
    static constexpr int CURVE_MUSIC_BALLOON = 2;
    static constexpr int CURVE_UMBRELLA_FLY = 3;
    static constexpr int CURVE_TABLE_FLY = 4;
    static constexpr int CURVE_DOOR_FLY = 5;
    static constexpr int CURVE_LAMP_FLY = 6;
    static constexpr int CURVE_STATUE = 7;
    static constexpr int CURVE_TELEPHONE = 8;
    static constexpr std::array<std::string_view, 10> commonCurves{
        "ItemFlyCurve1", "CollectionFlyCurve", "MusicBalloonFlyCurve", "UmbrellaFlyCurve",  "TableFlyCurve",
        "DoorFlyCurve",  "LampFlyCurve",       "StatueFlyCurve",       "TelephoneFlyCurve", "TicketFlyToTrainCurve"};

    // Empty outside a level.
    static Ref<EffectController> Current() { return s_current; }

    void Describe(Fields& fields) override;

    Ref<SceneObject> uiEffectsHolder;   // Seen by the UI camera: what flies to the top bar.
    Ref<SceneObject> gridEffectsHolder; // In board space.

    bool IsRunning() const;

    // Showing and removing (effects/effect_controller.cpp). An effect with no `duration` stays until `DestroyEffect`.

    // Gives the effect, unless it is delayed.
    Ref<SceneObject> ShowEffectAndDestroy(std::string_view path, Vector3 position, float delay, float duration,
                                          float scale = 1, Item parent = nullptr, std::string_view sortingLayer = {},
                                          float rotationZ = kNoRotation);
    Ref<SceneObject> ShowEffectAndDestroy(std::string_view path, GridPosition cell, float delay, float duration,
                                          float scale = 1, Item parent = nullptr);
    Ref<SceneObject> DoShowEffectAndDestroy(std::string_view path, Vector3 position, float duration, float scale = 1,
                                            Item parent = nullptr, std::string_view sortingLayer = {},
                                            float rotationZ = kNoRotation);
    static void DestroyEffect(Item effect, float scale = 1);
    // Enlarges the particles below an object but not their spread. Scaling the object itself does both.
    static void ScaleParticle(Item object, float scale);
    // Makes the trails of an effect that has jumped start afresh.
    static void TrailRendererBugFix(Item effect);
    static void SetLayerRecursively(Item object, int layer);

    // The catalogue (effects/effect_catalogue.cpp)

    void PlayElimElementEffect(const Ref<Element>& view);
    void PlayBreakObstacleEffect(const Ref<Obstacle>& view, int hp);
    void PlayCrushAdditionEffect(const Ref<Addition>& view);
    void PlayAddAdditionEffect(const Ref<Addition>& view);
    void PlayComplexBornEffect(const Ref<Element>& view);
    void ShowBombFormEffect(int row, int col, Item parent = nullptr);
    // The board shows no scores, and no counter of bombs for an event: these draw nothing.
    void ShowElimScore(float /*row*/, float /*col*/, int /*score*/, int /*color*/, int /*power*/) {}
    void ShowCollectBombEffetForActivity(const Ref<Element>& /*view*/) {}
    void ShowJellyElimEffect(int color, int row, int col);
    void ShowGiftElimEffect(int color, int row, int col);
    void ShowCollectJellyEffectForToyCarActivity(const Ref<Element>& view, std::string_view effPath, float delayTime);

    void ShowHBombEffect(int color, int row, int col, float scale, bool madeByColorBomb);
    void ShowVBombEffect(int color, int row, int col, float scale, bool madeByColorBomb);
    void ShowSBombEffect(int color, int row, int col);
    void ShowEightDirectionBombEffect(int color, int row, int col, float scale);
    // `power` 1, 2 and 3 are blasts 3, 5 and 7 cells wide.
    void ShowSquareWithSquare(Vector3 position, int color, int power);
    void ShowSquareWithSquare(GridPosition cell1, GridPosition cell2, int color);
    void ShowCommonCombination(Vector3 position);
    void ShowColorWithColorCombination(Vector3 position);
    void ShowColorWithColorExplosion(Vector3 position);
    void ShowColorWithColorExplosionMagicMirror(Vector3 position);

    void ShowJamSpreadEffect(int row, int col);
    void ShowSplashHoneyEffect(int row, int col, int angle);
    void ShowShuffleElim(Vector3 position);
    void ShowShuffleHoleElim(Vector3 position);
    void RequireFlyDisposeElim(Vector3 worldPosition, float scaleTo);
    void UmbrellaSideElimParticleFly(Vector2 start, Vector2 end, int color);
    Ref<Element> CreateCloverAsMissile(int row, int col, int color);

    // Flights (effects/effect_flights.cpp). Those that `inform` tell the goal's icon when the item leaves and lands.
    // Afterwards the item waits `destroyDelay` seconds, and is pooled or destroyed. A result is the flight's seconds.

    void ItemFlyToTarget(Item item, int targetIndex, Item parent, float scaleRate);
    // To a world point of the UI camera.
    float ItemFlyByAnimCurve(Item item, Vector2 target, std::string_view curveName, float destroyDelay = 0,
                             Callback callBack = {}, bool poolDestroy = false);
    // To a goal's icon, or with `moves` to the moves counter.
    void ItemFlyToTargetByAnimCurve(Item item, int targetIndex, bool moves = false, float destroyDelay = 0,
                                    int curveIndex = CURVE_ITEM_FLY, Callback callBack = {}, bool inform = true,
                                    bool poolDestory = false);
    void ItemFlyToTargetByAnimCurve(Item item, int targetIndex, bool moves, float destroyDelay,
                                    std::string_view curveName, Callback callBack = {}, bool inform = true,
                                    bool poolDestory = false);
    void ItemFlyToOutScreenByAnimCurve(Item item, int targetIndex, Vector2 target, std::string_view animName,
                                       float destroyDelay, Callback callBack, bool inform, bool poolDestory);
    void ExitElementFlyToTargetByCurve(Item item, int targetIndex, float destroyDelay, bool inform);
    // With `scale` the object shrinks on the way.
    void CollectionFlyToTargetByAnimCurve(Item obj, int targetIndex, bool onPropChanged, bool scale, float delayTime,
                                          int colType, bool poolDestroy);
    float PopcornFlyCurve(Vector2 start, GridPosition endPos);
    // What a jam jar or a popcorn bucket throws.
    float PlayTriggerFlyAnim(const Shared<ElementModel>& elementModel, GridPosition endPos);
    void ProgressIconCurveFly(Vector2 end, Vector2 start, std::function<void(int)> callback, int progress);
    // Moves a board object under the UI holder, where it shows at the same place on the screen.
    void LiftIntoUi(Item item);

private:
    void OnCreated() override;

    Routine DelayShowEffectAndDestroy(std::string path, Vector3 position, float delay, float duration, float scale,
                                      Ref<SceneObject> parent, std::string sortingLayer, float rotationZ);
    void ShowStripedEffect(std::string_view axis, int color, GridPosition cell, float scale, bool madeByColorBomb);

    inline static Ref<EffectController> s_current;
};

} // namespace match3
