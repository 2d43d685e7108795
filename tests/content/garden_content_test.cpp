/*
 * Checks the baked content tables against each other and against what they point to: templates,
 * pictures, sounds, texts and tile maps. The fixture parses the tables afresh before each test and
 * gathers the rows of three definition tables under their Prefab names; the tests then build sets
 * of known names and look up the tables' cells in them. Mismatches are mostly recorded without
 * stopping, with the table, column and name in the message, so that one run can list many of them.
 * Several paths are opened relative to the working directory, which has to be the one that holds
 * the content folder.
 */
#include "engine/assets/content.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "match3/view/effects/anim_curve_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>
#include <unicode/unistr.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

using Row = std::map<std::string, std::string>;
using Cell = std::pair<int, int>;

// The fallback stands in for a missing column only. A cell that is present but blank comes back as
// an empty string, whatever the fallback is.
std::string Text(const Row& row, const std::string& column, const std::string& otherwise = {}) {
    const auto cell = row.find(column);
    return cell == row.end() ? otherwise : cell->second;
}

// The tiles of a map's layer by cell, without the empty ones.
std::map<Cell, int> ReadLayer(pugi::xml_node map, const char* name) {
    // A layer that the map lacks gives a null node, whose numbers read as 0 and whose text is
    // empty: no tile is parsed, 0 equals 0 in the check below, and the result is an empty map.
    const pugi::xml_node layer = map.find_child_by_attribute("layer", "name", name);
    const int width = layer.attribute("width").as_int();
    const int height = layer.attribute("height").as_int();
    std::istringstream list(layer.child("data").attribute("tiles").value());
    std::map<Cell, int> tiles;
    int index = 0;
    for (std::string text; std::getline(list, text, ','); ++index) {
        // Tile 0 is an empty cell: it is left out, yet still counted by the index. The first row
        // listed gets the highest y, so that y counts from the bottom. With a width of 10 and a
        // height of 5, index 23 is column 3 of the third row and lands on {3, 2}.
        if (const int tile = std::stoi(text))
            tiles[{index % width, height - 1 - index / width}] = tile;
    }
    // A list that is too short or too long means that rows may have shifted. The failure does not
    // stop the reading, so the caller still gets the tiles that were parsed.
    EXPECT_EQ(index, width * height) << name;
    return tiles;
}

// The baked tables, with every object definition by name.
class GardenContent : public testing::Test {
protected:
    void SetUp() override {
        m_tables = nlohmann::json::parse(engine::content::ReadText("net_config.json").value());
        // The three tables share one space of names: a prefab may appear once in all of them
        // together. A repeated one is reported and the row that came first is kept.
        for (const char* table : {"object_definitions", "monster_definitions", "enemy_definitions"}) {
            for (const Row& row : Rows(table))
                EXPECT_TRUE(m_objects.emplace(row.at("Prefab"), row).second) << row.at("Prefab") << " is repeated";
        }
    }

    // The conversion wants each cell to be a JSON string and throws on a bare number, as it does
    // on a table name that is not there. The rows are copies, so a caller may keep them.
    std::vector<Row> Rows(const std::string& table) const { return m_tables.at(table).get<std::vector<Row>>(); }

    // Rows without the column, or with a blank cell in it, add an empty string to the set, so a
    // caller that looks the names up itself has to let the empty one pass.
    std::set<std::string> Column(const std::string& table, const std::string& column) const {
        std::set<std::string> cells;
        for (const Row& row : Rows(table))
            cells.insert(Text(row, column));
        return cells;
    }

    // Expects each cell that is filled in under `columns` to be one of `known`.
    void ExpectKnown(const std::string& table, const std::vector<std::string>& columns,
                     const std::set<std::string>& known) const {
        for (const Row& row : Rows(table)) {
            for (const std::string& column : columns) {
                const std::string name = Text(row, column);
                // An absent column reads as empty and passes, so one list of columns can serve
                // several tables that each have only some of them. A column must be spelled just
                // as in the table, or nothing is checked under it.
                EXPECT_TRUE(name.empty() || known.contains(name)) << table << ", " << column << ": " << name;
            }
        }
    }

