#pragma once

#include "engine/tween/tween.h"
#include "engine/values/json.h"
#include "engine/values/ordered_map.h"
#include "match3/level/tutor_config.h"
#include "platform/common/singleton.h"

#include <set>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine
namespace match3 {
class CellModel;
}

// The pieces that a tutorial step shows. They belong to the level's HUD, which hands them to the level as it starts,
// except for the fingers, which are made on each level's board so as to stand in its frame: a cell at (column, row).
class TutorPanel : public Component {
public:
    static constexpr auto kMoveFinger = "match3/level/TutorMoveFinger";
    static constexpr auto kTapFinger = "match3/level/TutorTapFinger";

    void Describe(Fields& fields) override;
    // Makes the fingers on this board, unless they are there.
    void PlaceFingers(const Ref<SceneObject>& board);

    Ref<engine::CanvasGroup> DescBox;
    Ref<engine::Text> DescContent;
    Ref<SceneObject> PropMask;      // Dims the bars, all but the part of the top bar that a step lights up.
    Ref<SceneObject> TouchBroad;    // Catches the tap that ends a tap-to-continue step.
    Ref<engine::Text> DescContinue; // Says so, on the description's parchment below its words.
    Ref<SceneObject> moveFinger;
    Ref<SceneObject> doubleClickFinger;

    // The tap on the touch catcher.
    void OnTouchBroad();
    // Whether the step waits for a tap on the screen: the catcher is up, and the description says so under its words,
    // which make room for the line.
    void AskForTap(bool asks);
    // Runs a step's timeout for as long as this scene lives.
    void StartTimeout(Routine routine) { m_timeout = StartRoutine(std::move(routine)); }
    void StopTimeout() { m_timeout.Stop(); }
    // Writes a step's words, by their term, into the description; it writes them again when the language changes.
    void WriteDesc(std::string term);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void HearLanguageChanged();
    Routine FollowLanguage();

    RoutineHandle m_timeout;
    std::string m_descTerm;
    // The description's height and its words' lower edge above the parchment's, as the layout has them.
    // The parchment as laid out, before a line that asks for a tap makes room for itself.
    struct Rest {
        float height;
        float y;
        float wordsBottom;
    };
    static constexpr float kLineGap = 2;
    static constexpr float kSink = 22; // of the parchment's lower wood, off the screen's edge
    std::optional<Rest> m_rest;
};

// Runs the scripted tutorial steps of match-3 levels: when the board of a level settles after a given number of moves,
// a step of that level and move count darkens all but some cells, points at the ones to play with a finger, and lets
// only those be touched until it is done. Nothing is saved: a level's steps show each time it is played.
class Match3TutorManager : public SingletonClass<Match3TutorManager> {
public:
    using Cell = Ref<match3::CellModel>;
    using Step = Shared<match3::TutorConfig>;

    static constexpr auto kConfigAddress = "Eliminate/tutoConf";
    // A step is never up for longer.
    static constexpr float kStepTimeout = 30;

    // These two are constants that nothing reads.
    static constexpr bool IsEnable = true;
    static constexpr bool IsFailOver = true;

    bool IsInit = false;
    Step currTutor;
    engine::Tween touchDelayTweener; // Runs while the step may not yet be tapped away.
    std::vector<Step> tutorConfigs;
    std::set<int> hasTutorLevels; // The level numbers with at least one step.

    // Readies the steps for the level, which calls it as it starts; the first call reads the configuration, unless it
    // was read ahead.
    void TutorInit();
    // Reads the configuration once, ahead of the first level's start, which would otherwise read it in its frame.
    void ReadConfigurationAhead();
    // Whether a step is due; it becomes the current one.
    bool HasTutorInStart(int level, int movestep);
    Step GetTutorDataByLevelAndMove(int level, int movestep) const;
    void ExecuteTutor(Step step);
    // Places the finger of the current step.
    void DealGuideHolder();
    // Ends the current step, and starts the next one of a tap-to-continue step.
    void TutoDone();
    // Ends the tutorial of the level.
    void TutorEnd();

    bool IsTutorOver() const { return _isTutorOver; }
    // Becoming over runs TutorEnd.
    void SetIsTutorOver(bool over);

    bool isTutorAct() const { return static_cast<bool>(currTutor); }
    bool IsAllowMove(const Cell& cell) const;
    // False when the current step controls any of them.
    bool CheckCellClickable(const std::vector<Cell>& cells) const;

    // For testers
    void Debug_RunTutorByLevelAndMove(int level, int movestep);
    void Debug_EndTutor() { TutorEnd(); }

private:
    void ReadConfiguration();
    void OnLevelDestroyed();
    void HideStepPieces();
    static void LightTopBar(const std::string& part);

    bool _isTutorOver = true;
    bool m_configurationRead = false;
    engine::OrderedMap<std::string, engine::Json> datadict;
    std::vector<engine::Json> tutorDataList;
};
