#include "canvas_fixture.h"
#include "engine/assets/content.h"
#include "engine/canvas/mirror.h"
#include "engine/locale/locale.h"
#include "engine/render/camera.h"
#include "engine/system/application.h"
#include "engine/values/utf.h"

#include <cmath>
#include <fstream>

namespace engine {
namespace {

using CanvasLayout = CanvasTest;

std::string Ideographs(char32_t first, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        AppendUtf8(text, first + static_cast<char32_t>(i));
    return text;
}

// Japanese words for the tests that change the language: forty letters never made before for "Cancel". The locale
// keeps a language's table once it has read it, for as long as the process runs, so every test of this file that
// runs in one process finds the same table, whichever reads it first; the real content is put back at once. The
// table is the baked Japanese but for these two terms, whose file comes first and so holds over the baked one: the
// tests after these in the process find the rest of the game's Japanese as it is.
void LoadJapanese() {
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    const std::filesystem::path real = content::Root();
    const std::filesystem::path folder = Application::DataFolder() / "text/ja";
    std::filesystem::create_directories(folder);
    // The languages are the baked ones there too.
    std::ofstream(folder.parent_path() / "locales.json") << content::ReadText("text/locales.json").value_or("[]");
    for (const std::string& path : content::List("text/ja", ".json")) {
        std::filesystem::create_directories((Application::DataFolder() / path).parent_path());
        std::ofstream(Application::DataFolder() / path) << content::ReadText(path).value_or("{}");
    }
    std::ofstream(folder / "0_words_never_made.json")
        << R"({"Script/Button_Okay": "わかりました", "Script/Button_Cancel": ")" << Ideographs(U'\u5200', 40)
        << R"("})";
    Locale::HasTerm("");
    Locale::Available();
    content::SetRoot(Application::DataFolder());
    Locale::Text("", "ja");
    content::SetRoot(real);
}

TEST_F(CanvasLayout, AnchorsFollowTheScreen) {
    Build(R"(<Object name="Group"><Object name="Corner" anchor="top-right" pos="-100,-50" size="80"/></Object>
             <Object name="Band" anchor="stretch-bottom" size="0,200" inset="10,0,30,0"/>)");
    EXPECT_EQ(Get("Corner")->ScreenRect(), (Rect{1780, 990, 80, 80}));
    EXPECT_EQ(Get("Band")->ScreenRect(), (Rect{10, 0, 1880, 200}));

    Screen::SetSize(960, 720);
    Run(1);
    EXPECT_EQ(Get("Corner")->ScreenRect(), (Rect{890, 675, 40, 40}));
    EXPECT_EQ(Get("Band")->ScreenRect(), (Rect{5, 0, 940, 100}));
}

// Upright, the design stands up and keeps the size of its words; what has no room beside the rest moves, and a card
// too wide for the screen is drawn smaller. Wide again, all is as it was.
TEST_F(CanvasLayout, AnUprightScreenFitsTheDesignStandingUp) {
    Build(
        R"(<Object name="Corner" anchor="top-right" pos="-100,-50" size="80"><UprightPlacement pos="-40,-150"/></Object>
             <Object name="Tail" pos="0,0" size="20" rotation="-90"><UprightPlacement pos="10,10" rotation="180"/></Object>
             <Object name="Band" anchor="stretch-bottom" size="0,200" inset="10,0,30,0"/>
             <Object name="Card" size="1400,400"><ShrinkToFit/></Object>)");
    for (const auto& [width, height, bandWidth, corner, card, turn] :
         {std::tuple{1920, 1080, 1880.0f, Vector2(-100, -50), 1.0f, -90.0f},
          {480, 800, (1152 - 40) * 480 / 1152.0f, Vector2(-40, -150), 1152 / 1496.0f, 180.0f},
          {432, 960, (1080 - 40) * 0.4f, Vector2(-40, -150), 1080 / 1496.0f, 180.0f},
          {1920, 1080, 1880.0f, Vector2(-100, -50), 1.0f, -90.0f}}) {
        Screen::SetSize(width, height);
        Run(2);
        EXPECT_NEAR(Get("Band")->ScreenRect().width, bandWidth, 0.01f) << width;
        EXPECT_EQ(Get("Corner")->AnchoredPosition(), corner) << width;
        EXPECT_NEAR(Get("Card")->Object()->LocalScale().x, card, 1e-4f) << width;
        EXPECT_EQ(Get("Card")->Size(), Vector2(1400, 400)) << width;
        // The tail turns to point up at its speaker upright, and back to the side once the screen is wide again.
        const Vector3 tail = Get("Tail")->Object()->LocalEulerAngles();
        EXPECT_NEAR(std::remainder(tail.z - turn, 360.0f), 0, 0.01f) << width;
        EXPECT_EQ(Get("Tail")->AnchoredPosition(), width > height ? Vector2(0, 0) : Vector2(10, 10)) << width;
    }
}