    // Every language's terms, in lower case, by language and key.
    static std::map<std::string, std::map<std::string, std::string>> TermsOfEachLanguage() {
        std::map<std::string, std::map<std::string, std::string>> languages;
        for (const auto& language : std::filesystem::directory_iterator("content/text")) {
            if (!language.is_directory())
                continue;
            // The entry is made before any file is read, so a language folder without files still
            // appears, with no terms.
            auto& terms = languages[language.path().filename().string()];
            for (const auto& file : std::filesystem::directory_iterator(language.path())) {
                const auto texts = nlohmann::json::parse(std::ifstream(file.path()));
                for (const auto& term : texts.items()) {
                    // ICU does the lowering because the texts hold letters beyond ASCII, which a
                    // byte-by-byte change would miss. toUTF8String appends to its target, so a key
                    // found in two files would hold both texts, one after the other.
                    if (term.value().is_string())
                        icu::UnicodeString::fromUTF8(term.value().get<std::string>())
                            .toLower()
                            .toUTF8String(terms[term.key()]);
                }
            }
        }
        return languages;
    }

    std::set<std::string> ObjectNames() const {
        std::set<std::string> names;
        for (const auto& [name, row] : m_objects)
            names.insert(name);
        return names;
    }

    // Every English term.
    static std::set<std::string> Terms() {
        // Only the keys are gathered, from all the files together, so a term counts as existing
        // whatever its text is.
        std::set<std::string> terms;
        for (const auto& file : std::filesystem::directory_iterator("content/text/en")) {
            const auto texts = nlohmann::json::parse(std::ifstream(file.path()));
            for (const auto& term : texts.items())
                terms.insert(term.key());
        }
        return terms;
    }

    // Table name to an array of rows, each row an object of column and cell.
    nlohmann::json m_tables;
    // Filled by SetUp from the object, monster and enemy definitions, so a lookup here finds
    // creatures and enemies as well as plain objects.
    std::map<std::string, Row> m_objects;
};

TEST_F(GardenContent, CodesAreUnique) {
    std::set<std::string> codes;
    // Every definition needs a Code column, as at() throws without it. A blank code is a value
    // like any other, so two blank ones would clash.
    for (const auto& [name, row] : m_objects)
        EXPECT_TRUE(codes.insert(row.at("Code")).second) << name;
}

TEST_F(GardenContent, LootNamesObjectsOrEarlierTables) {
    // The set grows as the rows are read. A loot table may name objects and the tables above it,
    // but neither itself nor a later one, which rules out a loop of tables that draw from each
    // other.
    std::set<std::string> known = ObjectNames();
    for (const Row& row : Rows("loottables")) {
        // Each column with "Item" anywhere in its name is checked. Unlike in ExpectKnown, a blank
        // cell is not excused here: a row has to leave an unused column out.
        for (const auto& [column, name] : row)
            EXPECT_TRUE(column.find("Item") == std::string::npos || known.contains(name))
                << row.at("Loot Table Name") << ": " << name;
        // Added after the row's own cells are checked; added before them, a table that names
        // itself would pass.
        known.insert(row.at("Loot Table Name"));
    }
    // By now the set holds every loot table, so these cells may name any of them, whatever its
    // place in the list, or an object directly.
    for (const char* table : {"object_definitions", "enemy_definitions"}) {
        ExpectKnown(table,
                    {"On Tap: Create", "OT: Bonus Loot", "Harvest Loot", "Break: Breaks Into", "Loot Spawn Nearby",
                     "Lifetime / Tap / Harvest: On Die", "Level End Loot Swap", "Defeated: Loot 1"},
                    known);
    }
    ExpectKnown("timedshop", {"Loot or Prefab ID", "Required Discovery"}, known);
    ExpectKnown("levels", {"Wind Loot"}, known);
}

