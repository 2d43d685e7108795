/*
 * Builds small canvases from markup, feeds them pointer, wheel and key input, and checks what is
 * hit, clicked, scrolled or typed. The fixture's screen is 1920 by 1080, so an element given no
 * position lies around (960, 540), where most taps land. Input takes effect only as frames run,
 * which Tap and Drag do themselves, while direct calls to InputFeed need a Run after them. Several
 * tests overlap elements on purpose, since a later sibling lies above an earlier one and takes the
 * pointer first.
 */
#include "canvas_fixture.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/mirror.h"
#include "engine/canvas/recycling_list.h"

namespace engine {
namespace {

class CanvasControls : public CanvasTest {
protected:
    void CountClicks(std::string_view name) {
        // The fixture is passed as the subscriber, which it can be because it is Tracked.
        Get<Button>(name)->Clicked.Subscribe(this, [this] { ++m_clicks; });
    }

    int m_clicks = 0;
};

// Lets its object be hit only to the right of the screen's middle; a point at x = 950 falls
// through to what lies beneath.
struct Hole : Component, IRaycastFilter {
    bool IsRaycastLocationValid(Vector2 point) const override { return point.x > 960; }
};

TEST_F(CanvasControls, AButtonTakesOnlyTheTapsThatReachIt) {
    Build(R"(<CanvasGroup name="Group"><Button name="Ok" base="kit/button_green"/></CanvasGroup>
             <Image name="Cover" anchor="stretch"/>)");
    CountClicks("Ok");
    // The cover comes later in the tree and stretches over everything, so it takes this tap.
    Tap({950, 540});
    EXPECT_EQ(m_clicks, 0);

    Get("Cover")->Object()->AddComponent<Hole>();
    Tap({950, 540});
    EXPECT_EQ(m_clicks, 1);
    // None of these three may count: the cover is solid at x = 970, the drag lifts 600 to the left
    // of where it pressed, and the last tap meets a group that is not interactable.
    Tap({970, 540});
    Drag({950, 540}, {-600, 0});
    Get<CanvasGroup>("Group")->interactable = false;
    Tap({950, 540});
    EXPECT_EQ(m_clicks, 1);
}

TEST_F(CanvasControls, ATapThatClosesItsPanelIsStillTheUis) {
    Build(R"(<Button name="Close" size="100"/>)");
    // The button destroys itself inside its own click. The pointer must still count as over the UI
    // in the frame that Tap ends on, or the game beneath could take the same tap; one frame later
    // nothing is there.
    Get<Button>("Close")->Clicked.Subscribe(this, [this] { DestroyNow(Get("Close")->Object()); });
    Tap({960, 540});
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    Run(1);
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(CanvasControls, AnInnerCanvasCanSortAboveLaterSiblings) {
    Build(
        R"(<Button name="Lifted" size="100"><Canvas sortingOrder="5"/></Button><Image name="Cover" anchor="stretch"/>)");
    // A sorting order alone changes nothing: until overriding is switched on, the inner canvas
    // keeps its place in the tree, below the later sibling.
    EXPECT_EQ(EventSystem::Raycast({960, 540}), Get("Cover")->Object());
    Get<Canvas>("Lifted")->SetOverrideSorting(true);
    EXPECT_EQ(EventSystem::RaycastAll({960, 540}), (std::vector{Get("Lifted")->Object(), Get("Cover")->Object()}));
}

// Each change finds again only the part of the tree that it touched: what is hit, and in which order, is as a canvas
// found whole would have it.
TEST_F(CanvasControls, WhatIsHitFollowsEachChangeOfTheTree) {
    // All of these share one centre, so a single point hits every one that is active. The hits
    // come topmost first, which is the reverse of tree order: children before their parent, later
    // siblings before earlier ones.
    Build(R"(<Image name="A" size="100"/>
             <Image name="B" size="100"><Image name="B1" size="100"/><Image name="B2" size="100"/></Image>
             <Image name="C" size="100"><Image name="C1" size="100"/></Image>)");
    Templates::AddText("WhatIsHitFollowsEachChangeOfTheTree/D", R"(<Template size="100"><Image/></Template>)");
    const auto object = [this](std::string_view name) { return Get(name)->Object(); };
    const auto hits = [] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& hit : EventSystem::RaycastAll({960, 540}))
            names.push_back(hit->Name());
        return names;
    };
    EXPECT_EQ(hits(), (std::vector<std::string>{"C1", "C", "B2", "B1", "B", "A"}));
    // The changes build on one another, so their order matters. For example, B2 moves into C1 and
    // therefore vanishes with C in the next change, leaving A, D and B, and comes back with it in
    // the last.
    const std::vector<std::pair<std::function<void()>, std::vector<std::string>>> changes{
        {[&] { object("B1")->SetActive(false); }, {"C1", "C", "B2", "B", "A"}},
        {[&] { object("B1")->SetActive(true); }, {"C1", "C", "B2", "B1", "B", "A"}},
        {[&] { object("A")->SetAsLastSibling(); }, {"A", "C1", "C", "B2", "B1", "B"}},
        {[&] { Instantiate("WhatIsHitFollowsEachChangeOfTheTree/D", object("B"))->SetName("D"); },
         {"A", "C1", "C", "D", "B2", "B1", "B"}},
        {[&] { DestroyNow(object("B1")); }, {"A", "C1", "C", "D", "B2", "B"}},
        {[&] { object("B2")->SetParent(object("C1")); }, {"A", "B2", "C1", "C", "D", "B"}},
        {[&] { object("C")->SetActive(false); }, {"A", "D", "B"}},
        {[&] { object("C")->SetActive(true); }, {"A", "B2", "C1", "C", "D", "B"}},
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i].first();
        Run(1);
        EXPECT_EQ(hits(), changes[i].second) << "after change " << i;
    }
}