// A headline shrinks clear of the buttons beside it while it stays large enough to read, and moves down below those in
// its way where it would not; it comes back as they go.
TEST_F(CanvasLayout, AHeadlineTooSmallBesideButtonsMovesBelowThem) {
    Build(R"(<Object name="Column" anchor="stretch">
               <Object name="A" anchor="top-right" pivot="top-right" size="920,200"/>
               <Object name="B" anchor="top-right" pivot="top-right" pos="0,-200" size="610,200"/>
             </Object>
             <Object name="Ribbon" anchor="top" pos="0,-100" size="900,100"><ShrinkClearOf beside="Column" least="0.75"/></Object>)");
    const auto ribbon = Get("Ribbon");
    const auto expect = [&](std::string_view step, float y, float scale) {
        Run(2);
        EXPECT_NEAR(ribbon->AnchoredPosition().y, y, 0.01f) << step;
        EXPECT_NEAR(ribbon->Object()->LocalScale().x, scale, 1e-4f) << step;
        EXPECT_EQ(ribbon->Size(), Vector2(900, 100)) << step;
    };
    // Beside A it would be drawn at 32 / 450: below A, 8 pixels from its foot, it clears B at 342 / 450.
    expect("below A", -258, 342 / 450.0f);
    RectTransform::Of(Get("B")->Object())->SetSize({620, 200});
    // Beside B it would be drawn at 332 / 450: it goes on below B.
    expect("below B", -458, 1);
    Get("A")->Object()->SetActive(false);
    expect("clear", -100, 1);
    Get("B")->Object()->SetActive(false);
    Get("A")->Object()->SetActive(true);
    expect("below A again", -258, 1);
}

// A note that pops out beside a column moves right past the buttons of the next column while it shows, past a second
// that stands in its way there, and back while it is faded out or the buttons have gone.
TEST_F(CanvasLayout, ANoteMovesPastTheButtonsBesideIt) {
    Build(R"(<Object name="Column" anchor="stretch">
               <Object name="A" anchor="top-left" pivot="top-left" pos="200,-100" size="100"/>
               <Object name="B" anchor="top-left" pivot="top-left" pos="320,-300" size="100"/>
               <Object name="C" anchor="top-left" pivot="top-left" pos="200,-500" size="100"/>
             </Object>
             <Object name="Note" anchor="top-left" pivot="top-left" pos="150,-120" size="180,60"><CanvasGroup/><ShiftClearOf beside="Column" room="10"/></Object>)");
    const auto note = Get("Note");
    const auto expect = [&](std::string_view step, float x) {
        Run(2);
        EXPECT_NEAR(note->AnchoredPosition().x, x, 0.01f) << step;
    };
    // Past A, 10 from its edge; B and C stand above and below it.
    expect("past A", 310);
    RectTransform::Of(Get("B")->Object())->SetAnchoredPosition({320, -150});
    expect("past A and B", 430);
    note->Object()->GetComponent<CanvasGroup>()->alpha = 0;
    expect("faded", 150);
    note->Object()->GetComponent<CanvasGroup>()->alpha = 1;
    Get("A")->Object()->SetActive(false);
    Get("B")->Object()->SetActive(false);
    expect("clear", 150);
}