TEST_F(GardenContent, ReferencesResolve) {
    const std::set<std::string> objects = ObjectNames();
    ExpectKnown("combos", {"Match Input Item", "Default Output", "Chance Item 1"}, objects);
    ExpectKnown("catalog_build", {"Prefab", "Build Site Prefab"}, objects);
    ExpectKnown("catalog_shop", {"Prefab"}, objects);
    ExpectKnown("dailychests", {"Chest ID"}, objects);
    ExpectKnown("projectiles", {"Prefab"}, objects);
    ExpectKnown("goals", {"Object Target Prefab Name", "Icon Prefab"}, objects);
    ExpectKnown("levels",
                {"Level Completion: Prefab Needed", "Goal Reward Prefab", "Basic Reward Egg", "Rare Reward Egg",
                 "Progress Reward 1", "Challenge Reward 1", "Challenge Reward 2", "Challenge Reward 3"},
                objects);
    ExpectKnown("goals", {"Level ID"}, Column("levels", "Level ID"));
    // A cell is compared as a whole, so it can hold one level ID but not a list of several.
    ExpectKnown("levels", {"LevelUnlocks"}, Column("levels", "Level ID"));
    ExpectKnown("levels", {"Enemy Scenario ID"}, Column("enemy_scenarios", "Scenario ID"));
    ExpectKnown("monster_definitions", {"Key - Chain"}, Column("breeds", "Breed Chain ID"));
    for (const char* table : {"monster_definitions", "enemy_definitions"})
        ExpectKnown(table, {"Projectile ID: Basic Attack"}, Column("projectiles", "Projectile ID"));
}

TEST_F(GardenContent, TermsExist) {
    // English alone is enough here, since the locales test holds each translated language to the
    // English terms.
    const std::set<std::string> terms = Terms();
    for (const char* table : {"object_definitions", "monster_definitions", "enemy_definitions", "goals", "levels"}) {
        ExpectKnown(table,
                    {"Key - Name", "Key - Name - Plural", "Key - Desc", "Key - Chain", "Key - Action", "Key - Text2",
                     "Key - Text", "Key - Help", "Key - Banner"},
                    terms);
    }
}

// Every object is drawn from a template of its own name, and one that a player can read about has a picture of its own.
// What the tables play or show by name must be there too, as must every flight that a level can ask for and every term
// that a template shows.
TEST_F(GardenContent, TemplatesPicturesSoundsAndCurvesExist) {
    for (const auto& [name, row] : m_objects) {
        EXPECT_TRUE(engine::Templates::Exists(name)) << name << " has no template";
        // Picture files have underscores where names have spaces: an object "Old Well" would need
        // "garden/objects/Old_Well".
        std::string picture = name;
        std::ranges::replace(picture, ' ', '_');
        if (!Text(row, "Key - Name").empty())
            EXPECT_TRUE(engine::Picture::Find("garden/objects/" + picture)) << name << " has no picture";
    }
    // Only the first entry spells out std::pair, because the list takes its element type from that
    // one and the bare braces then convert to it.
    for (const auto& [table, column] : {std::pair{"object_definitions", "On Tap: Particles"},
                                        {"projectiles", "Hit Effect Prefab"},
                                        {"enemy_definitions", "Channel Spell Particle Prefab"}}) {
        for (const std::string& name : Column(table, column))
            EXPECT_TRUE(name.empty() || engine::Templates::Exists(name)) << table << ", " << column << ": " << name;
    }

    // A table may name a clip or one of the sound manager's slots.
    std::set<std::string> sounds = {
#define CLIP(name) #name,
#define CLIP_SET(name) #name,
#include "settings/audio/sound_slots.inl"
#undef CLIP
#undef CLIP_SET
    };
    // The taps' sounds are played in the taps' tests.
    for (const auto& [table, column] : {std::pair{"projectiles", "SFX - Hit"}, {"projectiles", "SFX - Shoot"}}) {
        for (const std::string& name : Column(table, column))
            EXPECT_TRUE(name.empty() || sounds.contains(name) || engine::AudioClip::Find(name))
                << table << ", " << column << ": " << name;
    }

    // The names come from the manager's own list, so a flight added there is checked here without
    // a change to this test.
    for (const std::string_view flight : match3::AnimCurveManager::FlightNames())
        EXPECT_TRUE(engine::Templates::Exists(fmt::format("Eliminate/popup/{}", flight))) << flight;

    const std::set<std::string> terms = Terms();
    for (const auto& file : std::filesystem::recursive_directory_iterator("content/templates")) {
        pugi::xml_document xml;
        // The extension is tested first, so that other files are not parsed at all. An .xml file
        // that does not load is passed over here.
        if (file.path().extension() != ".xml" || !xml.load_file(file.path().c_str()))
            continue;
        // The XPath picks the term attribute of any element, at any depth.
        for (const pugi::xpath_node node : xml.select_nodes("//@term")) {
            const std::string term = node.attribute().value();
            // A term with "${" in it is not a complete key as it stands, so it cannot be looked
            // up.
            EXPECT_TRUE(term.empty() || term.find("${") != std::string::npos || terms.contains(term))
                << file.path().filename().string() << ": " << term;
        }
    }
}

