/*
 * Checks the small helpers for directions, maths, display texts, encryption, files and images.
 * Most tests compare plain inputs with fixed results. Those that need the disk work under the
 * application's data folder, through one helper that makes the folders on the way.
 */
#include "core/wq/crypter.h"
#include "core/wq/direction.h"
#include "core/wq/file_util.h"
#include "core/wq/image_util.h"
#include "core/wq/math_util.h"
#include "core/wq/string_util.h"
#include "engine/system/application.h"

#include <gmock/gmock.h>

namespace WqKit::Utils {
namespace {

std::string Scratch(const std::string& name) {
    const std::filesystem::path path = engine::Application::DataFolder() / name;
    // Only the parent folders are made, never the file or folder named, so a test can still check
    // that a path is absent.
    std::filesystem::create_directories(path.parent_path());
    return path;
}

TEST(WqUtilities, DirectionsAndMaths) {
    EXPECT_EQ(DirectionUtil::V2ToDir({0.000001f, 1}), Direction::Up);
    EXPECT_EQ(DirectionUtil::V2ToDir({0.5f, 0.5f}), Direction::None);
    EXPECT_TRUE(DirectionUtil::IsSameLine(Direction::LeftUp, Direction::RightDown));
    EXPECT_EQ(MathUtil::BetweenLoop(5, 1, 0), 5);
    EXPECT_EQ(MathUtil::RandomByWeight({0, 3, 0}), 1);
    EXPECT_EQ(MathUtil::RandomByWeight({}), -1);
    // The value overshoots the end point for a while and then turns back: from 0 to 2, t = 2 gives
    // 4 but t = 4 gives 2.
    for (const auto& [t, x] : {std::pair{1.5f, 3.0f}, {2, 4}, {4, 2}, {3.5f, 3}, {-0.5f, -1}, {-4, -2}})
        EXPECT_EQ(MathUtil::Lerp({0, 0, 0}, {2, 0, 0}, t).x, x) << t;
}

TEST(WqUtilities, DisplayTexts) {
    EXPECT_EQ(StringUtil::FormatNum(1000, 3), "999+");
    EXPECT_EQ(StringUtil::FormatNum(1234, 4), "1,234");
    // The limit counts characters, not bytes, and includes the dots: é is two bytes in UTF-8 but
    // takes one of the five places.
    EXPECT_EQ(StringUtil::FormatString("ébcdef", 5), "éb...");
    EXPECT_EQ(StringUtil::FormatString("abcd", 3), "...");
    EXPECT_EQ(StringUtil::FormatTime(3599), "59:59");
    EXPECT_EQ(StringUtil::FormatTime(3600), "01:00:00");
    // 1023 / 1024 rounds to 1.0 at one decimal, so the larger unit is used just before a full
    // kilobyte.
    EXPECT_EQ(FileUtil::SizeSuffix(1023), "1.0 KB");
    EXPECT_EQ(FileUtil::SizeSuffix(-2048, 3), "-2.0 KB");
}

TEST(WqUtilities, TheCipherFramesItsDataAndFixesItsKey) {
    const engine::Bytes cipher = Crypter::Encrypt("fern!", "0123456789abcdef");
    // The exact bytes are fixed because a round trip alone would still pass if both directions
    // changed together, and data encrypted earlier would then be unreadable.
    EXPECT_EQ(engine::ToHex(cipher), "b25c6a33f5a8e84bb6d01c60");
    // Characters of the key after the sixteenth make no difference.
    EXPECT_EQ(Crypter::DecryptToString(cipher, "0123456789abcdef and more"), "fern!");
    EXPECT_FALSE(Crypter::Decrypt(cipher, "wrong"));
    EXPECT_THROW(Crypter::DecryptBase64StringToString("*", "key"), std::invalid_argument);
}

TEST(WqUtilities, SafeFilesSurviveAnInterruptedWrite) {
    const std::string path = Scratch("list");
    const auto read = [&] { return FileUtil::SafeBinartFormatterReadList<int>(path); };
    ASSERT_TRUE(FileUtil::SafeBinaryFormatterWrite(path, std::vector{1}));
    EXPECT_FALSE(std::filesystem::exists(path + "_temp"));

    // This stands for a write that stopped after its temporary file was complete but before that
    // file took the place of the real one. The reader prefers the complete temporary file.
    FileUtil::WriteObject(path + "_temp", std::vector{2, 3});
    EXPECT_THAT(read(), testing::ElementsAre(2, 3));
    // Cut to four bytes, the temporary file no longer reads as a list, and the reader falls back
    // to the real one. That still holds 1, so the read before did not move anything.
    std::filesystem::resize_file(path + "_temp", 4);
    EXPECT_THAT(read(), testing::ElementsAre(1));
    // The path is a file and can't contain another, which is reported as false, not thrown.
    EXPECT_FALSE(FileUtil::SafeWriteAllText(path + "/below", "x"));
}

TEST(WqUtilities, MirroringDeletesStraysAndKeepsMetaFiles) {
    for (const char* name : {"from/a/keep.txt", "from/skip.bin", "to/a/keep.txt.meta", "to/stray.txt", "to/old/x.txt"})
        FileUtil::WriteAllText(Scratch(name), name);
    FileUtil::CopyDirectory(Scratch("from"), Scratch("to"), "*.txt", true, true);

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Scratch("to")))
        names.push_back(entry.path().filename());
    // The listing includes folders, so it also shows that "old" went together with its file. The
    // meta file stays although the source has none.
    EXPECT_THAT(names, testing::UnorderedElementsAre("a", "keep.txt", "keep.txt.meta"));
}

