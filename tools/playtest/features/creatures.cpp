// Elves, their houses, and enemies.

#include "data/definitions/match_object_definition.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/enemy_director.h"
#include "garden/creatures/shouts.h"
#include "garden/creatures/ui_panel_set_elves_name.h"
#include "playtest/driver.h"
#include "ui/framework/ui_system.h"

#include <array>

namespace playtest {
namespace {

// Lets scripts read and arrange elves and enemies. The states and queries build their Json afresh
// from the live objects at each reading, and the arrangements change those same objects, most of
// them running a frame or two afterwards so that the game takes up the change. Commands about one
// elf find it by its index in Monster::Monsters, the order in which `elves` lists them, so the
// first is 0; with three elves, 3 or -1 fails the script.
Ref<Monster> RequireElf(Words& words) {
    const int index = words.Int();
    if (index < 0 || index >= Monster::NumMonsters())
        Fail("there is no elf {}", index);
    return Monster::Monsters[index];
}

const State kElves("elves", "Each elf, oldest first: kind, name, state, jobs, inside, carrying", [] {
    Json elves = Json::Array();
    for (const Ref<Monster>& elf : Monster::Monsters) {
        // An elf with nothing in hand gives an empty string under `carrying`, so the key is there
        // for each elf.
        elves.Add(Json::Object({{"kind", elf->GetPrefabName()},
                                {"name", elf->FirstName},
                                {"state", EnumName(elf->MonsterState)},
                                {"jobs", elf->m_workCapacityLeft},
                                {"inside", static_cast<bool>(elf->HomeCurrentlyInside)},
                                {"carrying", elf->m_carryObject ? elf->m_carryObject->GetPrefabName() : ""}}));
    }
    return elves;
});

const Query kElvesIn("elves_in[STATE]", "How many elves are in a state, such as Harvest", [](const std::string& state) {
    // The text between the brackets is parsed as a MonsterStateID, and value() demands that this
    // worked: an unknown name does not count as zero elves.
    return Json(Monster::CountNumInState(ParseEnum<MonsterStateID>(state).value()));
});

// An elf stands off the land when the middle of its feet is over the sea or the fog; one indoors or held by the
// pointer is not counted.
const State kElvesOffLand("elves_off_land", "The elves that stand over the sea or the fog, as kind and state", [] {
    Json off = Json::Array();
    const Ref<Board> board = Board::Instance();
    for (const Ref<Monster>& elf : Monster::Monsters) {
        // Without a board no elf can be judged, so the result is then an empty array, the same as
        // when all stand on land.
        if (!board || !elf || elf->HomeCurrentlyInside || elf->Selected())
            continue;
        const Ref<Cell> under = board->GetCell(elf->X(), elf->Y());
        // No cell at the elf's position counts as off the land, and this test must come first,
        // because Fogged is asked of the cell itself.
        if (!under || under->Fogged())
            off.Add(Json(elf->GetPrefabName() + " " + std::string(EnumName(elf->MonsterState))));
    }
    return off;
});

const State kEnemies("enemies", "How many enemies there are", [] { return Json(Enemy::GetNumLivingEnemies()); });

const State kDirector("director", "The level's enemy schedule: scenario, spawns, onslaughts, wave, sent", [] {
    const Ref<EnemyDirector> director = EnemyDirector::Instance();
    // The object below reads through Scenario, so a director that has none is answered like a
    // missing one, with an empty Json().
    if (!director || !director->Scenario)
        return Json();
    return Json::Object({{"scenario", director->Scenario->ID},
                         {"spawns", EnumName(director->SpawnState())},
                         {"onslaughts", EnumName(director->OnslaughtState())},
                         {"wave", director->OnslaughtWave()},
                         {"sent", director->TotalSpawnedNormally()}});
});

const Query kEnemiesIn("enemies_in[STATE]", "How many enemies are in a state, such as KillTile",
                       [](const std::string& state) {
                           return Json(Enemy::CountNumInState(ParseEnum<EnemyStateID>(state).value()));
                       });

const Arrangement kCreature("creature NAME X,Y", "Puts an elf or an enemy over a cell",
                            [](Driver& driver, Words& words) {
                                const std::string name = words.Text();
                                Driver::ReadAhead(std::array{name});
                                const Ref<DrawnObject> creature = DrawnObject::Create(name);
                                // The pair is a cell's coordinates, not a position: CellCenter
                                // converts it, so the creature starts in the middle of that cell.
                                creature->SetRootPosition(Board::CellCenter(words.Pair()));
                                driver.RunFrames(2);
                            });

const Arrangement kJobs("jobs ELF N", "Sets how many jobs an elf can do before it must sleep",
                        [](Driver&, Words& words) {
                            const Ref<Monster> elf = RequireElf(words);
                            // Replaces what is left instead of adding to it: after `jobs 0 2`, elf
                            // 0 shows 2 under `jobs` in `elves`, whatever it had before.
                            elf->m_workCapacityLeft = words.Int();
                        });

const Arrangement kRename("rename ELF", "Opens the naming panel for an elf", [](Driver& driver, Words& words) {
    // The elf is looked up while the request is built, so a bad index fails before any panel
    // opens.
    const auto request = MakeShared<SetElfNamePopupDefinition>(false, RequireElf(words), nullptr);
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_SetElvesName>(request));
    driver.RunFrames(1);
});

const Arrangement kShout("shout ELF TEXT", "Makes an elf say something, in the words that float over it",
                         [](Driver& driver, Words& words) {
                             // Taken in a statement of its own because C++ leaves the order of a
                             // call's arguments open: inside the call below, the text could be
                             // read before the elf's index.
                             const Ref<Monster> elf = RequireElf(words);
                             Shouts::Shout(words.Text(), Shouts::kFriendlyStyle, elf);
                             driver.RunFrames(2);
                         });

} // namespace
} // namespace playtest
