#include "ui/framework/pictures_ahead.h"

#include "engine/render/picture.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

#include <chrono>
#include <thread>

namespace {

class PicturesAheadTest : public EngineTest {};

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

} // namespace