// The words of a Dreamflower name each kind of life that its harvest gives, in every language: every word of the life's
// name or of its plural stands in them, give or take the word's last letter, which a case or a plural may change. A
// player tells the kinds apart by their names, and "bright life orbs" names none of them. They also say that the elves
// harvest it, by the name that the HUD's button gives them: a tap does not, and on an isle without elves nothing does.
TEST_F(GardenContent, DreamflowerWordsNameTheLifeTheyGive) {
    // Loot table name to the names that it can give, taken one level deep: a table named inside
    // another is not opened.
    std::map<std::string, std::vector<std::string>> lootItems;
    for (const Row& row : Rows("loottables")) {
        for (const auto& [column, name] : row) {
            // The space after "Item" matters: "Item 1" counts, while a column that merely begins
            // with those letters does not.
            if (column == "Default Item" || column.starts_with("Item "))
                lootItems[row.at("Loot Table Name")].push_back(name);
        }
    }
    // The words of a text in lower case, each without its last letter where it has more than three.
    const auto stems = [](const std::string& text) {
        std::vector<std::string> words;
        std::istringstream stream(text);
        for (std::string word; stream >> word;) {
            icu::UnicodeString stem = icu::UnicodeString::fromUTF8(word).toLower();
            // Letters are counted and cut as whole code points, so a character that takes two
            // UTF-16 units is not split. "orbs" becomes "orb" and "life" becomes "lif", while
            // "orb" has only three letters and stays.
            if (stem.countChar32() > 3)
                stem.truncate(stem.moveIndex32(stem.length(), -1));
            // toUTF8String appends, so it is given a fresh empty string at the end of the list.
            words.emplace_back();
            stem.toUTF8String(words.back());
        }
        return words;
    };

    int checked = 0;
    // The terms are not const because they are read with operator[], which gives an empty text for
    // a missing key where at() would throw.
    for (auto& [language, terms] : TermsOfEachLanguage()) {
        const auto names = [&](const std::string& description, const std::string& key) {
            // The stems may stand in any order and inside longer words: "life orbs" gives "lif"
            // and "orb", and both are found in "orbs of bright life".
            return std::ranges::all_of(stems(terms[key]), [&](const std::string& stem) {
                return description.find(stem) != std::string::npos;
            });
        };
        // Arabic writes its article into a preposition before it ("للأقزام" for "الأقزام"), so the name counts
        // without the article too.
        const auto namesElves = [elves = terms["Hud/Book"]](const std::string& description) {
            const std::string article = "ال";
            // Sizes here are bytes, not letters: the two letters of the article take two bytes
            // each in UTF-8, so four bytes are cut.
            const std::string bare = elves.starts_with(article) ? elves.substr(article.size()) : elves;
            return description.find(bare) != std::string::npos;
        };
        for (const auto& [name, row] : m_objects) {
            const std::string loot = Text(row, "Harvest Loot");
            // Categories is searched for the word, so a flower may belong to other categories too.
            if (Text(row, "Categories").find("LifeFlowers") == std::string::npos || loot.empty())
                continue;
            const std::string description = terms[Text(row, "Key - Desc")];
            EXPECT_TRUE(namesElves(description))
                << language << ", " << name << " does not say that elves harvest it: " << description;
            // Harvest Loot names either a loot table, whose items are then each checked, or a
            // single object, which becomes a list of one.
            for (const std::string& life : lootItems.contains(loot) ? lootItems.at(loot) : std::vector{loot}) {
                // at() throws for a name that is no object, so a harvest table has to list its
                // objects directly and not through a further table.
                const Row& kind = m_objects.at(life);
                EXPECT_TRUE(names(description, Text(kind, "Key - Name")) ||
                            names(description, Text(kind, "Key - Name - Plural")))
                    << language << ", " << name << " does not name " << life << ": " << description;
                ++checked;
            }
        }
    }
    // Without this the test would pass with nothing compared, for instance after the category or a
    // column was renamed.
    EXPECT_GT(checked, 0);
}

