// The stored layouts. Each text and byte string here is what saved games hold: a failure means that old saves break.

#include "core/formats/qz_binary.h"
#include "data/definitions/match_object_definition.h"
#include "events/battle_pass/battle_pass_record.h"
#include "garden/board/component_filled_with_death.h"
#include "services/save/home_records.h"
#include "services/save/level_records.h"
#include "services/save/player_data_record.h"
#include "services/save/profile_records.h"
#include "support/engine_test.h"
#include "support/stand_in_definitions.h"

using engine::Bytes;
using testing::ElementsAre, testing::HasSubstr;

namespace {

using Byte = std::int8_t;

// A failed parse is reported with its text but does not stop the helper: the import still runs on
// whatever the tree holds, so one bad literal can bring further failures after it.
template <class Record>
Shared<Record> Imported(const std::string& text) {
    QzSyncObject tree;
    EXPECT_TRUE(tree.ReadFromJson(text)) << text;
    return ImportRecord<Record>(tree);
}

// The C++ type of an argument picks the overload of Write, so it is part of the layout under test:
// Byte(3), std::uint16_t(300) and a plain 300 take up different room. Dropping a cast from a
// caller changes the bytes, even though the number looks the same.
template <class... Values>
Bytes Packed(const Values&... values) {
    QzBinaryWriter writer;
    (writer.Write(values), ...);
    return writer.Data();
}

// This is the bare stream form, without going through the file form's Write. In the samples below
// a stream opens with a Byte for its version, and a file with a plain int.
template <class Record>
Bytes StreamOf(const Shared<Record>& record) {
    QzBinaryWriter writer;
    record->WriteStream(writer);
    return writer.Data();
}

// The record starts out with its defaults, so a field that the stream's version lacks shows its
// default or what ReadStream falls back to. The check on what remains catches a version that reads
// too few bytes; a stream that ends early passes it and has to be judged by the fields.
template <class Record>
Shared<Record> Streamed(const Bytes& bytes) {
    QzBinaryReader reader(bytes);
    auto record = MakeShared<Record>();
    record->ReadStream(reader);
    EXPECT_EQ(reader.Remaining(), 0U);
    return record;
}

// ReadRecord makes the record itself here, where Streamed fills one made beforehand. Bytes from
// StreamOf do not belong here, since the two forms open differently.
template <class Record>
Shared<Record> Filed(const Bytes& bytes) {
    QzBinaryReader reader(bytes);
    auto record = ReadRecord<Record>(reader);
    EXPECT_EQ(reader.Remaining(), 0U);
    return record;
}

// The record must give its text back from the tree, written straight as text and, where it has one, through the file
// form.
template <class Record>
void ExpectKeeps(const std::string& text) {
    const auto record = Imported<Record>(text);
    // Export builds a tree and ExportText writes the text directly, so the two can drift apart.
    // Comparing both with the same literal holds them to the same keys, order and number format.
    EXPECT_EQ(record->Export().ToString(), text);
    EXPECT_EQ(record->ExportText(), text);
    // The test is made at compile time, so this block is not instantiated for a record type
    // without the file form, and such records can share the helper.
    if constexpr (std::is_base_of_v<FileForm, Record>) {
        QzBinaryWriter writer;
        record->Write(writer);
        EXPECT_EQ(Filed<Record>(writer.Data())->Export().ToString(), text);
    }
}

// These strings are built from one another as the program starts, in the order they stand in this
// file. A string has to stay above those that join it in, or they would join one that is not yet
// built.
const std::string kTimer = R"({"0":12.5,"1":60,"2":{"0":30,"1":90},"3":"1770000000000"})";
// Keys stand in the order in which the record writes them, which is not number order: 27 comes
// before 26 here, and 13 comes after 18 in the full object. Whole texts are compared, so sorting
// the keys would fail the tests.
const std::string kPlainObject =
    R"({"0":"7","1":"Fern","5":false,"18":1,"19":false,"20":false,"23":1,"24":1,"25":true,)"
    R"("27":6,"26":true,"28":0,"29":"","30":"","31":"","32":""})";
// The guid is 4294967301, which is 2^32 + 5. Cut to 32 bits it would come back as 5, so the text
// proves that an object's own guid keeps its full width.
const std::string kFullObject =
    R"({"0":"4294967301","1":"Fern","2":{"x":1.5,"y":-2,"z":3},"3":2,"4":5,"6":)" + kTimer +
    R"(,"5":true,"7":3,"8":4,"9":)" + kTimer + R"(,"10":{"0":"Hut","1":)" + kTimer +
    R"(,"2":9},"11":{"0":{"0":"Fern"},"1":{"0":)" + kPlainObject +
    R"(}},"12":6,)"
    R"("14":{"0":"x3","1":true},"15":{"0":"Level_Home","1":"Level_1_1","2":)" +
    kPlainObject +
    R"(,"3":8,"4":"Pip"},)"
    R"("16":{"0":"Gnawler","1":true},"18":7.5,"13":250,"17":{"0":{"0":"11"},"1":{},"2":{"0":"1770000000"}},"19":true,)"
    R"("20":true,"21":"2","22":"639000000000000000","23":2,"24":3,"25":true,"27":6,"26":false,"28":1,"29":"Pond",)"
    R"("30":"chest","31":"end","32":"start"})";
// Most values repeat their key or differ from their neighbours, so two fields stored in each
// other's place change the text instead of passing unseen.
const std::string kDirector = R"({"0":1,"1":2,"2":4.5,"3":3,"4":4,"5":5,"6":6,"7":7,"8":8,"9":{"0":1,"1":2},"10":)" +
                              kTimer + R"(,"11":)" + kTimer + R"(,"12":)" + kTimer + R"(,"13":13})";
// This cell is 3,7 and comes back in several spellings: "3_7" as a key in kLevel and as its GUID,
// and 307, that is 3 * 100 + 7, in its message.
const std::string kCell =
    R"({"0":3,"1":7,"2":{"0":2,"1":5,"2":9,"3":4,"4":1},"3":true,"4":false,"5":"Key_AH3","6":"Key"})";
const std::string kGoal = R"({"0":"g1","1":4,"2":true,"3":false})";
const std::string kLevel = R"({"0":120,"1":{"0":{"3_7":)" + kCell +
                           R"(},"1":{"1":{"0":"3_7","1":"-4_7"},"2":{"0":"Key_AH3","1":"NONE"},)"
                           R"("3":4,"4":3}},"2":{"7":)" +
                           kPlainObject + R"(},"3":{"0":{"x":1,"y":2,"z":-10},"1":8.5},"4":{"g1":)" + kGoal +
                           R"(},"5":)" + kTimer + R"(,"6":)" + kDirector +
                           R"(,"7":true,"8":4,"9":false,"10":-1,"11":2,"12":"a"})";
const std::string kEvent =
    R"({"0":"e1","1":1,"2":true,"3":"3","4":"1709632800","5":false,"6":true,"7":"Fair","8":{"0":"r"},)"
    R"("9":{"0":9},"10":true,"11":false,"12":"atlas","13":"icon","14":true,"15":{"0":2},"16":true,"17":false,)"
    R"("18":18,"19":{"0":1},"20":true,"21":"T","22":"board","23":true})";
// Key "-1" holds the version of the card. Its presence decides how the times below it are read, as
// CardsWithoutAVersionHoldLocalTime shows, so it is not an entry like the others.
const std::string kPass =
    R"({"-1":2,"0":25,"1":30,"2":4,"3":26,"4":"639000000000000000","5":"639000000000000001","6":"639000000000000002"})";
const std::string kQuest =
    R"({"-1":1,"0":1,"1":2,"2":true,"3":false,"4":true,"5":"1770000000","6":"q0","7":true,"8":"q1","9":"term",)"
    R"("10":"Fern","11":3,"12":1,"13":"Gem","14":2,"15":0.25,"16":"Egg","17":1})";
const std::string kShop =
    R"({"0":{"0":"u"},"1":{"0":"gems"},"2":)" + kPass +
    R"(,"3":true,"4":false,"5":{"0":"o"},"6":{"0":"b"},"7":{},)"
    R"("8":{"t":{"0":"t","1":"Fern","2":3,"3":1}},"9":true,"10":false,"11":{"Egg":{"0":"Egg","1":2}},)"
    R"("12":{"gems":{"0":"gems","1":"639000000000000000"}},"13":false,"14":true})";
const std::string kBuffs =
    R"({"0":{"0":{"0":"Dragon_Move_Speed","1":0.05,"2":"TimeEnd","3":{"0":"1"},"4":{"0":"2"},"5":0,"6":"battlePass"}}})";
// Entry 3 is 5000000000, beyond the 4294967295 that 32 bits can hold, and entry 18 lists "b"
// before "a", so that both the width of the counter and the order of a dictionary are put to the
// test. Entry 55 belongs between 18 and 19, where the record writes it.
const std::string kPlayer =
    R"({"0":true,"1":false,"2":false,"3":"5000000000","4":4,"5":5,"6":6,"7":7,"8":8,"9":9,"10":10,"11":11,"12":{"0":"12"},"13":13,)"
    R"("14":"Level_Home","15":true,"16":true,"17":"Level_1_2","18":{"0":{"b":2,"a":5}},"55":)" +
    kShop + R"(,"19":{"0":{"0":"19"},"1":3},"20":)" + kQuest +
    R"(,"21":true,"22":false,"23":{"0":23},"24":{"0":"c"},"25":25,"26":26,"27":"27","28":{},"29":"29","30":"30","31":31,"32":32,)"
    R"("33":{"0":{"0":"Chest","1":"33","2":true}},"34":{"e1":)" +
    kEvent +
    R"(},"35":true,"44":false,"45":true,"46":{"0":"46"},"47":-1,)"
    R"("48":48,"49":49,"50":{"0":"50"},"51":51,"52":{"0":"52"},"53":{"0":"53"},"54":{},"56":)" +
    kBuffs + "}";

class Records : public EngineTest {
protected:
    // Text forms name an object "Fern", binary forms hold the code 300. Writing needs the code on
    // the definition and reading needs the way back from code to name, so both are set up before a
    // test body runs.
    Records() {
        const auto fern = m_definitions.Add("Fern");
        fern->Code = 300;
        MatchObjectDefinition::ObjCodeDict.Set(300, "Fern");
    }
    // The code names what it named again for the tests that follow in this process, where a bare fern stood on the
    // board of a game left up, which could not build it.
    ~Records() override {
        if (m_code)
            MatchObjectDefinition::ObjCodeDict.Set(300, *m_code);
        else
            MatchObjectDefinition::ObjCodeDict.Remove(300);
    }

private:
    StandInDefinitions m_definitions;
    // Member initialisers run before the constructor's body, so this sees what 300 named before
    // the body sets it to "Fern". Read any later, it would keep "Fern" and the destructor would
    // put back the wrong name. The name is copied because the pointer leads into the dictionary
    // that is about to change.
    const std::optional<std::string> m_code = [] {
        const std::string* named = MatchObjectDefinition::ObjCodeDict.Find(300);
        return named ? std::optional(*named) : std::nullopt;
    }();
};

} // namespace