TEST_F(CanvasLayout, MovingTheObjectMovesItsRectangle) {
    Build(R"(<Object name="Box" pos="300,0" size="400"/><Object name="Pin" anchor="left" pos="10,0" size="20"/>)");
    const Ref<RectTransform> pin = Get("Pin");
    pin->Object()->SetPosition({50, 640, 0});
    EXPECT_EQ(pin->AnchoredPosition(), Vector2(50, 100));

    pin->Object()->SetParent(Get("Box")->Object());
    EXPECT_EQ(Middle("Pin"), Vector2(50, 640));
    Get("Box")->SetWidth(500);
    EXPECT_EQ(Middle("Pin"), Vector2(0, 640));

    pin->SetAnchoredPosition({5, 5});
    pin->Object()->SetParent(m_root, false);
    EXPECT_EQ(Middle("Pin"), Vector2(5, 545));
    EXPECT_EQ(Instantiate(pin, Get("Box")->Object())->AnchoredPosition(), Vector2(5, 5));
}

TEST_F(CanvasLayout, ACameraCanvasFillsTheViewOfItsCamera) {
    Build(R"(<Object name="Corner" anchor="top-left" pivot="top-left" size="100"><HitArea/></Object>)");
    const Ref<Camera> camera = SceneObject::Create()->AddComponent<Camera>();
    camera->Object()->SetPosition({100, 0, -10});
    m_root->GetComponent<Canvas>()->camera = camera;
    Run(1);
    EXPECT_NEAR(Get("Corner")->Object()->Position().y, camera->orthographicSize, 1e-4);
    EXPECT_EQ(EventSystem::Raycast({90, 990}), Get("Corner")->Object());
    EXPECT_FALSE(EventSystem::Raycast({110, 990}));
    DestroyNow(camera->Object());
}

TEST_F(CanvasLayout, RowsShareOutRoomCloseGapsAndLeaveTweensAlone) {
    Build(R"(<Row name="Row" size="500,100" spacing="10" padding="20,0">
               <Object name="A" size="100"/><Object name="B" size="50"><LayoutItem grow="1"/></Object><Object name="C" size="40"/>
             </Row>)");
    EXPECT_EQ(Get("B")->Width(), 300);
    EXPECT_EQ(Get("C")->AnchoredPosition(), Vector2(460, -50));

    Get("B")->Object()->SetActive(false);
    Run(1);
    EXPECT_EQ(Get("C")->AnchoredPosition(), Vector2(305, -50));

    Get("C")->SetAnchoredPosition({0, 0});
    Layout::MarkDirty();
    Run(1);
    EXPECT_EQ(Get("C")->AnchoredPosition(), Vector2(0, 0));
}

// With a glide, the children already in place move to their new places over its time, and one that comes back midway
// turns them round from where they stand; a child that comes is placed at once.
TEST_F(CanvasLayout, AGlidingColumnMovesItsChildrenOverItsTime) {
    Build(R"(<Column name="Column" size="100,300" spacing="10" glide="0.2" align="top-left">
               <Object name="A" size="100,50"/><Object name="B" size="100,50"/>
             </Column>)");
    const Vector2 lower = Get("B")->AnchoredPosition();
    const Vector2 upper = Get("A")->AnchoredPosition();

    Get("A")->Object()->SetActive(false);
    Run(3);
    const Vector2 midway = Get("B")->AnchoredPosition();
    EXPECT_GT(midway.y, lower.y);
    EXPECT_LT(midway.y, upper.y);
    Run(20);
    EXPECT_EQ(Get("B")->AnchoredPosition(), upper);

    Get("A")->Object()->SetActive(true);
    Run(1);
    EXPECT_EQ(Get("A")->AnchoredPosition(), upper);
    EXPECT_GT(Get("B")->AnchoredPosition().y, lower.y);
    Run(20);
    EXPECT_EQ(Get("B")->AnchoredPosition(), lower);
}

