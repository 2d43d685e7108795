#pragma once

#include "core/containers/range.h"
#include "core/containers/singleton.h"
#include "core/containers/uber_dictionary.h"
#include "core/extensions/enum_utils.h"
#include "engine/prelude.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Material;
class Renderer;
class RigGraphic;
class Sprite;
} // namespace engine

class Board;
class Component_Overlay_DrawnObjectIcon;
class DrawnObject;
class LootTable;
class MatchObjectDefinition;
class MetaCell;
class Monster;
enum class CurrencyID;

enum class MaterialTypeID { SharedMaterial, InstancedMaterial };
enum class ObjectPlacementMoveTypeID { Swoop, Jump };

// The garden's tuning values, its shared random draws, and helpers that every feature uses. Everything is static;
// the one instance only hosts the timed routines.
class Globals : public SingletonMono<Globals> {
public:
    // Tuning: the board
    static constexpr int k_minFreeLivingTiles = 2;
    static constexpr int k_minFreeLivingTilesToInitiateHarvests = 3;
    static constexpr int k_minFreeLivingTilesForBeingToCreateObjects = 5;
    static constexpr int k_tilesLeftAtWhichToAddLevelDyingVFX = 5;
    static constexpr float k_pointMultiplierForHealingDeadTileByPullingObjectFromIt = 3;
    static constexpr RangeF k_CRAZY_FLOAT_POSITION_CHECK_RANGE{-9999, 9999};

    // Tuning: creatures, eggs and loot
    static constexpr int s_baseNumConcurrentHarvesters = 2;
    static constexpr const char* k_LEVEL_EGG = "LEVEL_EGG"; // stands for one of the level's eggs
    static constexpr const char* k_DEFAULT_EGG = "GardenElf_008_Egg";
    static constexpr float k_rareEggChance = 0.15f;
    static constexpr float k_chanceOfTier2HomeEggProxyChest = 0.2f;
    static float k_minDragonPowerMultiplierToDropT2ProxyChest();
    static constexpr bool DropBonusPoints_InHomeLevels = false;
    static constexpr bool DropBonusPoints_InAwayLevels = true;
    static constexpr int DropBonusPoints_MinStars = 50;

    // Tuning: levels and their progress rewards, which come in cycles of three
    static constexpr RangeF s_speedBonusPointsMutliplierRange{1, 1.5f};
    static constexpr float s_winDeadTileRestorePointsMult = 0.2f;
    static constexpr float k_goodTimeMultForDefaultBestTime = 2;
    static constexpr const char* k_levelProgressReward2 = "Dragon_Cosmos_0";
    static constexpr const char* k_levelProgressReward3 = "Dragon_Cosmos_Nest";
    static constexpr int k_baseWinsToReward1 = 3;
    static constexpr int k_baseWinsToReward2 = 5;
    static constexpr int k_baseWinsToReward3 = 9;
    static constexpr int k_winRequirementIncrement = 3;

    // Tuning: the wallet
    static constexpr int k_energyCostInPremium = 8;
    static constexpr int k_energyEveryNSeconds = 3600;
    static constexpr int k_lifeEveryNSeconds = 3600;
    static constexpr int k_Booster_Initial_Value_Shovel = 3;
    static constexpr int k_Booster_Initial_Value_Bomb = 3;
    static constexpr int k_Booster_Initial_Value_Swapper = 3;
    // Each currency's lowest cap. Empty until Init.
    static UberDictionary<CurrencyID, int> CurrencyBaseStorageAmounts;

    static void Init() { LoadGlobalVariables(); }
    static void LoadGlobalVariables();

    // Random draws. Picks from an empty list give T().
    static engine::Random& RandomNumberGenerator();
    static float RandomFloat();
    static float Random(float min, float max) { return (max - min) * RandomFloat() + min; }
    static float Random(float max) { return Random(0, max); }
    // Both ends included.
    static int RandomInt(int min, int max);
    static bool Chance(float chanceOfSuccess) { return RandomFloat() <= chanceOfSuccess; }
    static bool CoinFlip() { return RandomFloat() > 0.5f; }
    static float RandomSignFlip(float f) { return CoinFlip() ? f : 0 - f; }
    template <class T>
    static T RandomElement(const std::vector<T>& list) {
        return list.empty() ? T() : list[RandomInt(0, engine::CountOf(list) - 1)];
    }
    template <class T>
    static T RemoveRandomElement(std::vector<T>& list);
    template <class T>
    static std::vector<T> RandomizedListCopy(std::vector<T> list);
    template <class T>
    static T RandomElementWeighted(const engine::OrderedMap<T, float>& weights);
    static Ref<Monster> GetRandomMonsterFromList(const std::vector<Ref<DrawnObject>>& objects);