TEST_F(Records, KeepEveryEntryInItsPlace) {
    ExpectKeeps<SaveData_DrawnObject>(kFullObject);
    // What a tap given back still owes is written, after the rest, only by an object that owes something.
    const std::string owing = kPlainObject.substr(0, kPlainObject.size() - 1) + R"(,"33":3})";
    // The text is the plain object with its closing brace cut off and entry 33 put on the end, so
    // it also pins 33 as the last key.
    const auto owes = Imported<SaveData_DrawnObject>(owing);
    EXPECT_EQ(owes->m_tapDropsOwed, 3);
    EXPECT_EQ(owes->ExportText(), owing);
    EXPECT_EQ(owes->Export().ToString(), owing);
    ExpectKeeps<SaveData_EnemyDirector>(kDirector);
    ExpectKeeps<SaveData_Cell>(kCell);
    ExpectKeeps<SaveData_Goal>(kGoal);
    ExpectKeeps<SaveData_Level>(kLevel);
    ExpectKeeps<SaveData_Event>(kEvent);
    ExpectKeeps<SaveData_DailyPass>(kPass);
    ExpectKeeps<SaveData_DailyQuest>(kQuest);
    ExpectKeeps<SaveData_BuffImproveManager>(kBuffs);
    ExpectKeeps<SaveData_PlayerData>(kPlayer);
    // The key here is the whole 64-bit guid of the object, unlike that of the owned monsters
    // below.
    ExpectKeeps<SaveData_BringHome>(R"({"0":{"4294967301":)" + kFullObject + R"(},"1":"Level_1_1"})");
    // Owned monsters are keyed by the low 32 bits of the guid: 4294967301 - 4294967296 = 5. The
    // object inside still holds the full number.
    ExpectKeeps<SaveData_OwnedMonsters>(R"({"0":{"5":)" + kFullObject + "}}");
    ExpectKeeps<SaveData_HomeRewardList>(R"({"0":{"0":{"0":"Gem","1":3,"2":"mail"}}})");
    ExpectKeeps<SaveData_HomeStats>(
        R"({"0":10,"1":1,"2":2,"3":3,"4":4,"5":"a","6":"b","7":"c","8":8,"9":9,"10":"Hut"})");
    ExpectKeeps<SaveData_LevelStats>(R"({"0":10,"1":1,"2":2,"3":3,"4":4.5,"5":5,"6":6,"7":7,"8":true})");
    ExpectKeeps<SaveData_Settings>(
        R"({"0":true,"1":false,"4":0,"5":true,"6":false,"7":"","8":8,"9":"9","10":10,"11":"11","12":false,"13":true,"14":true})");
    ExpectKeeps<SaveData_ObjectDefState>(R"({"0":{"0":"Fern","1":"Gone"},"1":{},"2":{"0":"Fern"}})");
    ExpectKeeps<SaveData_UserModalPlayer>(
        R"({"0":"p","1":"n","2":"c","3":"t","4":4,"5":5,"6":6,"7":7,"8":"l","9":"q","10":true,"11":"g","12":12,"13":{"0":true}})");
    ExpectKeeps<SaveData_Event_Challenge>(R"({"0":"k","1":true,"2":"2","3":false,"4":"{}","5":5})");
    ExpectKeeps<SaveData_ADShop>(R"({"0":"10","1":{"0":{"0":"task","1":1,"2":2}}})");
    ExpectKeeps<SaveData_ChestRoom_ADChest>(R"({"0":"10","1":true,"2":2,"3":"Chest"})");
    ExpectKeeps<SaveData_LoginReward>(R"({"0":"10","1":{"0":true,"1":false},"2":{}})");
    ExpectKeeps<SaveData_BattlePassActivity>(
        R"({"0":10,"1":1,"2":{"0":true},"3":{},"4":4,"5":true,"6":6,"7":{"0":"7"},"8":{"0":"8"},"9":false,"10":true})");
    // An empty history writes no entry at all, whereas the login reward above keeps its empty
    // "2":{}. Both habits are part of the stored text.
    ExpectKeeps<SaveData_PurchaseHistory>("{}");
    ExpectKeeps<SaveData_PurchaseHistory>(R"({"0":{"Egg":3}})");
}

