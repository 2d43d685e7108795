#pragma once

#include "core/containers/uber_dictionary.h"
#include "engine/prelude.h"

#include "progress/tips/game_tip_type_id.h"

class Component_TomeTipObj;
class MatchObjectDefinition;

class SaveData_Tutorial;
enum class DataLoadStateID;

// A scripted tip: a short dialog that explains a part of the game.
class TomeTip {
public:
    // Reads the next chunk of the tip table.
    static void LoadTips(DataLoadStateID& loadState, float& scriptLoadPercent);
    static void CleanUpAfterLoad();
    static void InitFromSaveData(const Shared<SaveData_Tutorial>& data);
    static void ResetAllProgress();
    static inline std::vector<std::string> TipsShownBefore;
    // Each is false when the tip is unknown or was not shown.
    static bool ShowDialog(const std::string& id);
    static bool ShowGameTip(const std::string& tipID);
    static bool ShowGameTip(GameTipTypeID tip, const Shared<MatchObjectDefinition>& def = nullptr);
    static bool ShowGameTip(const Shared<MatchObjectDefinition>& def);
    // Shows the next tip that had to wait, if it now can.
    static void TryShowWaitTips();
    // Ends the tip on screen and forgets those that wait.
    static void CLear();
    static void HideShowingTmomTip();
    static Shared<SaveData_Tutorial> GetSaveDataObject();

    static inline UberDictionary<std::string, Shared<TomeTip>> Tips{"Tips"};
    // From `Code` to the tip's id.
    static inline engine::OrderedMap<int, std::string> tipCodeDict;

    int Code = 0;

    bool Show(const Ref<Component_TomeTipObj>& source, bool manual, bool cinematic,
              const Shared<MatchObjectDefinition>& def);

    bool EverViewed = false;
    bool LockInput = false;
    bool DeleteOnDone = false;
};