TEST_F(CanvasControls, OneTabStaysOnAndASliderFollowsThePointer) {
    Build(
        R"(<Object base="kit/tabs"><Toggle name="A" base="kit/tab" on="true"/><Toggle name="B" base="kit/tab"/></Object>
             <Slider name="Volume" base="kit/slider" pos="0,200" max="10" wholeNumbers="true"/>)");
    Tap(Middle("B"));
    // A second tap on the tab that is already on must not switch it off, as one of the two has to
    // stay on.
    Tap(Middle("B"));
    EXPECT_FALSE(Get<Toggle>("A")->IsOn());
    EXPECT_TRUE(Get<Toggle>("B")->IsOn());

    // The slider lies along x, so the 90 across it is ignored. The 200 along it brings the handle
    // to the middle of its range: 5 out of 10, at x = 960 because the slider is centred there.
    Drag(Middle("Handle"), {200, 90});
    EXPECT_EQ(Get<Slider>("Volume")->Value(), 5);
    EXPECT_NEAR(Middle("Handle").x, 960, 0.01);
}

TEST_F(CanvasControls, AListScrollsInsteadOfClickingCoastsAndSpringsBack) {
    Build(R"(<ScrollView name="List" base="kit/list"><Object name="Viewport/Content">
               <Repeat for="i" in="1,2,3,4,5,6,7,8"><Button name="Row${i}" size="200"/></Repeat>
             </Object></ScrollView>)");
    const Ref<ScrollView> list = Get<ScrollView>("List");
    CountClicks("Row2");
    // Row4 lies outside the viewport, and what is clipped away cannot be hit.
    EXPECT_FALSE(EventSystem::Raycast(Middle("Row4")));

    Drag(Middle("Row2"), {0, 100});
    EXPECT_EQ(m_clicks, 0);
    EXPECT_NEAR(list->Content()->AnchoredPosition().y, 100, 1);
    // Lifting without a rest throws the list. The pointer takes the content only from 100 to 200,
    // so a position past 300 is reached by coasting.
    Drag(Middle("Row2"), {0, 100}, false);
    Run(120);
    EXPECT_GT(list->Content()->AnchoredPosition().y, 300);

    // Position 1 is the top and 0 the end. Pulling down from the top stretches the list past 1,
    // and it stays stretched while the pointer holds it, then springs back once let go.
    list->SetVerticalPosition(1);
    Drag(Middle("Row2"), {0, -300});
    EXPECT_GT(list->VerticalPosition(), 1.05f);
    Run(90);
    EXPECT_NEAR(list->VerticalPosition(), 1, 1e-3);

    // The pointer has to be over the list for the wheel to reach it. The list uses the wheel up,
    // so the game reads 0 from the axis in that frame.
    InputFeed::MouseMoved({960, 540});
    InputFeed::Wheel(-50);
    Run(1);
    EXPECT_EQ(Input::WheelAxis(), 0);
    Run(30);
    EXPECT_NEAR(list->VerticalPosition(), 0, 1e-3);
}