// A tree holds one entry per key, so two objects of one guid leave one entry, where the first stood, holding the last.
// A save reuses an object's last record only while a fresh one would store the same.
TEST_F(Records, AnObjectsRecordIsTheSameOnlyWhileEveryFieldIs) {
    const auto saved = Imported<SaveData_DrawnObject>(kPlainObject);
    // The plain text has no position. Giving the record one lets the list below change the flag
    // and the coordinates separately, each starting from a position that counts.
    saved->m_exists_position = true;
    saved->m_position = {1, 2, 3};
    EXPECT_TRUE(SaveData_DrawnObject(*saved).SavesTheSameAs(*saved));

    using Change = std::function<void(SaveData_DrawnObject&)>;
    // A row changes one field, and the m_exists_ flags have rows apart from the values they guard.
    // The list is kept by hand: a stored field without a row is not checked, and a comparison that
    // overlooks it would let a save reuse an outdated record.
    const std::vector<std::pair<std::string, Change>> changes = {
        {"guid", [](auto& r) { r.m_guid += 1; }},
        {"prefab", [](auto& r) { r.m_prefabName = "Stone"; }},
        {"definition", [](auto& r) { r.SetDefinition(MakeShared<MatchObjectDefinition>()); }},
        {"has position", [](auto& r) { r.m_exists_position = false; }},
        {"position", [](auto& r) { r.m_position.z = -0.0f; }},
        {"has taps", [](auto& r) { r.m_exists_tapsLeft = !r.m_exists_tapsLeft; }},
        {"taps", [](auto& r) { r.m_tapsLeft += 1; }},
        {"drops owed", [](auto& r) { r.m_tapDropsOwed += 1; }},
        {"starting taps", [](auto& r) { r.m_startingTaps += 1; }},
        {"tap cost paid", [](auto& r) { r.m_onTapCostPaid = !r.m_onTapCostPaid; }},
        {"has harvests", [](auto& r) { r.m_exists_harvestCharges = !r.m_exists_harvestCharges; }},
        {"harvests", [](auto& r) { r.m_harvestChargesLeft += 1; }},
        {"starting harvests", [](auto& r) { r.m_startingHarvestCharges += 1; }},
        {"has spawns", [](auto& r) { r.m_exists_spawnChargesLeft = !r.m_exists_spawnChargesLeft; }},
        {"spawns", [](auto& r) { r.m_spawnChargesLeft += 1; }},
        {"has strength", [](auto& r) { r.m_exists_dynamicStrength = !r.m_exists_dynamicStrength; }},
        {"strength", [](auto& r) { r.m_dynamicStrength += 0.5f; }},
        {"hit points", [](auto& r) { r.m_hp += 1; }},
        {"carried", [](auto& r) { r.m_isBeingCarried = !r.m_isBeingCarried; }},
        {"dead", [](auto& r) { r.m_wasDeadWhenSaved = !r.m_wasDeadWhenSaved; }},
        {"width", [](auto& r) { r.m_widthInTiles += 1; }},
        {"height", [](auto& r) { r.m_heightInTiles += 1; }},
        {"on cells", [](auto& r) { r.m_requiresCellPlacement = !r.m_requiresCellPlacement; }},
        {"initialised", [](auto& r) { r.m_isOriginalObjectInitialized = !r.m_isOriginalObjectInitialized; }},
        {"advert copies", [](auto& r) { r.dupeADCount += 1; }},
        {"water origin", [](auto& r) { r.seasonIslandWaterOriginPrefab = "Pond"; }},
        {"fog chest", [](auto& r) { r.fogChestID = "chest"; }},
        {"fog chest start", [](auto& r) { r.fogChestStartUtc = "start"; }},
        {"fog chest end", [](auto& r) { r.fogChestEndUtc = "end"; }},
        {"alarm bonus", [](auto& r) { r.m_exists_alarmBonus = true; }},
        {"tap timer", [](auto& r) { r.m_tapRechargeTimer = MakeShared<SaveData_Timer>(); }},
        {"death timer", [](auto& r) { r.m_exists_deathTimer = true; }},
        {"site", [](auto& r) { r.m_constructibleData = MakeShared<SaveData_Constructible>(); }},
        {"loot", [](auto& r) { r.m_exists_customLootBundle = true; }},
        {"label", [](auto& r) { r.m_objectLabelComponent = MakeShared<SaveData_ObjectLabelComponent>(); }},
        {"creature", [](auto& r) { r.m_monsterData = MakeShared<SaveData_Monster>(); }},
        {"nest", [](auto& r) { r.m_exists_enemyNexus = true; }},
        {"home", [](auto& r) { r.m_monsterHomeComponent = MakeShared<SaveData_MonsterHome>(); }},
    };
    for (const auto& [name, change] : changes) {
        // A fresh copy for each row keeps the changes from piling up, which would let one noticed
        // field hide another that is not compared.
        SaveData_DrawnObject changed(*saved);
        change(changed);
        EXPECT_FALSE(changed.SavesTheSameAs(*saved)) << name;
        // Asking from both sides catches a comparison that looks at a part only when its own
        // record has one.
        EXPECT_FALSE(saved->SavesTheSameAs(changed)) << name;
    }
    // A record with a part of its own is made afresh at every save.
    const auto creature = Imported<SaveData_DrawnObject>(kFullObject);
    EXPECT_FALSE(SaveData_DrawnObject(*creature).SavesTheSameAs(*creature));
}

