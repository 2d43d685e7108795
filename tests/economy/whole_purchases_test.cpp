// A spend and what it buys reach the store in one commit, whatever each of them writes: a kill at any moment finds
// both or neither.

#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/fog_map.h"
#include "garden/board/meta_cell.h"
#include "match3/bridge/match3_item_manager.h"
#include "platform/storage/save_utils.h"
#include "services/analytics/econ_types.h"
#include "services/save/level_records.h"
#include "services/save/qz_save_load.h"
#include "support/after_a_kill.h"
#include "support/game_test.h"

#include <tuple>

namespace {

using WholePurchases = GameTest;

// The gems, the big bombs in stock and how many objects lie on the home's board.
std::tuple<int, int, int> Holds(const StoredAfterAKill& stored) {
    int onBoard = 0;
    if (const auto level =
            QzSaveLoad::LoadFromString([]() -> Shared<ISyncObject> { return MakeShared<SaveData_Level>(); },
                                       "Level_Home", stored.text("Level_Home"))
                .As<SaveData_Level>())
        onBoard = static_cast<int>(level->m_drawnObjectsData.size());
    return {stored.number("play_base_premium"), stored.number("Match3ItemCount_5"), onBoard};
}

// An empty cell of the home out of the fog, where an object is saved with the board.
Shared<MetaCell> ClearCell(const Board& board) {
    for (const Ref<Cell>& cell : board.EmptyLivingCells) {
        if (board.m_fogMap->IsClearAt(cell->XIndex(), cell->YIndex()))
            return MakeShared<MetaCell>(cell);
    }
    return nullptr;
}

// A crowded home, so that the board's text takes the worker several frames. The purchase takes gems, which the
// player's record holds, and gives bombs, whose stock is stored at once, and an object on the board.
TEST_F(WholePurchases, ASpendAndWhatItBuysReachTheFileInOneCommit) {
    BootToHome();
    const Board& board = *Board::Instance();
    for (std::size_t i = 0; board.EmptyLivingCells.size() > 20; ++i)
        MatchObjectDefinition::GetDefinition(i % 2 ? "Bush_2" : "Grass_3")
            ->CreateInMetaCell(MakeShared<MetaCell>(board.EmptyLivingCells.back()));
    Currencies::SetPremium(100);
    Match3ItemManager::Instance().ItemCount_BigBomb = 0;
    Match3ItemManager::Instance().AddItem(match3::PropsType::BigBomb, 0);
    QzSaveLoad::AutoSaveLevel();
    SaveUtils::StoreHeldWrites();
    Tick(2);
    const auto before = Holds(InTheFile(device));
    ASSERT_EQ(std::get<0>(before), 100);
    const auto after = std::tuple(60, std::get<1>(before) + 2, std::get<2>(before) + 1);

    ASSERT_TRUE(ClearCell(board));
    QzSaveLoad::SaveTogether([&] {
        Currencies::Charge(CurrencyID::Premium, 40, EnumEconSpendType::BUY_ITEM);
        Match3ItemManager::Instance().AddItem(match3::PropsType::BigBomb, 2);
        MatchObjectDefinition::GetDefinition("Bush_2")->CreateInMetaCell(
            MakeShared<MetaCell>(board.EmptyLivingCells.back()));
    });
    int heldFrames = 0;
    for (int frame = 0; frame < 600 && Holds(InTheFile(device)) != after; ++frame) {
        for (const auto& found : {Holds(InTheFile(device)), Holds(OnceThisFrameCommits())})
            EXPECT_TRUE(found == before || found == after) << "frame " << frame;
        ++heldFrames;
        Tick();
    }
    EXPECT_EQ(Holds(InTheFile(device)), after);
    EXPECT_GE(heldFrames, 2) << "the board's text was made while the game went on";
}

} // namespace