    // Noise in -1..1, and curves
    static float IntegerNoise(int seed);
    static float CoherentNoise(float x);
    static constexpr float SCurve_Cubic(float x) { return x * x * (3 - 2 * x); }
    static constexpr float SCurve_Quintic(float x) { return x * x * x * (x * (6 * x - 15) + 10); }
    static constexpr float Lerp(float a, float b, float weight) { return b * weight + (1 - weight) * a; }
    static constexpr double LerpDouble(double a, double b, double weight) { return b * weight + (1 - weight) * a; }

    // Numbers
    static constexpr float k_FloatPrecision = 1e-8f;
    static constexpr float k_DegreesToRadians = engine::kDegreesToRadians;
    static constexpr float k_RadiansToDegrees = engine::kRadiansToDegrees;
    static constexpr bool IsEven(int n) { return (n & 1) == 0; }
    // False for every negative number.
    static constexpr bool IsOdd(int n) { return n % 2 == 1; }
    static constexpr bool IsFloatNearZero(float f) { return -k_FloatPrecision < f && f < k_FloatPrecision; }
    static float GetRemainder(float f);
    static float Truncate(float f, int decimalPlaces);

    // Texts
    static std::string FormatWithCommas(const engine::FormatArg& number) { return number.ToString("n0"); }
    static std::string StripPathToFilename(std::string_view filepath);
    static std::string StripExtensionFromFilename(std::string_view filename);
    static std::string StripPathAndFileExtension(std::string_view filepath);
    static std::string TruncateFloatString(std::string f, int truncateToNumDecimals);
    static std::string GetRepeatedCharacterString(char c, int timesToRepeat);
    static std::string GetStackTrace();

    // Hooks for a feedback mail, which this game does not send: they do nothing.
    static void SendFeedbackEmail_General(std::string_view /*emailSubject*/) {}
    static void SendFeedbackEmail_Negative() {}

    // Dates, by the server's clock
    static bool IsToday(engine::DateTime dateTime);
    static int DaysAgo(engine::DateTime dateInPast);

    // The zero value for a text that names nothing.
    template <class T>
    static T GetEnumValue(std::string_view enumValue) {
        return TryParseEnumList<T>(enumValue).value_or(T());
    }
    template <class T, class U>
    static bool IsKindOf(const Ref<U>& obj) {
        return obj.template Is<T>();
    }

    // Geometry. The ratios are fractions of the screen, from its lower left.
    static Vector3 GetScreenCenterInScreenSpace();
    static Vector3 GetScreenCenterInWorldSpace();
    static Rect GetScreenSpaceRectByRatio(float ratioStartX, float ratioStartY, float ratioEndX, float ratioEndY);
    // Its y is the top edge, and its height negative.
    static Rect GetWorldSpaceRectOfScreenByRatio(float ratioStartX, float ratioStartY, float ratioEndX,
                                                 float ratioEndY);
    // In x and y only.
    static float DistanceBetween(const Ref<SceneObject>& obj1, const Ref<SceneObject>& obj2);
    static Vector3 Vec3(Vector2 v) { return {v, 0}; }
    static Vector2 Vec2(Vector3 v) { return v; }
    static Vector3 InfinityAndNaNCheck(Vector3 vector);
    static Vector2 InfinityAndNaNCheck(Vector2 vector) { return InfinityAndNaNCheck(Vec3(vector)); }
    // The position, or a random point of the board when it has run away.
    static Vector3 WideLevelBoundsCheck(const Shared<MatchObjectDefinition>& definition, Vector3 position);
    // The same within `board`, the board of the level or the home that is up, or none.
    static Vector3 WideLevelBoundsCheck(const Board* board, const Shared<MatchObjectDefinition>& definition,
                                        Vector3 position);
    // Whether that check keeps the position, which then draws nothing.
    static bool WithinWideLevelBounds(const Board* board, const Shared<MatchObjectDefinition>& definition,
                                      Vector3 position);
    static void SetLocalScaleToXOnLargestSide(const Ref<SceneObject>& obj, float largestSideTargetSize);

