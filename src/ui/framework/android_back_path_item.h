#pragma once

#include <string>
#include <vector>

enum class AndroidBackPathItemTypeID { LoadWorldMap, LoadLevel };

// A place that the player has passed through. Its static side keeps the path of those, and decides what the back key
// does.
class AndroidBackPathItem {
public:
    // Turns the page of a tip, or else closes the top panel, or else at home asks whether to quit.
    static void AndroidBackButtonPressed();

    static void ResetAndInitStack() { BackButtonStack.clear(); }
    // Neither repeats the last item.
    static void AddWorldMap();
    static void AddLevel(const std::string& levelID);
    static bool IsLastItemWorldMap();
    static bool IsLastItemLevelId(const std::string& levelID);
    // There is no going back into a level that has ended, nor to the map that it was entered from.
    static void LevelJustWonOrLost(const std::string& levelID);
    static void CleanLastItemsIfDupesOfCurrentLocation();
    static std::string GetAsString();
    // GetAsString gives the path as text; this prints nothing.
    static void TryPrintDebugBackButtonStack() {}

    bool operator==(const AndroidBackPathItem&) const = default;

    // Oldest first.
    static std::vector<AndroidBackPathItem> BackButtonStack;

    AndroidBackPathItemTypeID Type = AndroidBackPathItemTypeID::LoadWorldMap;
    std::string TargetLevelID;
};