TEST_F(CanvasControls, NestedViewsShareDragsByDirection) {
    Build(R"(<ScrollView name="Outer" base="kit/list"><Object name="Viewport/Content">
               <ScrollView name="Inner" base="kit/row_list"><Object name="Viewport/Content/Wide" size="2000,100"/></ScrollView>
               <Object size="900"/>
             </Object></ScrollView>)");
    // The larger part of the movement decides which view takes the whole drag. This one is mostly
    // sideways and goes to the inner view, and its 30 upward is lost; the next is mostly upward
    // and goes to the outer view, though it starts at the same point. Hence -100 and 60, not -70
    // and 90.
    Drag({960, 540}, {-100, 30});
    Drag({960, 540}, {30, 60});
    EXPECT_NEAR(Get<ScrollView>("Inner")->Content()->AnchoredPosition().x, -100, 1);
    EXPECT_NEAR(Get<ScrollView>("Outer")->Content()->AnchoredPosition().y, 60, 1);
}

struct Egg : Component, IDragHandler {
    // The egg follows the pointer, so it would itself be the topmost hit at the drop. Taking it
    // out of raycasts lets the nest beneath be found.
    void OnBeginDrag(PointerEvent&) override { GetComponent<Image>()->raycastTarget = false; }
    void OnDrag(PointerEvent& event) override { Object()->SetPosition({event.position, 0}); }
};

struct Nest : Component, IDropHandler {
    void OnDrop(PointerEvent& event) override { received = event.dragged; }
    Ref<SceneObject> received;
};

TEST_F(CanvasControls, ADropGoesToWhatLiesUnderTheDraggedObject) {
    Build(R"(<Image name="Nest" pos="300,0" size="100"/><Image name="Egg" size="100"/>)");
    Get("Egg")->Object()->AddComponent<Egg>();
    const Ref<Nest> nest = Get("Nest")->Object()->AddComponent<Nest>();
    Drag(Middle("Egg"), {300, 0});
    EXPECT_EQ(nest->received, Get("Egg")->Object());
}

// Serves 1000 cells whose heights alternate between 80 and 120, so a position in the list cannot
// be had from the index and one fixed height.
struct Messages : Tracked, IListSource {
    int GetNumberOfCells(RecyclingList&) override { return 1000; }
    float GetCellViewSize(RecyclingList&, int index) override { return index % 2 == 0 ? 80 : 120; }
    // The list hands out the view for the given template cell, which must therefore be set before
    // the source is given to the list.
    Ref<ListCell> GetCellView(RecyclingList& list, int, int) override { return list.GetCellView(cell); }
    Ref<ListCell> cell;
};

