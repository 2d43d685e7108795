#pragma once

#include <optional>

#include "match3/level/level_status.h"
#include "match3/model/types.h"
#include "platform/common/singleton.h"

enum class SceneID;

namespace match3 {

class CellModel;

enum class GameResult { Pass, Fail, Quit };

// The scene-level manager of the match-3 mode: it enters and leaves the play scene, and knows which level is played.
class GameManager : public Qelm::Singleton<GameManager> {
public:
    using ConveyorArrows = engine::OrderedMap<Ref<CellModel>, Vector2>;

    // EventManager events
    static constexpr std::string_view ResourceDownloadStatusChange = "GameManagerResourceDownloadStatusChange";
    static constexpr std::string_view EVENT_ON_PREPARE_QUIT_GAME = "GameManager.EVENT_ON_PREPARE_QUIT_GAME";

    inline static bool GameIsActive = true;
    static constexpr bool IsCheat() { return false; }
    static constexpr bool IsMapScene() { return false; }

    // Scenes

    SceneID CurrSceneType{}; // PlayScene during a level, and APP_LOADER otherwise.
    SceneID LastSceneType{};
    uint64_t intoMapCount = 0;

    bool IsLevelScene() const;
    // Has the game load the play scene for a level.
    void GotoLevelScene(int level);
    // The same without the game's loading screen.
    void GotoLevelSceneDirect(int level);
    void GoToScene(SceneID type);
    void ChangeScene(SceneID type);
    // Closes the level's status. The caller goes on with `QuitScene`, and then loads the garden.
    void ExitScene();
    void GotoLevelSelectDirect() { ExitScene(); }
    void GotoMapScene();
    void QuitScene();

    // Below 0 restarts the count of the time spent in the scene, 0 pauses it, and above 0 resumes it.
    void SetSceneTimeStatus(int value);
    // Seconds
    int64_t CurrSceneTimeCount();

    // The level

    Shared<LevelStatus> CurrLevelStatus; // Empty outside a level.
    engine::OrderedMap<StartPropType, int> SelectedStartPropDict;
    uint64_t GameResultCount = 0; // How often in a row the last result was repeated.

    int CurrLevel() const { return CurrLevelStatus ? CurrLevelStatus->Level : -1; }
    GameResult GameResult_() const { return m_gameResult; }
    void SetGameResult(GameResult result);

    // The arrows to draw: the first and last cell of each belt of the grid built last, with the direction of travel.
    ConveyorArrows ConveyorArrowDic;
    // Puts them on the board and forgets them.
    void CreateConveyorArrow();

    // Launch

    bool IsLaunched = false;
    Event<> LaunchComplete;
    // A listener for GameConfig::LoadComplete.
    void OnConfigsLoaded();

private:
    void OnCreated() override { SetSceneTimeStatus(-1); }
    void OnApplicationPause(bool paused) override { SetSceneTimeStatus(paused ? 0 : 1); }
    void OnApplicationQuit() override;

    void LoadLevelBefore(SceneID type);
    Routine InitGame();

    GameResult m_gameResult = GameResult::Quit;
    int64_t m_currSceneTimeCount = 0;
    std::optional<int64_t> m_currSceneTimeStart; // Empty while paused.
};

} // namespace match3
