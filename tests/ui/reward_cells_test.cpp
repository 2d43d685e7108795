/*
 * Fills one reward cell with each kind of reward in turn and measures the picture it makes against
 * the room in the cell.
 */
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/rewards/reward_cells.h"

namespace {

using RewardCells = GameTest;

TEST_F(RewardCells, EveryKindOfRewardHasAPictureThatFitsItsCell) {
    BootToHome();
    const auto cell =
        Instantiate("UI_GiftReward_Item", UISystem::Instance().ugui_popupTran())->GetComponent<UI_GiftReward_Item>();
    const Ref<SceneObject> slot = cell->drawnObjectContainer->Object();
    const Vector2 room = engine::RectTransform::Of(slot)->Size();

    for (const std::string& name : engine::Split(
             "gems coins stone energy ElfEnergy bomb plane HoriAndVert colorbomb spoon brush jigsaw glove bell billing "
             "Match3Shop_Pack1 Match3Shop_Pack2 EventCoin EventEnergy MatchEnergy_1 Dreamflower_8 InfiniteEnergy "
             "InfiniteHoriAndVert InfiniteColorBomb InfiniteBigBomb InfiniteDoubleTomato",
             ' ')) {
        SCOPED_TRACE(name);
        // Filling runs over several frames at need, so the task is held and waited for before
        // anything is measured.
        const Task<> filling = cell->SetRewardItem({name, 3600});
        ASSERT_TRUE(RunUntil([&] { return filling.IsDone(); }));
        ASSERT_TRUE(cell->Object()->IsActive());
        // The same cell is used again for each name, so the picture of the one before must have
        // gone.
        ASSERT_EQ(slot->ChildCount(), 1);
        const Rect drawn = slot->GetComponentInChildren<engine::Image>()->GetRectTransform()->RectIn(slot);
        // The larger of the two ratios must be near 1: the picture fills its room one way and
        // stays within it the other.
        EXPECT_NEAR(std::max(drawn.width / room.x, drawn.height / room.y), 1, 0.1);
        EXPECT_LT(engine::Length(drawn.Center()), 6);
    }
    // The last name of the list is an Infinite one, whose amount is a time: 3600 seconds read as
    // an hour.
    EXPECT_EQ(slot->GetComponentInChildren<engine::Text>()->GetText(), "1h");

    cell->SetRewardItem({"moveChance", 1});
    EXPECT_FALSE(cell->Object()->IsActive());
}

} // namespace