// A grid that fills columns down its rows from the right keeps its first column at that edge: a child more than its
// rows hold opens a column to the left, and those in the first column stay where they were. One at the left fills from
// the left.
TEST_F(CanvasLayout, AGridOfColumnsAtTheRightGrowsToTheLeft) {
    Build(R"(<Object name="Panel" size="1000,600">
               <Grid name="Right" anchor="top-right" pivot="top-right" size="300,300" cell="90" spacing="10" rows="2" align="top-right">
                 <Object name="R1" size="1"/><Object name="R2" size="1"/><Object name="R3" size="1" active="false"/>
               </Grid>
               <Grid name="Left" anchor="top-left" pivot="top-left" size="300,300" cell="90" spacing="10" rows="2" align="top-left">
                 <Object name="L1" size="1"/><Object name="L2" size="1"/><Object name="L3" size="1"/>
               </Grid>
             </Object>)");
    Run(1);
    const Rect right = Get("Right")->ScreenRect();
    const Rect first = Get("R1")->ScreenRect(), second = Get("R2")->ScreenRect();
    EXPECT_NEAR(first.XMax(), right.XMax(), 0.01);
    EXPECT_NEAR(second.x, first.x, 0.01);
    Get("R3")->Object()->SetActive(true);
    Run(1);
    EXPECT_EQ(Get("R1")->ScreenRect(), first);
    EXPECT_EQ(Get("R2")->ScreenRect(), second);
    EXPECT_NEAR(Get("R3")->ScreenRect().XMax(), first.x - 10, 0.01);
    EXPECT_NEAR(Get("R3")->ScreenRect().y, first.y, 0.01);

    const Rect left = Get("Left")->ScreenRect();
    EXPECT_NEAR(Get("L1")->ScreenRect().x, left.x, 0.01);
    EXPECT_NEAR(Get("L3")->ScreenRect().x, Get("L1")->ScreenRect().XMax() + 10, 0.01);
}

// Seen in a mirror: places swap sides, rows and grids run from the right, one-sided texts and bars turn, pictures and
// a part that turns itself are left as they are.
TEST_F(CanvasLayout, AMirroredTreeReadsFromTheRight) {
    Build(R"(<Object name="Panel" size="1000,600">
               <Object name="Corner" anchor="top-left" pivot="top-left" pos="20,-10" size="100,50"/>
               <Object name="Band" anchor="stretch-bottom" size="0,40" inset="30,0,10,0"/>
               <Row name="Row" anchor="top-left" pivot="top-left" size="500,100" spacing="10" padding="20,0">
                 <Object name="A" size="100"/><Object name="B" size="40"/>
               </Row>
               <Grid name="Grid" anchor="bottom-left" pivot="bottom-left" size="300,200" cell="90" spacing="10" align="top-left">
                 <Object name="G1" size="1"/><Object name="G2" size="1"/>
               </Grid>
               <Text name="Words" size="200,50" align="left"/>
               <Image name="Bar" size="200,20" fill="right"/>
               <Object name="Own" anchor="left" pos="100,0" size="50"><Object name="Inside" anchor="left" pos="5,0" size="10"/></Object>
             </Object>)");
    const auto screenOf = [&](std::string_view name) { return Get(name)->ScreenRect(); };
    const Rect panel = screenOf("Panel");
    const auto reflected = [&](const Rect& rect) {
        return Rect{panel.x + panel.width - (rect.x - panel.x) - rect.width, rect.y, rect.width, rect.height};
    };
    std::vector<std::pair<std::string, Rect>> before;
    for (const char* name : {"Corner", "Band", "Row", "A", "B", "Grid", "G1", "G2", "Own"})
        before.emplace_back(name, screenOf(name));
    const Rect inside = screenOf("Inside");

    MirrorBelow(*Get("Panel")->Object(), [](const SceneObject& part) { return part.Name() == "Own"; });
    Run(1);
    for (const auto& [name, rect] : before)
        EXPECT_EQ(screenOf(name), reflected(rect)) << name;
    EXPECT_GT(screenOf("A").x, screenOf("B").x);
    EXPECT_EQ(Get<Text>("Words")->Format().alignment, Alignment::Right);
    EXPECT_EQ(Get<Image>("Bar")->fill, Image::Fill::Left);
    // The part that turns itself went to the other side whole.
    EXPECT_EQ(screenOf("Inside").x - screenOf("Own").x, inside.x - before.back().second.x);
}

