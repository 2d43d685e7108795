/*
 * Declares the store of shout lines and the two ways to show one: by category, which picks the
 * line, or with a text already made.
 */
#pragma once

#include "engine/prelude.h"

class DrawnObject;
struct TableRow;

enum class ShoutCategoryID { EnemyAppear, UserDirect, BattleCry, Hi };

// What creatures call out now and then.
class Shouts {
public:
    static constexpr auto k_DataResourceFileName = "Shouts";
    static constexpr auto kFriendlyStyle = "FloatingTextPro_ShoutYelloPurple";
    static constexpr auto kHostileStyle = "FloatingTextPro_ShoutRed";

    static void LoadShouts();
    // Empty when the category has no lines.
    static std::string GetShout(ShoutCategoryID category);
    static void Shout(ShoutCategoryID category, const std::string& prefabID, const Ref<DrawnObject>& aboveObject);
    // The arguments are taken by value because the task waits for a prefab and may outlive the
    // caller's own strings.
    static Task<> Shout(std::string shoutText, std::string prefabID, Ref<DrawnObject> aboveObject);

private:
    static void AddShout(const TableRow& row);

    // Holds localization keys, not texts: GetShout translates at the moment of use.
    static inline engine::OrderedMap<ShoutCategoryID, std::vector<std::string>> ShoutSets;
};
