#pragma once

#include "camp/world/qz_friend_camp.h"

#include <optional>

class Cell;
namespace engine {
class FrameBudget;
}
class SaveData_DeathComponent;
enum class GameActionTypeID;

// A friend's camp, to look at: the friend's land rebuilt from the home map with its fog and dead land, the friend's
// objects where they were left, and some of the friend's creatures drifting about, all as pictures. Nothing of it is
// saved; the visitor pans, zooms and leaves.
class QzCamp : public Component {
public:
    // The cover of each kind of fog goal.
    static const std::map<GameActionTypeID, std::string> fogPrefabMap;

    void Describe(Fields& fields) override;

    Task<> LoadCamp(Shared<QzUserModel> user, Shared<QzFriendCamp> campData);
    // Back to the player's own home.
    void QuitCamp();
    void OnReportClicked();
    // The lower corner of a random tile.
    Shared<QzDestination> GetDragonDestination() const;
    void StartMusic() {}

    const std::vector<QzIndex>& VisibleIndices() const { return visibleIndices; }
    const std::vector<QzIndex>& FoggedIndices() const { return foggedIndices; }
    const QzGrid<Ref<Cell>>& Ground() const { return ground; }

private:
    void OnCreated() override { SetEnabled(false); }
    void LateUpdate() override;
    // As the visitor leaves, what the view no longer shows goes to sleep a share a frame while the panels close.
    void SleepOutOfSight();

    // Each tile, cover, object and creature spends its cost from the budget.
    Task<> LoadTiles(QzGrid<bool> fogs, QzGrid<bool> deaths, QzGrid<Shared<SaveData_DeathComponent>> deathComps,
                     Shared<engine::FrameBudget> budget);
    Task<> LoadFogCovers(QzGrid<bool> fogs, Shared<engine::FrameBudget> budget);
    Task<> LoadObjects(Shared<engine::FrameBudget> budget);
    Task<> LoadCreatures(Shared<engine::FrameBudget> budget);
    void SetUpCamera(QzIndex size, const QzGrid<bool>& fogs);
    // The middle of the land that no fog covers, where the visitor's view opens; none without such land.
    std::optional<Vector2> ClearLandCentre(const QzGrid<bool>& fogs) const;
    Ref<SceneObject> Place(const Ref<SceneObject>& root, Vector3 position) const;

    std::optional<QzIsometric> iso;
    QzGrid<Ref<Cell>> ground;
    std::vector<QzIndex> visibleIndices;
    std::vector<QzIndex> foggedIndices;
    Shared<QzUserModel> user;
    Shared<QzFriendCamp> friendCampData;
    // The next of the camp's objects to be looked at as the visitor leaves.
    std::size_t nextToSleep = 0;
};
