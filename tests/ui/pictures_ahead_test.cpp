#include "ui/framework/pictures_ahead.h"

#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

class PicturesAheadTest : public EngineTest {
protected:
    // Nothing that an earlier test in this process showed, such as a game left up that a test of drawing drew, has its
    // place in the atlas, which nothing is read ahead for: what these read ahead is read, as in a process of their own.
    PicturesAheadTest() { engine::Atlas::Instance().Reset(); }

    // Once `areRead` holds, past the while after which what waits unshown is let go of: `small` is kept read while
    // `holder` lives, and let go of once it has gone, and `large` is let go of as any other.
    void ExpectKeptWhile(std::shared_ptr<int> holder, const engine::Texture& small, const engine::Texture& large,
                         const std::function<bool()>& areRead) {
        ASSERT_TRUE(small.IsReadingAhead());
        ASSERT_TRUE(large.IsReadingAhead());
        // The readers are threads, which take the time of the wall.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!areRead() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(areRead());

        RunFor(25);
        engine::Texture::ForgetStaleReadings();
        EXPECT_TRUE(small.IsReadingAhead());
        EXPECT_FALSE(large.IsReadingAhead());

        holder.reset();
        engine::Texture::ForgetStaleReadings();
        EXPECT_FALSE(small.IsReadingAhead());
    }
};

// A creature's parts are pictures that its rig names from the one that the template gives it, which no field of the
// template names whole: they are read ahead with what the template names, as the board reads its kinds' ahead.
TEST_F(PicturesAheadTest, ReadsWhatATemplatesRigsShow) {
    engine::Templates::AddText("test/creature", R"(<Template>
      <Object name="Figure"><Rig rig="_radiant_elf; picture=garden/objects/GardenElf_003_Lv4" clip="idle"/></Object>
      <Image picture="ui/icon_star"/>
    </Template>)");
    std::vector<Shared<engine::Picture>> shown;
    for (const std::string_view part : {"glow", "wings", "body", "head"})
        shown.push_back(engine::Picture::Get(fmt::format("garden/objects/GardenElf_003_Lv4.{}", part)));
    shown.push_back(engine::Picture::Get("ui/icon_star"));
    TakeReadingsAhead(shown);
    for (const Shared<engine::Picture>& picture : shown)
        ASSERT_FALSE(picture->texture->IsReadingAhead()) << picture->path;

    EXPECT_TRUE(pictures_ahead::ReadNamedBy("test/creature")) << "worked out";
    for (const Shared<engine::Picture>& picture : shown)
        EXPECT_TRUE(picture->texture->IsReadingAhead()) << picture->path;
    // The readers are threads, which take the time of the wall.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!pictures_ahead::AreReadNamedBy("test/creature") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(pictures_ahead::AreReadNamedBy("test/creature"));
    EXPECT_FALSE(pictures_ahead::ReadNamedBy("test/creature")) << "looked up";
}

// What a garden makes as it comes to need it, such as the arrow over a tap, may show minutes after the garden came in:
// the small pictures that its templates name are kept read while it is up, a large one is let go of after its while
// unshown as any other, and the small ones are too once what kept them is gone.
TEST_F(PicturesAheadTest, KeepsTheSmallPicturesNamedWhileTheirHolderLives) {
    engine::Templates::AddText("test/marker", R"(<Template>
      <Image picture="ui/icon_alert"/><Object name="Sun" active="false"><Sprite picture="ui/rays"/></Object>
    </Template>)");
    const std::shared_ptr<engine::Texture> small = engine::Picture::Get("ui/icon_alert")->texture;
    const std::shared_ptr<engine::Texture> large = engine::Picture::Get("ui/rays")->texture;
    ASSERT_GT(large->StoredWidth() * large->StoredHeight(), 256 * 256);
    auto holder = std::make_shared<int>();
    pictures_ahead::ReadNamedByKeptWhile("test/marker", holder);
    ExpectKeptWhile(std::move(holder), *small, *large, [] { return pictures_ahead::AreReadNamedBy("test/marker"); });
}

// A panel adds rows once it shows, such as a shop's cards from a pool and the pictures given to them: those are read
// with the panel's own while it is unseen, and its showing waits for them as for its own, where a run waits for late
// results.
TEST_F(PicturesAheadTest, WaitsForThePicturesOfRowsToCome) {
    engine::Templates::AddText("test/pictures_ahead_row", R"(<Template><Image picture="ui/icon_gear"/></Template>)");
    const std::vector<Shared<engine::Picture>> rowPictures{engine::Picture::Get("ui/icon_gear"),
                                                           engine::Picture::Get("ui/icon_plus")};
    pictures_ahead::Rows rows;
    rows.Template("test/pictures_ahead_row");
    rows.Picture("ui/icon_plus");
    rows.Picture("ui/no_such_picture");
    ASSERT_EQ(rows.All().size(), 2u) << "the template's picture and the one given, and none for a picture that is not";
    TakeReadingsAhead(rowPictures);
    for (const Shared<engine::Picture>& picture : rowPictures)
        ASSERT_FALSE(picture->texture->IsReadingAhead()) << picture->path;

    rows.Read();
    for (const Shared<engine::Picture>& picture : rowPictures)
        EXPECT_TRUE(picture->texture->IsReadingAhead()) << picture->path;
    const Ref<SceneObject> panel = SceneObject::Create("Panel");
    const Task<> wait = pictures_ahead::WaitUntilRead(panel, rows);
    EXPECT_TRUE(wait.IsDone()) << "waited for in the frame";
    for (const Shared<engine::Picture>& picture : rowPictures)
        EXPECT_TRUE(picture->texture->IsReadAhead()) << picture->path;
}

// A panel's rows may come long after it showed, as the cards of a tab switched to do, and a part that it has yet to
// turn on, such as a fountain's flowing look, is a row too: the small pictures of its rows stay read while the panel
// is up, past the while after which what waits unshown is let go of. The flowing look is a picture that no panel of the
// game shows, which a game left up by an earlier test in this process would keep read.
TEST_F(PicturesAheadTest, KeepsTheSmallPicturesOfRowsWhileThePanelIsUp) {
    const Ref<SceneObject> fountain = SceneObject::Create("Fountain");
    const Ref<SceneObject> flowing = SceneObject::Create("Flowing");
    flowing->SetParent(fountain);
    flowing->SetActive(false);
    flowing->AddComponent<engine::Sprite>()->SetPicture(engine::Picture::Get("ui/icon_minus"));
    const std::shared_ptr<engine::Texture> small = engine::Picture::Get("ui/icon_minus")->texture;
    const std::shared_ptr<engine::Texture> large = engine::Picture::Get("ui/rays")->texture;
    pictures_ahead::Rows rows;
    rows.Under(*fountain);
    rows.Picture("ui/rays");
    ASSERT_EQ(rows.All().size(), 2u) << "the part turned off counts";

    auto panelUp = std::make_shared<int>();
    rows.ReadKeptWhile(panelUp);
    ExpectKeptWhile(std::move(panelUp), *small, *large, [&] { return rows.AreRead(); });
}

} // namespace
