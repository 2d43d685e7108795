/*
 * Checks the book of elves against a live board: its cards, the merges it offers, the breeds it
 * remembers and the eggs it sells. Most tests place objects, build a book or a controller from the
 * board, and compare its answers. Discovered and seen breeds also pass through the saved record,
 * which outlasts the objects. Merge answers are cached outside any single book, so a test that
 * changes the number of copies has to clear that cache before asking again.
 */
#include "camp/elves_book/elves_book.h"
#include "camp/elves_book/elves_book_controller.h"
#include "camp/elves_book/elves_book_record.h"
#include "core/formats/qz_binary.h"
#include "data/catalogues/shop_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/discovery_chain.h"
#include "economy/currencies.h"
#include "game/game.h"
#include "garden/creatures/monster.h"
#include "garden/objects/meadow_test.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "support/stand_in_definitions.h"

namespace {

using namespace Harrowick::Garden::ElvesBook;
using testing::ElementsAre, testing::IsEmpty, testing::StartsWith;
using enum ElvesBookItem::MergeInfo;

constexpr auto kBreed = "Obj/Chain/GardenElf008";

class CreatureBook : public MeadowTest {
protected:
    // Elves already on the board would add cards of their own, so they are destroyed first and the
    // game ticks before a test places anything. The cache is cleared because it may hold an answer
    // from an earlier test.
    void SetUp() override {
        MeadowTest::SetUp();
        for (const auto& monster : Monster::Monsters)
            monster->DestroyDrawnObject(DeathReasonID::CheatUsed);
        Tick(2);
        ElvesBook::ClearMergeInfoCache();
    }
    // Each call builds a new book from the board as it stands; without a record nothing is
    // remembered from before.
    static std::unique_ptr<ElvesBook> Build(Shared<SaveData_ElvesBook> record = nullptr) {
        return ElvesBookBuilder::BuildBook(std::move(record));
    }
    static std::vector<std::string> Prefabs(ElvesBook& book, const std::string& breed) {
        std::vector<std::string> names;
        for (const auto& card : book.GetItems(breed))
            names.push_back(card->prefab);
        return names;
    }
};

TEST_F(CreatureBook, TheTableGivesEveryBreedAChainAnEggAndACaption) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(GameData::breeds.empty());
    for (const auto& breed : GameData::breeds) {
        EXPECT_TRUE(DiscoveryChain::DiscoveryChains.ContainsKey(breed->id)) << breed->id;
        EXPECT_FALSE(ElvesBookBuilder::GetEggPrefab(breed->id).empty()) << breed->id;
        EXPECT_FALSE(ScriptLocalization::Get(breed->shortNameKey).empty()) << breed->id;
        // The code has to lead back to the same breed, so two breeds sharing a code would fail
        // here.
        EXPECT_EQ(ElvesBreedLoader::breedCodeDict.Get(breed->Code), breed->id);
    }
    EXPECT_EQ(ElvesBookBuilder::GetEggPrefab(kBreed), "GardenElf_008_Egg");
    EXPECT_EQ(ElvesBookBuilder::GetEggPrefab("Obj/Chain/Nothing"), "");
}

TEST_F(CreatureBook, CardsFollowTheBoardAndABreedStaysDiscoveredWhenItsObjectsGo) {
    const auto egg = Place("GardenElf_008_Egg", {{0, 0}});
    // Level 2 is placed before level 1 on purpose: the cards are expected by rank, with the egg
    // first, and not in the order of placing.
    Place("GardenElf_008_Lv2", {{1, 0}});
    Place("GardenElf_008_Lv1", {{2, 0}});
    auto book = Build();
    EXPECT_THAT(Prefabs(*book, kBreed), ElementsAre("GardenElf_008_Egg", "GardenElf_008_Lv1", "GardenElf_008_Lv2"));
    EXPECT_TRUE(book->GetBreed(kBreed)->isDiscovered);
    EXPECT_EQ(book->breeds.front()->breedId(), kBreed); // the only discovered tab comes first
    EXPECT_EQ(book->AddObj(egg, true), nullptr);        // already there

    const auto card = book->GetItem(egg->GUID());
    ASSERT_TRUE(card);
    EXPECT_EQ(card->type, ElvesBookItem::Type::Egg);
    EXPECT_EQ(card->name, egg->Definition->Name());
    // The first removal reports true and the second false, as the card is already gone.
    EXPECT_TRUE(book->RemoveObj(egg));
    EXPECT_FALSE(book->RemoveObj(egg));
    EXPECT_EQ(book->GetItem(egg->GUID()), nullptr);
    EXPECT_THAT(book->GetItems("Obj/Chain/Nothing"), IsEmpty());

    // This takes the elves out of the book and not off the board. The breed loses its last card,
    // yet it stays in the discovered list that gets saved.
    for (const auto& monster : Monster::Monsters)
        book->RemoveObj(monster);
    EXPECT_THAT(book->GetItems(kBreed), IsEmpty());
    EXPECT_THAT(book->GetSaveObj()->discoveredBreeds, ElementsAre(kBreed));
}