    // Bounds. These two give a unit box when nothing is usable,
    static Bounds GetUITotalBounds(const Ref<SceneObject>& superAnchor,
                                   const std::vector<Ref<engine::Image>>& cachedImgs,
                                   const std::vector<Ref<engine::RigGraphic>>& cachedSpines);
    static Bounds GetSpriteTotalBounds(const std::vector<Ref<engine::Sprite>>& sprites,
                                       const std::vector<Ref<engine::Renderer>>& meshes);
    // and these a unit box for an inactive object and an empty one for an object without such parts.
    static Bounds GetTotalBounds(const Ref<SceneObject>& obj);
    static Bounds GetTotalColliderBounds(const Ref<SceneObject>& obj);

    // Operations over an object's parts
    static std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& parent);
    // Beware: true hides the sprites and false shows them.
    static void SetVisibility(const Ref<SceneObject>& obj, bool visibility);
    static void SetLayerOnAll(const Ref<SceneObject>& obj, int layer) { obj->SetLayerRecursively(layer); }
    static void SetSortingLayerOnAll(const Ref<SceneObject>& root, std::string_view sortingLayerName);
    // Returns the first material that it replaced.
    static Shared<engine::Material>
    SetMaterialOnAll(const Ref<SceneObject>& replaceOn, const Shared<engine::Material>& targetMaterial,
                     MaterialTypeID materialTypeToReturn = MaterialTypeID::SharedMaterial,
                     MaterialTypeID materialTypeToSet = MaterialTypeID::SharedMaterial);
    static void RemoveAllParticleSystemsFrom(const Ref<SceneObject>& obj);
    static void RemoveShadows(const Ref<DrawnObject>& obj);

    // Shared looks
    static constexpr Color normalColor = Color::FromBytes(255, 128, 128); // leaves a colour-varying sprite as it is
    static Shared<engine::Material> UI_UberShop_GrayMat();
    static constexpr const char* k_HSV_BLACK_MaterialName = "default; hue=0; saturation=0; value=0";
    static Shared<engine::Material> HSV_BLACK_Material();
    // The canvas form of a colour-varying sprite's material, kept once an icon first takes it from the cache.
    static inline Shared<engine::Material> ui_color_vary;

    // Creation. Each gives nothing when there is no such template.
    static Ref<SceneObject> CreateFromPrefabAt(const Ref<SceneObject>& prefab, float x, float y, float z);
    static Ref<SceneObject> CreateFromPrefabAt(std::string_view name, float x, float y, float z);
    static Ref<SceneObject> CreateFromPrefabAt(std::string_view name, Vector3 position, engine::Quaternion rotation);
    static Task<Ref<SceneObject>> CreateFromPrefabAtAsync(std::string name, Vector3 position);
    static Ref<SceneObject> CreateFromSceneObject(const Ref<SceneObject>& obj);
    static Ref<SceneObject> CreateParticlesOverUI(std::string_view particlesPrefabName,
                                                  const Ref<SceneObject>& uiToCreateParticlesOver,
                                                  const Ref<SceneObject>& parentParticlesTo);
    static Shared<LootTable> TryGetLoot(std::string_view lootName);

    // Picking
    static Ref<DrawnObject> GetObjectUnderScreenPoint(float screenX, float screenY);
    static Ref<SceneObject> GetSceneObjectUnderScreenPoint(float screenX, float screenY);
    static std::vector<Ref<DrawnObject>> GetObjectsUnderWorldPoint(float worldX, float worldY,
                                                                   bool getDrawnTouchObject = false);

    // Turns a board object's world visuals into canvas visuals, so that it can stand in a panel as an icon.
    static void ChangeSpriteRenderToImageAndSetLayer(const Ref<DrawnObject>& body,
                                                     const Ref<Component_Overlay_DrawnObjectIcon>& bindRoot,
                                                     std::vector<Ref<engine::Image>>& cachedImgs,
                                                     std::vector<Ref<engine::RigGraphic>>& cachedSpines);
    static void ConvertText(const Ref<DrawnObject>& body);

    // Placing drops on the board. Those that shove return the object, or the loot orb that now holds it.
    static void MoveDropToFreeMetaCell(const Ref<DrawnObject>& obj, ObjectPlacementMoveTypeID moveType,
                                       bool allowStickyCells = true);
    static void MoveDropToNearMetaCell(const Ref<DrawnObject>& obj, ObjectPlacementMoveTypeID moveType,
                                       bool allowStickyCells = true);
    static void SwoopDropToFreeMetaCell(const Ref<DrawnObject>& obj);
    static void JumpDropToFreeMetaCell(const Ref<DrawnObject>& obj);
    static void SwoopDropToMetaCell(const Ref<DrawnObject>& obj, const Shared<MetaCell>& target,
                                    Vector3 startingPosition);
    static Ref<DrawnObject> MoveDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>& obj,
                                                                  bool wasObjectCreatedThisFrame,
                                                                  ObjectPlacementMoveTypeID moveType);
    static Ref<DrawnObject> SwoopDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>& obj,
                                                                   bool wasObjectCreatedThisFrame);
    static Ref<DrawnObject> JumpDropToFreeMetaCell_OrShoveIntoOrb(const Ref<DrawnObject>& obj,
                                                                  bool wasObjectCreatedThisFrame,
                                                                  const Ref<SceneObject>& particlesPrefab = nullptr,
                                                                  bool parentParticles = false,
                                                                  bool shakeCameraVerticalImpact = false);
    static void HandleCurrencyRemainderCreation(Vector3 startLocation, std::string_view remainderPrefab,
                                                float remainder);

    // Timed effects, in game time
    static void WaitThenDo(float seconds, std::function<void()> actionOnComplete, bool abortIfSceneChanges = true);
    static void PlayFireworks(int amount);
    static void PlayFireworksAt(int amount, Vector2 worldPosition);
    static void PlaySingleFireworkAt(bool scatterAroundScreen, Vector2 worldPosition);
    static Task<> Specific_ThrowDragonPowerFloatingText(Ref<DrawnObject> dragonPowerOwnerToShowOver, int deltaToShow);
};

