#pragma once

#include "core/containers/uber_dictionary.h"
#include "core/formats/excel_text_database.h"
#include "engine/prelude.h"
#include "progress/tips/game_tip_type_id.h"
#include "ui/widgets/bouncing_arrow.h"

#include <deque>
#include <functional>
#include <optional>

class Component_TomeTipObj;
class MatchObjectDefinition;
class SaveData_Tutorial;
enum class DataLoadStateID;

// One page of a tip.
class TomeTipStep {
public:
    TomeTipStep(std::string speaker, std::string focalObject, HelpArrowTypeID arrow, std::string header,
                std::string body, int pageNumber);

    // The localised texts; empty for an empty key.
    std::string Header() const;
    std::string Text() const;
    bool HasSpeaker() const { return !SpeakerPrefab.empty(); }
    bool HasFocalObject() const { return !FocalObjectPrefab.empty(); }

    std::string m_locKey_header;
    std::string m_locKey_body; // "CINEMATIC_ONLY" is kept as empty
    std::string SpeakerPrefab;
    std::string FocalObjectPrefab;
    HelpArrowTypeID ArrowID = HelpArrowTypeID::NONE;
    int PageNumber = 1;
};

// A scripted tip: a short dialog of one or more pages that explains a part of the game. The tips are the rows of the
// text table "Dialogs", one row a page, and those that the player has read are kept in the tutorial record.
class TomeTip : public engine::SharedObject {
public:
    static constexpr const char* k_DataResourceFileName = "Dialogs";
    static constexpr int k_rowsToLoadPerFrame = 5000;

    // --- Loading, a share of rows each frame ---

    static void Init();
    static void LoadTips(DataLoadStateID& loadState, float& scriptLoadPercent);
    static DataLoadStateID LoadRow(int index);
    // Reads one row into a new tip, or a further page of the tip made last. Throws on a code used twice.
    static void LoadRow(const ExcelRow& row);
    static void CleanUpAfterLoad();
    // Starts over with another table, as a test or a reload does.
    static void UseTable(ExcelTextDatabase table);

    // --- The record ---

    static void InitFromSaveData(const Shared<SaveData_Tutorial>& data);
    static Shared<SaveData_Tutorial> GetSaveDataObject();
    static void ResetAllProgress();

    // --- Showing. Each is false when the tip is unknown or was not shown. ---

    static bool ShowDialog(const std::string& id);
    static bool ShowDialog(const Shared<MatchObjectDefinition>& def);
    static bool ShowGameTip(const std::string& tipID);
    static bool ShowGameTip(GameTipTypeID tip, const Shared<MatchObjectDefinition>& def = nullptr);
    static bool ShowGameTip(const Shared<MatchObjectDefinition>& def);
    static Shared<TomeTip> GetTip(GameTipTypeID tip) { return GetTip(EnumName(tip)); }
    static Shared<TomeTip> GetTip(const std::string& id) { return Tips.Get(id); }
    static bool EverShown(GameTipTypeID tip);
    static bool IsCanShowGameTip(GameTipTypeID tip);
    static void SetGuideControl(const std::string& id);
    static bool AnyTutorialShowing();
    static void HideShowingTmomTip();

    // --- Tips that wait for the panels to close ---

    static void AddWaitShowQueue(const std::string& name, std::function<void()> action);
    // Serves one waiting tip, if nothing is up.
    static void TryShowWaitTips();
    static void EndAction() {}
    // Ends the tip on screen and forgets those that wait; remembered actions stay.
    static void CLear();

    // --- One tip ---

    bool Show(const Shared<MatchObjectDefinition>& def) { return Show(nullptr, false, true, def); }
    bool Show(const Ref<Component_TomeTipObj>& tomeTipObjectComponent, bool tipRequestedManuallyByPlayer,
              bool showCinematic, const Shared<MatchObjectDefinition>& def);
    // Without the checks, from page 1.
    void ShowDirect();
    bool IsCanShow() const;
    void ClearProgress() { EverViewed = false; }
    void ResetCurrentStep();

    void Advance();
    void GoBackOnePage();
    void SaveCompletedState();
    void TomeTipFinishedShowing();
    void ShowDoubleTapArrowOnFlower();

    bool HasMultiplePages() const { return Steps.has_value(); }
    int NumPages() const { return Steps ? static_cast<int>(Steps->size()) : 1; }
    bool OnLastPage() const { return CurrentStep.PageNumber == NumPages(); }

    static inline UberDictionary<std::string, Shared<TomeTip>> Tips{"Tips"};
    static inline std::vector<std::string> TipsShownBefore;
    // From `Code` to the tip's id, while the table is read.
    static inline engine::OrderedMap<int, std::string> tipCodeDict;

    std::string ID = "UNSET";
    std::string m_showInWorldMapAfterLevel;
    std::string m_locKey_header; // the header now shown
    std::string m_cinematicsID;
    int NumSteps = 1;
    bool AutoWin = false;
    bool OnlyOnce = false;
    bool LockInput = false;
    bool DeleteOnDone = false;
    bool ForceEvenIfTutorialIsOff = false;
    bool EverViewed = false;
    int Code = 0;
    bool DialogComplete = false;
    bool IsGuideControlTip = false;
    TomeTipStep CurrentStep;
    std::optional<std::vector<TomeTipStep>> Steps; // none for a tip of one page

    explicit TomeTip(const ExcelRow& row);

private:
    void AddStep(std::string speakerPrefab, std::string focalObjectPrefab, HelpArrowTypeID arrowID,
                 std::string locKeyHeader, std::string locKeyText);
    void GoToPage(int pageNumber);
    void FillDialog(const Shared<MatchObjectDefinition>& def);

    // Page 1 as the first row gave it.
    std::string m_speakerPrefab, m_focalObjectPrefab;
    HelpArrowTypeID m_arrowID = HelpArrowTypeID::NONE;
    std::string m_locKeyHeader, m_locKeytext;

    static inline Ref<Component_TomeTipObj> s_mostRecentTomeTipObjectComponent;
    static inline const ExcelTextDatabase* dbForLoad = nullptr;
    static inline int s_currentLoadRow = 0;
    static inline Shared<TomeTip> s_lastTipCreated;
    static inline std::optional<ExcelTextDatabase> regularDbCached;
    static inline int totalEntries = 0;
    static inline std::deque<std::string> waitQueue;
    static inline engine::OrderedMap<std::string, std::function<void()>> waitQueueAction;
};