TEST_F(Records, ObjectsOfOneGuidAreStoredAsTheTreeHoldsThem) {
    // Fern and Reed share guid 7 and Moss has 8. The stored text therefore has two entries: 7
    // first, in Fern's place but with Reed's content, then 8. ExportText builds no tree to merge
    // them, so it has to reach the same result by itself.
    const auto home = MakeShared<SaveData_BringHome>();
    for (const std::string& name : {"Fern", "Moss", "Reed"}) {
        auto& object = home->m_drawnObjectsData.emplace_back(MakeShared<SaveData_DrawnObject>());
        object->m_guid = name == "Moss" ? 8 : 7;
        object->m_prefabName = name;
    }
    const std::string text = home->ExportText();
    EXPECT_EQ(text, home->Export().ToString());
    EXPECT_THAT(text, testing::StartsWith(R"({"0":{"7":{"0":"7","1":"Reed")"));
    EXPECT_THAT(text, testing::Not(HasSubstr("Fern")));
}

TEST_F(Records, KeysWhoseNamesMisleadHoldTheRightFields) {
    EXPECT_TRUE(Imported<SaveData_Event>(R"({"16":true})")->hasBuyBubblePack);
    EXPECT_TRUE(Imported<SaveData_Shop>(R"({"14":true})")->DidPurchasePremiumLand5);
    // In the object's layout the end of the fog chest is entry 31 and its start is entry 32, the
    // reverse of what one would expect.
    EXPECT_EQ(Imported<SaveData_DrawnObject>(kFullObject)->fogChestEndUtc, "end");
    // The key joins the "T" of entry 21 to 20240305, the day on which the unix second 1709632800
    // of entry 4 falls.
    EXPECT_EQ(Imported<SaveData_Event>(kEvent)->GetPeriodsNumberKey(), "T_20240305");
}