TEST_F(CanvasLayout, SizesTravelFromATextOutThroughNestedGroupsInOneFrame) {
    Build(R"(<Column name="Outer" size="300,0" fit="height" fill="true">
               <Column name="Inner" size="1" fit="height" fill="true" padding="10"><Text name="Words" fit="height" fontSize="50"/></Column>
               <Grid name="Grid" size="1" fit="height" cell="90" spacing="10"><Repeat for="i" in="1,2,3,4"><Object size="1"/></Repeat></Grid>
             </Column>)");
    Get<Text>("Words")->SetText("gardens gardens");
    Run(1);
    EXPECT_NEAR(Get("Words")->Height(), 120, 0.01);
    EXPECT_NEAR(Get("Outer")->Height(), 140 + 190, 0.01);
}

TEST_F(CanvasLayout, ATermFollowsTheLanguageUntilATextReplacesIt) {
    const std::string term = "Script/Button_Okay";
    LoadJapanese();
    Build(R"(<Text name="A" term="Script/Button_Okay" fit="both"/><Text name="B" term="Script/Button_Okay"/>)");
    const float width = Get("A")->Width();
    Get<Text>("B")->SetText("7");
    Locale::Select("ja");
    Run(1);
    EXPECT_NE(Get("A")->Width(), width);
    EXPECT_EQ(Get<Text>("A")->GetText(), Locale::Text(term, "ja"));
    EXPECT_EQ(Get<Text>("B")->GetText(), "7");
    Locale::Select("en");
}

// Labels given the same words take them as they were shaped for the first, each laid out in its own box, while words
// whose tags are letters, or given in another language, are shaped for it.
TEST_F(CanvasLayout, LabelsWithTheSameWordsKeepTheirOwnBoxTagsAndLanguage) {
    LoadJapanese();
    Build(R"(<Text name="Wide" size="800,100" fontSize="50"/><Text name="Narrow" size="60,100" fontSize="50"/>
             <Text name="Literal" size="800,100" fontSize="50" literal="true"/>)");
    for (const char* name : {"Wide", "Narrow", "Literal"})
        Get<Text>(name)->SetText("<color=#f00>gardens</color>");
    const auto layout = [&](const char* name) -> const TextLayout& { return Get<Text>(name)->CurrentLayout(); };
    EXPECT_EQ(layout("Wide").fontSize, 50);
    EXPECT_LT(layout("Narrow").fontSize, 50);
    EXPECT_EQ(layout("Wide").fontSize, 50);
    EXPECT_EQ(layout("Wide").glyphs.size(), 7u);
    EXPECT_GT(layout("Literal").glyphs.size(), 20u);

    // The ideograph has a form of its own in Japanese.
    Get<Text>("Wide")->SetText("直");
    const FontId chinese = layout("Wide").glyphs.at(0).font;
    Locale::Select("ja");
    Get<Text>("Narrow")->SetText("直");
    EXPECT_NE(layout("Narrow").glyphs.at(0).font, chinese);
    EXPECT_EQ(layout("Wide").glyphs.at(0).font, layout("Narrow").glyphs.at(0).font);
    Locale::Select("en");
    EXPECT_EQ(layout("Wide").glyphs.at(0).font, chinese);
}