TEST_F(CanvasControls, ARecyclingListKeepsOnlyTheCellsInSight) {
    Build(
        R"(<Object name="Chat" base="kit/scroll"><RecyclingList/></Object><Object name="Cell" active="false"><ListCell/></Object>)");
    Messages messages;
    messages.cell = Get<ListCell>("Cell");
    const Ref<RecyclingList> list = Get<RecyclingList>("Chat");
    list->SetSource(&messages);
    Run(1);
    EXPECT_EQ(list->ActiveCells().front()->DataIndex(), 0);

    list->JumpToDataIndex(999);
    Run(1);
    const Ref<ListCell> last = list->ActiveCells().back();
    EXPECT_EQ(last->DataIndex(), 999);
    // A jump to the last index stops with that cell's lower edge on the view's lower edge, leaving
    // no gap below it.
    EXPECT_NEAR(last->GetComponent<RectTransform>()->ScreenRect().y, Get("Chat")->ScreenRect().y, 0.1);
    // The content has fewer than ten children for 1000 cells, because cells out of sight have no
    // object of their own.
    EXPECT_LT(Get("Content")->Object()->ChildCount(), 10);
}

TEST_F(CanvasControls, ARecyclingListJustShownScrollsToItsEndOnceLaidOut) {
    Build(R"(<Object name="Tab" inset="0,0,0,400" active="false">
               <Object name="Chat" base="kit/scroll" inset="0"><RecyclingList/></Object>
             </Object><Object name="Cell" active="false"><ListCell/></Object>)");
    Messages messages;
    messages.cell = Get<ListCell>("Cell");
    const Ref<RecyclingList> list = Get<RecyclingList>("Chat");
    // Everything from here to Run happens before the list has had a frame to be laid out in, so
    // the scroll to the end has to be remembered until the sizes are known.
    Get("Tab")->Object()->SetActive(true);
    list->SetSource(&messages);
    list->ReloadData(0);
    list->ScrollToEnd();
    list->SetSource(&messages); // a second load asked for before the frame, as a panel's start does
    Run(1);
    const Ref<ListCell> last = list->ActiveCells().back();
    EXPECT_EQ(last->DataIndex(), 999);
    EXPECT_NEAR(last->GetComponent<RectTransform>()->ScreenRect().y, Get("Chat")->ScreenRect().y, 0.1);
}

TEST_F(CanvasControls, AFieldEditsByCharacterAndKeepsItsBackKey) {
    Build(R"(<InputField name="Name" base="kit/input" limit="4"/>)");
    const Ref<InputField> field = Get<InputField>("Name");
    const auto press = [](Key key) {
        InputFeed::KeyDown(key);
        Run(1);
        InputFeed::KeyUp(key);
    };
    std::string submitted;
    field->Submitted.Subscribe(this, [&](const std::string& text) { submitted = text; });

    Tap(Middle("Name"));
    // The limit counts characters, not bytes, so the first four stay and "cd" is dropped. Left
    // puts the caret before the b, and Backspace removes the whole 花, three bytes in UTF-8, which
    // leaves "aéb".
    InputFeed::TextTyped("aé花bcd");
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Enter);
    EXPECT_EQ(submitted, "aéb");
    EXPECT_FALSE(Input::WantsTextInput());

    Tap(Middle("Name"));
    InputFeed::TextTyped("x");
    // Back gives up the edit and brings back the text from before it. The field uses the key up,
    // so the game does not see it pressed in that frame.
    press(Key::Back);
    EXPECT_EQ(field->GetText(), "aéb");
    EXPECT_FALSE(Input::WasKeyPressed(Key::Back));
}

// Laid out from the right, the words stand at the field's right end and the caret after them, within the field.
TEST_F(CanvasControls, AMirroredFieldKeepsItsCaretAfterTheWords) {
    Build(R"(<Object name="Panel" size="800,200"><InputField name="Name" base="kit/input"/></Object>)");
    MirrorBelow(*Get("Panel")->Object());
    Tap(Middle("Name"));
    InputFeed::TextTyped("abc");
    Run(1);
    const Rect field = Get("Name")->ScreenRect();
    const Rect caret = Get("Caret")->ScreenRect();
    // Typed words begin at the right in a mirrored field, so after three letters the caret is
    // still in the right half.
    EXPECT_GT(caret.x, field.x + field.width / 2);
    EXPECT_LT(caret.x + caret.width, field.x + field.width);

    // Arabic words longer than the field run past its left end, and slide right to keep the caret in sight.
    std::string words;
    for (int i = 0; i < 40; ++i)
        words += "\u0633";
    InputFeed::TextTyped(words);
    Run(1);
    EXPECT_GT(Get("Caret")->ScreenRect().x, field.x);
    EXPECT_LT(Get("Caret")->ScreenRect().x, field.x + field.width);
}

