// Loot orbs, and boards without room.

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_orb.h"
#include "garden/board/board.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/drawn_object.h"
#include "playtest/driver.h"
#include "playtest/vocabulary.h"

#include <array>
#include <string>
#include <vector>

namespace playtest {
namespace {

// Sets up garden boards for scripts, with a loot orb over one cell or objects on every free one.
// Both arrangements read ahead for the names they were given before they make anything, and then
// run one frame.
const Arrangement kOrb("orb X,Y NAME...", "Floats a loot orb with these objects over a cell",
                       [](Driver& driver, Words& words) {
                           const Vector2 point = Board::CellCenter(words.Pair());
                           // The first name is read outside the loop, so that names[0] exists
                           // below even when no other follows.
                           std::vector<std::string> names{words.Text()};
                           while (!words.AtEnd())
                               names.push_back(words.Text());
                           Driver::ReadAhead(names);
                           const Ref<DrawnObject> orb = LootOrb::Create(names[0]);
                           // Starts at 1 because Create has already been given the first name: of
                           // A, B and C, only B and C are added here.
                           for (size_t i = 1; i < names.size(); ++i)
                               orb->GetComponent<LootOrb>()->AddTreasure(names[i]);
                           orb->SetRootPosition(point);
                           driver.RunFrames(1);
                       });

const Arrangement kFill("fill NAME", "Puts an object of one cell on every free cell", [](Driver& driver, Words& words) {
    const auto kind = MatchObjectDefinition::GetDefinition(words.Text());
    Driver::ReadAhead(std::array{kind->PrefabName});
    // Each MetaCell is made from a single cell, which is why the kind must be one that fills just
    // one.
    for (const Ref<Cell>& cell : Board::CellList(Board::Instance()->EmptyCells))
        kind->CreateInMetaCell(MakeShared<MetaCell>(cell));
    driver.RunFrames(1);
});

} // namespace
} // namespace playtest