// The shop's last purchases are keyed by pack; two entries for one pack would fail the whole player's record.
TEST_F(Records, TwoLastPurchasesOfOnePackKeepTheLaterAndTheRestOfTheShop) {
    // The entry called "old" names "gems" inside, and it is the inner name that counts as the
    // pack. Its time of 2 replaces the 1 read before it, while "gems" stays first in order.
    const auto shop = Imported<SaveData_Shop>(
        R"({"4":true,"12":{"gems":{"0":"gems","1":"1"},"old":{"0":"gems","1":"2"},"coins":{"0":"coins","1":"3"}}})");
    EXPECT_TRUE(shop->DidPurchaseStarterPack);
    ASSERT_THAT(shop->lastBuyDataTimeDict.Keys(), ElementsAre("gems", "coins"));
    EXPECT_EQ(shop->lastBuyDataTimeDict.At("gems")->lastBuyTime.Ticks(), 2);
}

TEST_F(Records, OldAndDamagedObjectTreesAreRepaired) {
    const auto object = Imported<SaveData_DrawnObject>(
        R"({"0":"abc","1":"Fern","10":{},"21":"2","22":"-5","26":false,"30":"a","31":"b"})");
    // A guid that cannot be read is logged, yet the object is kept and still counts as valid.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("guid: 'abc'")));
    EXPECT_TRUE(object->IsValid());
    EXPECT_FALSE(object->m_exists_constructible);
    EXPECT_EQ(object->m_alarmBonusStartingTime, 0);
    // The false under 26 comes out as true here, although kFullObject keeps its false. The repair
    // thus depends on what else the tree holds, not on that entry alone.
    EXPECT_TRUE(object->m_isOriginalObjectInitialized);
    // The tree has an id and an end for the fog chest but no start under 32, and the id comes out
    // empty.
    EXPECT_EQ(object->fogChestID, "");

    // JSON has no way to write NaN or infinity. They are replaced one coordinate at a time, so the
    // sound y of 2 survives beside two zeros.
    object->m_exists_position = true;
    object->m_position = {NAN, 2, INFINITY};
    EXPECT_THAT(object->Export().ToString(), HasSubstr(R"("2":{"x":0,"y":2,"z":0})"));

    // Of three entries only the last can be used. It is filed under its own guid 9, not under the
    // key 3 that it had in the tree, and an unreadable sleeper is dropped without losing the
    // monster or the sleeper after it.
    const auto owned =
        Imported<SaveData_OwnedMonsters>(R"({"0":{"1":{"0":"x"},"2":{},"3":{"0":"9","17":{"0":{"0":"?","1":"4"}}}}})");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Found invalid monster in owned monsters list!", "Failed to import sleeper guid: ?"));
    ASSERT_THAT(owned->OwnedMonsters.Keys(), ElementsAre(9));
    EXPECT_THAT(owned->OwnedMonsters[9]->m_monsterHomeComponent->m_sleeperGuids, ElementsAre(4));
}

TEST_F(Records, DeadLandTakesTheFirstLevelThatIsStrongEnough) {
    // The levels of dead land are the test's own meanwhile, where a game left up by an earlier test in this process
    // read the shipped ones: those come back as it ends.
    struct DeadLevelsAside {
        // The exchange takes the shared levels out and leaves the dictionary empty in one step.
        // The first check below relies on that emptiness, and the destructor puts the levels back
        // even if a test leaves early.
        decltype(Component_FilledWithDeath::DeadLevels) kept = std::exchange(Component_FilledWithDeath::DeadLevels, {});
        ~DeadLevelsAside() { Component_FilledWithDeath::DeadLevels = std::move(kept); }
    } const aside;
    const std::string tooDead = R"({"0":1,"1":50,"2":10})";
    // With no levels to choose from, the stored target of 10 stands, although the current 50 is
    // above it.
    EXPECT_EQ(Imported<SaveData_DeathComponent>(tooDead)->m_HP_Target, 10);

    for (const int level : {1, 2, 3}) {
        Component_FilledWithDeath::DeadLevels.Set(level,
                                                  MakeShared<DeadLevel>(level, 20 + 20 * level, 0.0f, 0.0f, level));
    }
    // The levels allow 40, 60 and 80. For 50 the first that is enough is 60, so the target becomes
    // 60 and entry 3 takes that level's last argument, 2. The stored level under entry 0 stays 1.
    EXPECT_EQ(Imported<SaveData_DeathComponent>(tooDead)->Export().ToString(), R"({"0":1,"1":50,"2":60,"3":2,"4":0})");
}