template <class T>
T Globals::RemoveRandomElement(std::vector<T>& list) {
    if (list.empty())
        return T();
    const int index = RandomInt(0, engine::CountOf(list) - 1);
    T element = std::move(list[index]);
    engine::RemoveAt(list, index);
    return element;
}

// Each draw takes one of the elements left, counted in their order, as `RemoveRandomElement` would from what the
// draws before it left. Which one that is, is counted in a tree of those left, where closing the list up behind each
// draw moved the thousands after it: a crowded garden's elf looking for something to harvest moved some two million.
template <class T>
std::vector<T> Globals::RandomizedListCopy(std::vector<T> list) {
    const int count = engine::CountOf(list);
    // left[i] counts those left among the last (i & -i) elements up to the i-th, counted from 1.
    std::vector<int> left(count + 1, 1);
    left[0] = 0;
    for (int i = 1; i <= count; ++i) {
        if (const int above = i + (i & -i); above <= count)
            left[above] += left[i];
    }
    int highest = 1;
    while (highest * 2 <= count)
        highest *= 2;
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    for (int remaining = count; remaining > 0; --remaining) {
        int rank = RandomInt(0, remaining - 1);
        int at = 0; // those up to it, counted from 1, are fewer than rank + 1
        for (int step = highest; step > 0; step /= 2) {
            if (at + step <= count && left[at + step] <= rank) {
                at += step;
                rank -= left[at];
            }
        }
        shuffled.push_back(std::move(list[at]));
        for (int i = at + 1; i <= count; i += i & -i)
            --left[i];
    }
    return shuffled;
}

template <class T>
T Globals::RandomElementWeighted(const engine::OrderedMap<T, float>& weights) {
    if (weights.IsEmpty())
        return T();
    float total = 0;
    for (const auto& [element, weight] : weights)
        total += weight;

    const float draw = Random(0, total);
    float reached = 0;
    for (const auto& [element, weight] : weights) {
        reached += weight;
        if (reached >= draw)
            return element;
    }
    return std::prev(weights.end())->first;
}