TEST_F(CreatureBook, AnElfWithoutANameIsGivenOneThatItKeeps) {
    const Ref<Monster> elf = Place("GardenElf_008_Lv1", {{0, 0}})->AsMonster();
    ASSERT_TRUE(elf);
    // Clearing the name makes the book choose one, and the choice is written back to the elf.
    elf->FirstName.clear();
    auto book = Build();
    const std::string name = book->GetItem(elf->GUID())->name;
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(elf->FirstName, name);
    // A second book finds the name on the elf and does not choose again.
    EXPECT_EQ(Build()->GetItem(elf->GUID())->name, name);
    EXPECT_EQ(book->GetItem(elf->GUID())->elfEnergy, elf->m_workCapacityLeft);
}

TEST_F(CreatureBook, FiveCardsOfAKindMakeAFiveAndThreeOrFourAThree) {
    struct Case {
        int eggs;
        ElvesBookItem::MergeInfo merge;
    };
    for (const Case c : {Case{2, None}, Case{3, Merge3}, Case{4, Merge3}, Case{5, Merge5}}) {
        // Each case needs an empty board, or the eggs of the case before would be counted as well.
        Clear();
        Cells cells;
        for (int x = 0; x < c.eggs; ++x)
            cells.push_back({x, 0});
        Place("GardenElf_008_Egg", cells);
        // Without this an answer from an earlier case could stand in for the present count.
        ElvesBook::ClearMergeInfoCache();
        EXPECT_EQ(Build()->GetMergeInfo("GardenElf_008_Egg"), c.merge) << c.eggs;
    }
    // The answer holds until the cache is cleared.
    Clear();
    // The board is empty now, but the last case had five eggs, and even a newly built book answers
    // from the shared cache.
    EXPECT_EQ(Build()->GetMergeInfo("GardenElf_008_Egg"), Merge5);
}

TEST_F(CreatureBook, TheRecordKeepsSeenAndDiscoveredBreedsInBothForms) {
    const auto record = MakeShared<SaveData_ElvesBook>();
    // The second name belongs to no breed of the table. It shows that the record object carries
    // unknown names along, while the binary form drops them.
    record->seenBreeds = {"Obj/Chain/GardenElf009", "Obj/Chain/Unknown"};
    record->discoveredBreeds = {"Obj/Chain/GardenElf009"};
    auto book = Build(record);
    EXPECT_TRUE(book->GetBreed("Obj/Chain/GardenElf009")->isSeen);
    EXPECT_TRUE(book->GetBreed("Obj/Chain/GardenElf009")->isDiscovered);
    book->SetSeen(kBreed);
    EXPECT_TRUE(book->GetBreed(kBreed)->isSeen);

    const auto saved = book->GetSaveObj();
    // The saved list is sorted: the breed marked as seen last comes first.
    EXPECT_THAT(saved->seenBreeds,
                ElementsAre("Obj/Chain/GardenElf008", "Obj/Chain/GardenElf009", "Obj/Chain/Unknown"));
    // The binary form keeps only breeds of the table.
    QzBinaryWriter writer;
    saved->WriteStream(writer);
    QzBinaryReader reader(writer.Data());
    // Read into a fresh record, so that nothing can be left over from the one that was written.
    const auto streamed = MakeShared<SaveData_ElvesBook>();
    streamed->ReadStream(reader);
    EXPECT_THAT(streamed->seenBreeds, ElementsAre("Obj/Chain/GardenElf008", "Obj/Chain/GardenElf009"));
    EXPECT_THAT(streamed->discoveredBreeds, ElementsAre("Obj/Chain/GardenElf009"));
}