TEST_F(Records, FogIsReadInAllItsLayouts) {
    // Cells are printed in the order of the dictionary, so the expected texts check the order of
    // reading as well as the groups.
    const auto cellsOf = [](const Shared<SaveData_FogMap>& fog) {
        std::string text = fmt::format("map {} fog {}:", fog->mapversion, fog->fogMapVerson);
        for (const auto& [cell, group] : fog->m_fogGroupIDMapDict) {
            text += fmt::format(" {},{}={}", cell.x, cell.y, EnumName(group));
        }
        return text;
    };
    using Fog = SaveData_FogMap;
    // Cells and groups are two lists matched by index. "5" is no cell, so it is skipped together
    // with its "C", and "1_2" still gets "P3".
    EXPECT_EQ(cellsOf(Imported<Fog>(R"({"1":{"0":"5","1":"1_2"},"2":{"0":"C","1":"P3"},"3":4})")),
              "map 4 fog 2: 1,2=P3");
    // Runs of a group, cells that cannot be read among them, and a name that is none.
    EXPECT_EQ(cellsOf(Imported<Fog>(R"({"1":{"0":"1_2","1":"3__4","2":"_5","3":"6_7","4":"8_-9","5":"1_3"},
                                         "2":{"0":"A","1":"A","2":"B","3":"B","4":"B","5":"?"},"3":4})")),
              "map 4 fog 2: 1,2=A 6,7=B 8,-9=B 1,3=NONE");
    // The older layout nests rows: the outer index is x and the inner one is y. A group may be
    // given by name or by number, as the "3" that reads as B shows.
    EXPECT_EQ(cellsOf(Imported<Fog>(R"({"0":{"0":{"0":"A","1":"?"},"1":{"0":"3"}}})")),
              "map 0 fog 1: 0,0=A 0,1=NONE 1,0=B");
    // A cell listed twice keeps its first place and takes the last group, so 1,2 ends as B.
    EXPECT_EQ(cellsOf(Imported<Fog>(R"({"1":{"0":"1_2","1":"3_4","2":"1_2"},"2":{"0":"A","1":"C","2":"B"},"3":4})")),
              "map 4 fog 2: 1,2=B 3,4=C");

    // The first stream version gives a size of 2 by 1 and then one number per cell, here 2 for A
    // and 110 for SeasonIsland.
    EXPECT_EQ(cellsOf(Streamed<Fog>(Packed(Byte(1), Byte(2), Byte(1), std::vector<Byte>{2, 110}))),
              "map 0 fog 1: 0,0=A 1,0=SeasonIsland");
    const Bytes current =
        Packed(Byte(3), Byte(4), Byte(0), std::vector<std::string>{"1_2"}, std::vector<std::string>{"L3_8"}, 3);
    // Number 270 is written out by its name L3_8. The tree says map 1, yet the stream holds 4 and
    // reads back as map 4 fog 3.
    EXPECT_EQ(StreamOf(Imported<Fog>(R"({"1":{"0":"1_2"},"2":{"0":"270"},"3":1})")), current);
    EXPECT_EQ(cellsOf(Streamed<Fog>(current)), "map 4 fog 3: 1,2=L3_8");

    // Cell numbers are split by the 10 given beside them: 23 / 10 = 2 and 23 % 10 = 3, which gives
    // 2,3. Without that divisor the number means nothing, hence the exception expected below.
    EXPECT_EQ(cellsOf(Fog::Parse(R"({"h":10,"map":{"B":[23]}})")), "map 1 fog 1: 2,3=B");
    // The value of mapv2 is JSON held as text inside JSON, so it is parsed a second time. Its key
    // "x" is no cell and is passed over.
    EXPECT_EQ(cellsOf(Fog::Parse(R"({"mapdata":0,"mapversion":2,"mapv2":"{\"1_2\":\"A\",\"x\":\"B\"}"})")),
              "map 2 fog 1: 1,2=A");
    EXPECT_THROW(Fog::Parse(R"({"map":{"B":[23]}})"), std::invalid_argument);
}

TEST_F(Records, ObjectStreamHasItsFixedLayout) {
    const auto object = Imported<SaveData_DrawnObject>(
        R"({"0":"7","1":"Fern","2":{"x":1,"y":2,"z":9},"3":2,"4":5,"18":3,"23":1,"24":2,"25":true,"30":"i","31":"e","32":"s"})");
    // Flags stand before the parts they announce, and a false takes the place of a missing part.
    // Two floats follow the flag of the position: z is not in the stream.
    const Bytes bytes =
        Packed(Byte(10), std::uint64_t(7), 300, true, 1.0f, 2.0f, true, std::int16_t(2), std::int16_t(5), false, //
               false, false, false, false, false, false, true, Byte(1), Byte(2), true, true,                     //
               false, false, false, false, false, false, 3.0f, false, false, "i", "e", "s");
    EXPECT_EQ(StreamOf(object), bytes);
    // The stored z of 9 is gone. Reading sets z to the value of y, 2.
    EXPECT_EQ(Streamed<SaveData_DrawnObject>(bytes)->m_position, Vector3(1, 2, 2));

    // Version 3 holds the object's code in 16 bits, where the current version writes a full int.
    const auto old = Streamed<SaveData_DrawnObject>(Packed(Byte(3), std::uint64_t(7), std::uint16_t(300), false, false,
                                                           false, false, false, false, false, true, false, true, true));
    EXPECT_EQ(old->m_prefabName, "Fern");
    EXPECT_TRUE(old->m_wasDeadWhenSaved && old->m_isOriginalObjectInitialized);

    const auto creature = Streamed<SaveData_DrawnObject>(StreamOf(Imported<SaveData_DrawnObject>(kFullObject)));
    // Compared with the text, the stream of this object carries less: its position and the thing
    // its creature carries do not come back, while the name, the loot and the fog chest do.
    EXPECT_FALSE(creature->m_exists_position);
    EXPECT_FALSE(creature->m_monsterData->m_exists_carryObject);
    EXPECT_EQ(creature->m_monsterData->m_name, "Pip");
    EXPECT_EQ(creature->m_customLootData->m_instanceLoot.size(), 1U);
    EXPECT_EQ(creature->fogChestStartUtc, "start");
}

TEST_F(Records, OlderStreamsReadWhatTheirVersionHas) {
    // The cell is packed into one number: 1203 / 100 = 12 and 1203 % 100 = 3, hence "12_3" below.
    const auto cell = Streamed<SaveData_Cell>(Packed(Byte(2), std::uint16_t(1203), false, true, true, "Key_A", "Key"));
    EXPECT_EQ(cell->GUID() + cell->m_keyObjectPrefabName, "12_3Key");
    EXPECT_EQ(Streamed<SaveData_Monster>(Packed(Byte(3), 4, "Pip"))->m_name, "Pip");
    // The count of 3 is followed by the codes 300, 0 and 999. Only 300 has a name here, and the
    // other two are left out of the loot.
    EXPECT_THAT(Streamed<SaveData_LootBundle>(Packed(Byte(1), 3, 300, 0, 999))->m_lootPrefabNames, ElementsAre("Fern"));
    // Both lists open with a 16-bit count: the first has none, the second has one code, 300.
    EXPECT_THAT(
        Streamed<SaveData_ObjectDefState>(Packed(Byte(1), std::uint16_t(0), std::uint16_t(1), std::uint16_t(300)))
            ->m_justDiscoveredItems,
        ElementsAre("Fern"));
    EXPECT_THAT(Streamed<SaveData_Shop>(Packed(Byte(4), 0, 0, false, true, 1, "chest", 0))->PurchasedTimedBundleChests,
                ElementsAre("chest"));
    EXPECT_TRUE(Streamed<SaveData_Shop>(Packed(Byte(14), 0, 0, false, false, false, 0, 0, false, false, 0, true))
                    ->DidPurchasePremiumLand4);
    EXPECT_EQ(Streamed<SaveData_DailyPass>(Packed(Byte(1), 1, 2, 3, 4, std::int64_t(5), std::int64_t(6)))
                  ->LastUpdatedTime.Ticks(),
              6);
    EXPECT_THAT(Streamed<SaveData_LoginReward>(Packed(Byte(2), std::int64_t(5), Byte(1), true))->isCollectedInDayArray,
                ElementsAre(true));
    EXPECT_EQ(Streamed<SaveData_BattlePassActivity>(Packed(Byte(23), 1, 2, 0, 0, 5, true, 7, 0, false, "", ""))
                  ->nextLevelTimesDoneSoFar,
              7);
    EXPECT_EQ(Filed<SaveData_RewardItem>(Packed(31, "Gem", 3))->m_num, 3);
    // Version 1 has no score, and -1 stands for that, which keeps it apart from a score of 0.
    EXPECT_EQ(Filed<SaveData_Event_Challenge>(Packed(1, "k", true, std::int64_t(2), false, ""))->m_cumulativeScore, -1);
}

TEST_F(Records, ShortStreamsFallBack) {
    EXPECT_EQ(Streamed<SaveData_Timer>(Packed(Byte(2), 5.0f, 9.0f))->m_originalTime, 9);
    EXPECT_EQ(Streamed<SaveData_DailyPass>(Packed(Byte(2)))->DaysLeftToCollect, 30);
    // The stream ends before the appointment, so a new one is set 28,800 seconds, or eight hours,
    // from now.
    EXPECT_EQ(Filed<SaveData_PurpleStarManager>(Packed(1, 4))->m_purpleStarAppt->m_timestamp,
              engine::DateTimeOffset::UtcNow().ToUnixTimeSeconds() + 28'800U);
    // Falling back is not a general rule: a goal that is cut off after its id throws.
    EXPECT_THROW(Streamed<SaveData_Goal>(Packed(Byte(2), "g")), std::runtime_error);
    // Objects forgive a short stream, which must not turn a damaged count into two billion of them.
    EXPECT_THROW(Streamed<SaveData_LootBundle>(Packed(Byte(2), 0, INT_MAX)), std::out_of_range);
}

TEST_F(Records, PlayerStreamCarriesTheCoreAndRestartsDailyChests) {
    const auto player = Streamed<SaveData_PlayerData>(StreamOf(Imported<SaveData_PlayerData>(kPlayer)));
    EXPECT_EQ(player->m_guidCounter, 5'000'000'000U);
    EXPECT_EQ(player->m_savedInLevelID, "Level_1_2");
    // The order is the one in which the entries were stored, not the alphabet's.
    EXPECT_THAT(player->m_permaCostIncs->PermaIncrements.Keys(), ElementsAre("b", "a"));
    EXPECT_TRUE(player->m_shopSaveData->DidPurchasePremiumLand5);
    EXPECT_EQ(player->m_dailyQuestData->Export().ToString(), kQuest);
    EXPECT_EQ(player->totalDailyChestsReceived, 0);
    EXPECT_EQ(player->numOfTimesPlayerEnteredCamp, 32);
    // The second argument picks the starting point of the count. At 18 a zero lies in 1601, where
    // Windows file times begin; from 19 on it lies in 1970, the start of unix time.
    EXPECT_EQ(SavedTimeToUtc(0, 18).Year(), 1601);
    EXPECT_EQ(SavedTimeToUtc(0, 19).Year(), 1970);
}

TEST_F(Records, CardsWithoutAVersionHoldLocalTime) {
    engine::DeviceClock::SetTimeZone(engine::TimeSpan(2, 0, 0));
    const engine::DateTime stored(639'000'000'000'000'000);
    // In a zone two hours ahead of UTC, a stored local time is two hours later than the UTC time
    // it stands for, so those hours are taken off. The card with a version below is read as it
    // stands.
    EXPECT_EQ(Imported<SaveData_DailyPass>(R"({"4":"639000000000000000"})")->CreationTime, stored.AddHours(-2));
    EXPECT_EQ(Imported<SaveData_DailyPass>(kPass)->CreationTime, stored);
}

TEST_F(Records, MessagesLeaveOutDefaultsAndParseBack) {
    // Entries such as the strength of 1 and the size of 1 by 1 are missing from the message
    // because they equal their defaults.
    EXPECT_EQ(Imported<SaveData_DrawnObject>(kPlainObject)->GetMessage().Dump(),
              R"({"guid":"7","name":"Fern","placement":true,"original":true})");
    EXPECT_EQ(
        Imported<SaveData_Cell>(kCell)->GetMessage().Dump(),
        R"({"death":{"lv":2,"hp":5,"max_hp":9,"rev":4},"keyhole":true,"key_id":"Key_AH3","key_name":"Key","xy":307})");

    const std::string full = Imported<SaveData_DrawnObject>(kFullObject)->GetMessage().Dump();
    EXPECT_THAT(
        full,
        HasSubstr(
            R"("left":{"left":"12.50","original":"60.00","time_min":"30.00","time_max":"90.00","unixTimeWhenSave":"1770000000000"})"));
    // An empty list inside a part is still written, as "relaxer":[] shows, unlike the defaults
    // left out above.
    EXPECT_THAT(full, HasSubstr(R"("monster_home":{"sleeps":["11"],"relaxer":[],"appointment":"1770000000"})"));
    EXPECT_EQ(SaveData_DrawnObject::Parse(full)->GetMessage().Dump(), full);
    // Broken text gives back an empty pointer and does not throw, so a caller has to check the
    // result.
    EXPECT_FALSE(SaveData_DrawnObject::Parse("{broken"));
}

TEST_F(Records, LevelMessagesCarryAStreamOrTheOlderLists) {
    // A level's own message carries its stream, while the one below spells out lists, with a null
    // among its cells that must not stop the import. The same checks run on both.
    const auto streamed = SaveData_Level::Parse(Imported<SaveData_Level>(kLevel)->GetMessage());
    const auto listed = SaveData_Level::Parse(Json::Parse(
        R"({"points":120,"version":4,"board":{"cell":[{"xy":307},null]},"objs":[{"guid":"7","name":"Fern"}],"goals":[{"id":"g1","done_times":4}]})"));
    for (const auto& level : {streamed, listed}) {
        EXPECT_EQ(level->m_currentPoints + level->m_mapVersion, 124);
        EXPECT_EQ(level->m_boardData->m_cellsData.at(0)->GUID(), "3_7");
        EXPECT_EQ(level->m_drawnObjectsData.at(0)->m_prefabName, "Fern");
        EXPECT_EQ(level->m_goals.at(0)->m_timesDoneSoFar, 4);
        // kLevel stores a camera size of 8.5, but neither kind of message brings it along, so both
        // levels end up with this default.
        EXPECT_EQ(level->m_cameraData->m_orthographicSize, 8.104266f);
    }

    const Bytes stats = StreamOf(Imported<SaveData_LevelStats>(R"({"0":70000})"));
    // The stream keeps the number of wins in 16 bits: 70000 - 65536 = 4464. Parse takes a stream
    // in base64 as well as the JSON text used below.
    EXPECT_EQ(SaveData_LevelStats::Parse(engine::ToBase64(stats))->m_timesWon, 4'464);
    EXPECT_EQ(SaveData_LevelStats::Parse(R"({"best_time":"4.50"})")->m_bestTime, 4.5f);
}