TEST(WqUtilities, ImageSizesComeFromHeaders) {
    // The second row is the first without its last byte: a header cut short gives no size at all,
    // not half of one.
    const std::pair<const char*, engine::Vector2Int> cases[] = {
        {"89504e470d0a1a0a0000000d4948445200000280000001e008", {640, 480}},
        {"89504e470d0a1a0a0000000d4948445200000280000001e0", {0, 0}},
        {"4749463839618002e00100", {640, 480}},
        {"ffd8ffe00004ffc0ffc000110801e00280", {640, 480}},
        {"ffd8ffda0002ffc000110801e00280", {0, 0}},
    };
    for (const auto& [hex, expected] : cases) {
        FileUtil::WriteAllBytes(Scratch("image"), *engine::FromHex(hex));
        engine::Vector2Int size;
        EXPECT_EQ(ImageUtil::GetImageSize(Scratch("image"), size.x, size.y), expected.x != 0) << hex;
        EXPECT_EQ(size, expected) << hex;
    }
}

TEST(WqUtilities, BitmapsTrimAndScale) {
    engine::Bitmap bitmap{10, 10, engine::Bytes(400)};
    // These two pixels, the only ones not fully transparent, span x 1 to 6 and y 3 to 8, a box of
    // 6 by 6. Keeping a border adds one pixel on each side, which makes the width 8.
    for (const auto& [x, y] : {std::pair{1, 3}, {6, 8}})
        bitmap.rgba[(y * 10 + x) * 4 + 3] = 200;
    EXPECT_EQ(ImageUtil::TrimTexture2D(bitmap, true).width, 8);

    const engine::Bitmap trimmed = ImageUtil::TrimTexture2D(bitmap, false);
    ASSERT_EQ(trimmed.rgba.size(), 6u * 6 * 4);
    const engine::Bitmap halved = ImageUtil::ScaleTexture2D(trimmed, 0.5f, 0.5f);
    ASSERT_EQ(halved.rgba.size(), 3u * 3 * 4);
    // Each new pixel averages a block of 2 by 2. The corner blocks hold one alpha of 200 and three
    // of 0, which gives 50.
    EXPECT_EQ(halved.rgba[3], 50);
    EXPECT_EQ(halved.rgba.back(), 50);
}

} // namespace
} // namespace WqKit::Utils