// Whether no character of the field's words is cut at either edge of the window that shows them, and the caret is
// within the field.
void ExpectWholeCharactersInSight(const RectTransform& field, const RectTransform& label, const Text& text,
                                  const RectTransform& caret, std::string_view step) {
    const Insets cut = label.Object()->Parent()->GetComponent<ClipRect>()->padding.Get();
    // The clip's padding narrows the window on both sides. Adding the label's slide to a glyph's
    // offset puts the glyph on the same scale as the two edges.
    const float slide = label.AnchoredPosition().x, leftEdge = cut.left, rightEdge = label.Width() - cut.right;
    for (const PlacedGlyph& glyph : text.CurrentLayout().glyphs) {
        const float left = glyph.offset.x + slide, right = left + glyph.advance;
        // A glyph passes when it lies wholly on one side of the edge, give or take 0.02. With the
        // edge at 0, one from -11 to 0 is hidden and passes, while one from -5 to 6 is cut and
        // fails both halves.
        EXPECT_TRUE(left >= leftEdge - 0.02f || right <= leftEdge + 0.02f)
            << step << ": character " << glyph.character << " at " << left;
        EXPECT_TRUE(right <= rightEdge + 0.02f || left >= rightEdge - 0.02f)
            << step << ": character " << glyph.character << " at " << left;
    }
    EXPECT_GT(caret.ScreenRect().x, field.ScreenRect().x) << step;
    EXPECT_LT(caret.ScreenRect().XMax(), field.ScreenRect().XMax()) << step;
}

// Words longer than the field slide by whole characters, so that none is cut at the edge that they run past, and the
// caret stays in sight.
TEST_F(CanvasControls, ALongLineSlidesByWholeCharacters) {
    Build(R"(<Object name="Panel" size="800,200"><InputField name="Name" base="kit/input"/></Object>)");
    Tap(Middle("Name"));
    // Each piece is added to the words already there. The long one overflows the field, and the
    // short ones then move the caret by a little at a time, so the slide is checked at several
    // text widths.
    for (const char* words :
         {"Word01 Word02 Word03 Word04 Word05 Word06 Word07 Word08 Word09 Word10", " Wo", "r", "d"}) {
        InputFeed::TextTyped(words);
        Run(1);
        // A negative position means that the label has moved left, hiding the start of the line.
        EXPECT_LT(Get("Label")->AnchoredPosition().x, 0) << words;
        ExpectWholeCharactersInSight(*Get("Name"), *Get("Label"), *Get<Text>("Label"), *Get("Caret"), words);
    }
}

// So do mirrored words, at the field's other edge.
TEST_F(CanvasControls, AMirroredLongLineSlidesByWholeCharacters) {
    Build(R"(<Object name="Panel" size="800,200"><InputField name="Name" base="kit/input"/></Object>)");
    MirrorBelow(*Get("Panel")->Object());
    Tap(Middle("Name"));
    std::string words;
    // Twenty words of four letters and a space make 100 characters, more than the field can show.
    for (int i = 0; i < 20; ++i)
        words += "\u0633\u0644\u0627\u0645 ";
    InputFeed::TextTyped(words);
    Run(1);
    // The sign is the opposite of the unmirrored case: the words run out past the left edge, so
    // the label moves right.
    EXPECT_GT(Get("Label")->AnchoredPosition().x, 0);
    ExpectWholeCharactersInSight(*Get("Name"), *Get("Label"), *Get<Text>("Label"), *Get("Caret"), "mirrored");
}

} // namespace
} // namespace engine