// Once its new letters are made, in the next frame, and their pixels are in their sheets, in the frame after. The
// letters are made for the whole process, so they are ones that no other test here, nor a game that one left up, shows.
TEST_F(CanvasLayout, VertexListenersAreServedWithoutDrawing) {
    Build(R"(<Text name="Story"/>)");
    size_t vertices = 0;
    Get<Text>("Story")->VerticesBuilt.Subscribe(this, [&](std::span<ShapeVertex> built) { vertices = built.size(); });
    Get<Text>("Story")->SetText("ř <color=red>ůě</color>");
    Run(2);
    EXPECT_EQ(vertices, 0u);
    Run(1);
    EXPECT_EQ(vertices, 12u);
}

// Letters never made before come a share a frame, in a frame after, once their pixels are in their sheets, and a text
// shows what it showed until all of its own are made.
TEST_F(CanvasLayout, NewLettersComeAShareAFrame) {
    Build(R"(<Text name="Long"/><Text name="Short"/>)");
    size_t longVertices = 0, shortVertices = 0;
    Get<Text>("Long")->VerticesBuilt.Subscribe(this,
                                               [&](std::span<ShapeVertex> built) { longVertices = built.size(); });
    Get<Text>("Short")->VerticesBuilt.Subscribe(this,
                                                [&](std::span<ShapeVertex> built) { shortVertices = built.size(); });
    Get<Text>("Short")->SetText("ab");
    Run(3);
    ASSERT_EQ(shortVertices, 8u);
    // More new letters than a frame makes: each text shows its old words, or none, until all of its new ones are
    // made, which takes more than the frame after. A text that waits asks again when it is next drawn, or here, laid
    // out.
    Get<Text>("Long")->SetText(Ideographs(U'\u5000', 20));
    Get<Text>("Short")->SetText(Ideographs(U'\u5100', 10));
    int frames = 0;
    for (; (longVertices != 80u || shortVertices != 40u) && frames < 10; ++frames) {
        Run(1);
        EXPECT_TRUE(longVertices == 0u || longVertices == 80u) << frames;
        EXPECT_TRUE(shortVertices == 8u || shortVertices == 40u) << frames;
    }
    EXPECT_GT(frames, 2);
    EXPECT_EQ(longVertices, 80u);
    EXPECT_EQ(shortVertices, 40u);
}

// Another language chosen, a text whose new letters are not all made yet shows none of its old words meanwhile.
TEST_F(CanvasLayout, AnotherLanguageLeavesNoOldWordsWhileItsLettersAreMade) {
    LoadJapanese();
    if (Locale::Text("Script/Button_Cancel", "ja") != Ideographs(U'\u5200', 40))
        GTEST_SKIP() << "an earlier test in this process read the baked Japanese, which is read once a process";
    Build(R"(<Text name="Words"/>)");
    std::vector<size_t> shown;
    Get<Text>("Words")->VerticesBuilt.Subscribe(this,
                                                [&](std::span<ShapeVertex> built) { shown.push_back(built.size()); });
    Get<Text>("Words")->SetTerm("Script/Button_Cancel");
    Run(3);
    ASSERT_FALSE(shown.empty());
    ASSERT_GT(shown.back(), 0u);
    const size_t before = shown.size();
    Locale::Select("ja");
    for (int frame = 0; frame < 10 && shown.back() != 160u; ++frame)
        Run(1);
    EXPECT_EQ(shown.back(), 160u);
    // From the change on, only the new words or none, and none while their letters are made.
    const std::vector<size_t> after(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), 0u);
    EXPECT_TRUE(std::ranges::all_of(after, [](size_t n) { return n == 0u || n == 160u; }));
    Locale::Select("en");
}

} // namespace
} // namespace engine