TEST_F(CreatureBook, TheFirstOpeningRecordsTheBreedsOnTheBoardAndAfterwardsReadsTheRecord) {
    Place("GardenElf_008_Egg", {{0, 0}});
    // There must be no saved book yet, or the controller would take the path that reads the
    // record.
    ASSERT_EQ(QzSaveLoad::LoadDragonBook(), nullptr);
    const auto controller = MakeShared<ElvesBookController>(nullptr);
    const auto saved = QzSaveLoad::LoadDragonBook();
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->discoveredBreeds, ElementsAre(kBreed));
    EXPECT_TRUE(controller->Book().GetBreed(kBreed)->isDiscovered);

    // This breed has no object on the board, so the next controller can know it only from the
    // record.
    saved->discoveredBreeds.push_back("Obj/Chain/GardenElf003");
    QzSaveLoad::SaveDragonBook(saved);
    EXPECT_TRUE(MakeShared<ElvesBookController>(nullptr)->Book().GetBreed("Obj/Chain/GardenElf003")->isDiscovered);
}

TEST_F(CreatureBook, PreferringFivesLeavesFourCopiesUnmergeable) {
    Place("GardenElf_008_Egg", {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    const auto controller = MakeShared<ElvesBookController>(nullptr);
    // The card belongs to the first controller's book, which stays alive to the end of the test,
    // so the reference holds when a second controller is asked about it.
    const auto& card = *controller->Book().GetItems(kBreed).front();
    Game::PreferDragonMerge5 = false;
    EXPECT_TRUE(controller->CanMerge(card));
    Game::PreferDragonMerge5 = true;
    EXPECT_FALSE(controller->CanMerge(card));
    // The fifth egg makes a merge of five possible, which the preference allows. The cache has to
    // be cleared for the new count to be seen.
    Place("GardenElf_008_Egg", {{4, 0}});
    ElvesBook::ClearMergeInfoCache();
    EXPECT_TRUE(MakeShared<ElvesBookController>(nullptr)->CanMerge(card));
    // The preference is a static of the game and would otherwise carry over into later tests. The
    // checks above are expectations, which do not end the test, so this line is reached even if
    // one of them fails.
    Game::PreferDragonMerge5 = false;
}

// One of three copies gone by the time the merge is confirmed: nothing merges, and nothing is left recorded that
// would stop the book from merging the object later.
TEST_F(CreatureBook, AMergeWithTooFewCopiesLeavesNoPartnersBehind) {
    Place("GardenElf_008_Egg", {{0, 0}, {1, 0}});
    const Ref<DrawnObject> third = Place("GardenElf_008_Egg", {{2, 0}});
    const auto controller = MakeShared<ElvesBookController>(nullptr);
    Shared<ElvesBookItem> card;
    for (const auto& each : controller->Book().GetItems(kBreed)) {
        // The card to merge must not be the copy that is destroyed below; either of the other two
        // will do.
        if (each->guid != third->GUID())
            card = each;
    }
    ASSERT_TRUE(card);
    // Destroyed after the book was built, so the book was made when three copies were there and
    // the merge meets two.
    third->DestroyDrawnObject(DeathReasonID::CheatUsed);
    Tick(2);
    controller->MergeConfirmed(card);
    RunFor(1);
    const Ref<DrawnObject> obj = DrawnObject::TryGetFromGuidMap(card->guid);
    ASSERT_TRUE(obj);
    // A partner left on the object would mark it as already taking part in a merge.
    EXPECT_TRUE(obj->MatchPartners().empty());
}

// An egg that could not be made is not paid for, and the book may buy again afterwards.
TEST_F(CreatureBook, AnEggThatCouldNotBeMadeCostsNothing) {
    const auto offered = Component_NGUI_ShopMenu::GetCandidateShopItemDefinitions(ShopButtonID::EggShop);
    ASSERT_FALSE(offered.empty());
    // A copy, so that the changes below do not reach the shop's own definition.
    const auto egg = MakeShared<ShopMenu_ItemDefinition>(*offered.front());
    // Gone with the test, where in a shared test process a later test found it among the game's definitions.
    StandInDefinitions definitions;
    const auto missing = definitions.Add("Egg_WithNoPicture");
    egg->_prefabRef = PrefabRef(missing->PrefabName);
    egg->ObjectDef = missing;
    egg->CurrencyType = CurrencyID::Emblems;
    egg->BaseCost = 20;
    // A locked egg could be turned down for that reason alone, and the failure to make it would go
    // untested.
    ASSERT_FALSE(egg->Locked());
    // 50 covers the price of 20, so a charge would show as 30 and the unchanged 50 means that
    // nothing was paid.
    Currencies::SetEmblems(50);
    const auto controller = MakeShared<ElvesBookController>(nullptr);
    controller->OnBuyEgg(egg);
    RunFor(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::EndsWith("Egg_WithNoPicture")));
    EXPECT_EQ(Currencies::Emblems(), 50);
    // A purchase still marked as running would keep the book from buying again.
    EXPECT_FALSE(controller->PurchaseInProgress());
}

} // namespace
