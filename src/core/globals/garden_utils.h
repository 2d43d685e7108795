#pragma once

#include "core/globals/gift_reward.h"
#include "engine/prelude.h"
#include "engine/values/encoding.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Json;
} // namespace engine

namespace match3 {
enum class ElementColor;
}

class MatchObjectDefinition;
enum class CategoryID;

enum class LayoutType { Circle, Spiral, Star, Heart };

// Functions that several of the garden's features share.
class GardenUtils {
public:
    // Gzip. Nothing in gives nothing out; data that is no gzip throws std::runtime_error.
    static engine::Bytes CompressString(std::string_view text) { return CompressBytes(engine::AsBytes(text)); }
    static engine::Bytes CompressBytes(engine::ByteView data);
    static std::string DecompressToString(engine::ByteView bytes);
    static engine::Bytes DecompressBytes(engine::ByteView bytes);

    // Whether the signed-in user is listed in content/test_users.json. Those get the local event schedule.
    static bool IsTestUser();

    // Layouts. `size1` is the radius, or a spiral's growth for each element; `size2` a spiral's turns or a star's
    // inner radius.
    static std::vector<Vector3> GetLayoutPositions(LayoutType type, int elementCount, Vector3 center, float size1,
                                                   float size2 = 0);
    // Flies each root to the target of the same index, one after another. Their board state is not touched.
    static void FlyToLayout(std::vector<Ref<SceneObject>> elements, std::vector<Vector3> targetPositions,
                            float duration, float arcHeight, float launchInterval, int maxParallel);
    static Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static void MakeLootOrbsToHeart();

    // Texts
    // A goal's text with "{NAME}", "{PLURAL}", "{Lvl}", "{#}", "{DNW}" and "{0}" filled in.
    static std::string DoSubstitutions(std::string_view locKey, std::string_view prefabName,
                                       std::string_view iconPrefab, int timesToComplete);
    static std::string GetFinalMatchObjectDescription(std::string_view baseStr,
                                                      const Shared<MatchObjectDefinition>& mDef);
    // The garden object that stands for a match-3 colour; empty when there is none.
    static std::string ElementColor2ObjectTarget(match3::ElementColor color);
    static std::string GetHierarchyPath(const Ref<SceneObject>& obj) { return obj ? obj->Path() : ""; }

    // Dates and parsing
    // Local midnight.
    static engine::DateTime GetMondayOfCurrentWeek();
    // By the server's clock: Monday is 1 and Sunday 7.
    static int GetWeekDay();
    // In UTC, which a text without an offset is taken to be.
    static engine::DateTimeOffset SafeParseStringToDateTimeOffset(std::string_view str,
                                                                  engine::DateTimeOffset defaultValue = {});
    // "2,7", or one number for both; (0, 0) for an empty text. Throws std::invalid_argument.
    static std::pair<int, int> ParseRange(std::string_view input);
    // From two members of a table row; empty unless both are there and the count is an integer.
    static GiftReward ToGiftReward(const engine::Json& dict, std::string_view itemKey, std::string_view numKey);

    // Presentation and housekeeping
    // `uiCamera` is empty for an overlay canvas.
    static void AlignUIElement(const Ref<SceneObject>& follower, const Ref<SceneObject>& target,
                               const Ref<engine::Camera>& uiCamera);
    static void PlayShakeAnimation(const Ref<SceneObject>& targetButton);
    // Hands freed memory back to the system.
    static void CleanMemory();
    // The same once what the scenes let go of is all freed, which after a change of scene takes some frames (trimmed
    // sooner it would find little to hand back), in the main loop's idle time between frames, once no other thread of
    // the game's is at work. The trim takes every heap's lock in turn, each thread's own and the game's, and holds it
    // while it walks that heap: on a thread of its own it would stop the frame at its first allocation until it was
    // done, for as long as a busy processor kept the trimming thread waiting, and on the game's thread it would wait
    // for a worker that holds its own heap's lock, mid-allocation, for as long as the processor kept that worker from
    // running or the kernel kept it in a fault.
    static void CleanMemoryOnceFreed();
    // Reports a purchase to every task list that counts them.
    static void ExecuteShopCategoryTask(CategoryID categoryID);
};