// A house's words tell, in every language, the minutes that an elf sleeps there, as its row gives them.
TEST_F(GardenContent, HouseWordsTellTheMinutesOfSleep) {
    // Arabic says one and two minutes by the noun's singular and dual, with no figure.
    const std::map<std::pair<std::string, std::string>, std::string> inWords{{{"ar", "1"}, "دقيقة واحدة"},
                                                                             {{"ar", "2"}, "دقيقتين"}};
    int checked = 0;
    for (const auto& [language, terms] : TermsOfEachLanguage()) {
        for (const auto& [name, row] : m_objects) {
            if (Text(row, "Categories") != "MonsterHouse")
                continue;
            const std::string minutes = Text(row, "Float Register 2");
            const std::string& description = terms.at(Text(row, "Key - Desc"));
            // The figure must not touch another digit, so that 3 minutes are found in "sleeps 3
            // minutes" but not in "30" or "13".
            const std::regex figure("(^|[^0-9])" + minutes + "([^0-9]|$)");
            // Only the pairs listed above are looked up as words; in any other case the figure
            // itself has to appear.
            const auto words = inWords.find({language, minutes});
            EXPECT_TRUE(words != inWords.end() ? description.find(words->second) != std::string::npos
                                               : std::regex_search(description, figure))
                << language << ", " << name << " sleeps " << minutes << " minutes: " << description;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

TEST_F(GardenContent, MapsHoldTheirObjectsAndFogHasGoals) {
    // The map layers number the tiles of all tilesets in one series, and these are the numbers at
    // which the fog and the object tiles begin. They have to agree with the numbering in the maps.
    constexpr int FirstFogTile = 41;
    constexpr int FirstObjectTile = 100;
    pugi::xml_document tileset;
    ASSERT_TRUE(tileset.load_file("content/maps/Tileset/TilesetObjects.xml"));
    std::map<int, std::string> objectOfTile;
    for (const pugi::xml_node tile : tileset.child("tileset").children("tile")) {
        // The prefab is the value of the tile's first property. The tile with id 7 in the tileset
        // is number 107 in a map's Entities layer.
        objectOfTile[FirstObjectTile + tile.attribute("id").as_int()] =
            tile.child("properties").child("property").attribute("value").value();
    }
    pugi::xml_document fogTileset;
    ASSERT_TRUE(fogTileset.load_file("content/maps/Tileset/TilesetFog.xml"));
    std::map<int, std::string> groupOfTile;
    for (const pugi::xml_node tile : fogTileset.child("tileset").children("tile")) {
        // Read in the same way, but the property gives the fog group: id 2 becomes tile 43.
        groupOfTile[FirstFogTile + tile.attribute("id").as_int()] =
            tile.child("properties").child("property").attribute("value").value();
    }
    std::set<std::pair<std::string, std::string>> fogGoals;
    // Goals without a fog group add a pair with an empty name, which does no harm, as the pairs
    // are only looked up.
    for (const Row& goal : Rows("goals"))
        fogGoals.emplace(goal.at("Level ID"), Text(goal, "Fog Group"));

    for (const Row& level : Rows("levels")) {
        const std::string id = level.at("Level ID");
        SCOPED_TRACE(id);
        // The home map carries its version in its file name: with "3" under Ver it is
        // Level_Homev3.xml. Other levels use their ID alone.
        const std::string file = id == "Level_Home" ? id + "v" + level.at("Ver") : id;
        pugi::xml_document map;
        // A map that does not load ends the whole test, so the levels after it are not checked in
        // that run.
        ASSERT_TRUE(map.load_file(("content/maps/" + file + ".xml").c_str()));

        // Starts as the whole ground and shrinks as the objects below take their cells.
        std::map<Cell, int> freeGround = ReadLayer(map.child("map"), "Ground");
        for (const auto& [cell, tile] : freeGround)
            EXPECT_TRUE(tile >= 1 && tile <= 8) << "ground tile " << tile;
        // This has to run before the objects are placed, while the map still holds all the ground.
        // Tile 31 may lie off the ground; tiles 21 to 30 need a ground tile under them.
        for (const auto& [cell, tile] : ReadLayer(map.child("map"), "Death"))
            EXPECT_TRUE(tile >= 21 && tile <= 31 && (tile == 31 || freeGround.contains(cell))) << "death tile " << tile;
        for (const auto& [cell, tile] : ReadLayer(map.child("map"), "Entities")) {
            const auto prefab = objectOfTile.find(tile);
            if (prefab == objectOfTile.end() || !m_objects.contains(prefab->second)) {
                ADD_FAILURE() << "object tile " << tile << " at " << cell.first << "," << cell.second << " is "
                              << (prefab == objectOfTile.end() ? "not in the tileset" : "no object: " + prefab->second);
                continue;
            }
            const Row& object = m_objects.at(prefab->second);
            for (int x = 0; x < std::stoi(Text(object, "W", "1")); ++x) {
                // The object covers cells to the right of and above its own. One of 2 by 2 at {4,
                // 7} takes {4, 7}, {5, 7}, {4, 8} and {5, 8}. erase returns 0 where there is no
                // ground or where an earlier object has already taken the cell, so one check finds
                // both an overhang and an overlap.
                for (int y = 0; y < std::stoi(Text(object, "H", "1")); ++y)
                    EXPECT_EQ(freeGround.erase({cell.first + x, cell.second + y}), 1u) << object.at("Prefab");
            }
        }
        // A keyed area is opened by the goals of the event whose map it is on, and has no row of its own.
        for (const auto& [cell, tile] : ReadLayer(map.child("map"), "Fog")) {
            const auto group = groupOfTile.find(tile);
            // Has to stop the test, because the next line reads through the iterator.
            ASSERT_NE(group, groupOfTile.end()) << "fog tile " << tile;
            // A plain group is looked up together with the level's ID, so a goal of another level
            // with the same group does not count.
            EXPECT_TRUE(group->second.starts_with("Key_") ? level.contains("Event Type")
                                                          : fogGoals.contains({id, group->second}))
                << tile;
        }
    }
}

} // namespace
