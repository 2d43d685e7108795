// The small helpers that the HUD and the panels share to show, hide and label the parts of a layout.

#include "ui/hud/hud_parts.h"

#include "engine/canvas/canvas_fixture.h"

namespace {

using HudParts = engine::CanvasTest;

TEST_F(HudParts, APartThatTheLayoutLeavesOutIsPassedOver) {
    hud::Show(Ref<SceneObject>(), true);
    hud::Show(Ref<engine::Text>(), false);
    hud::Write(Ref<engine::Text>(), "seven");
}

TEST_F(HudParts, ShowTurnsAPartOrTheObjectOfAComponentOnAndOff) {
    Build(R"(<Object name="Box"/><Text name="Label"/>)");
    const Ref<SceneObject> box = m_root->FindDescendant("Box");
    const Ref<engine::Text> label = Get<engine::Text>("Label");
    hud::Show(box, false);
    hud::Show(label, false);
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(label->Object()->IsActive());
    hud::Show(box, true);
    hud::Show(label, true);
    EXPECT_TRUE(box->IsActive());
    EXPECT_TRUE(label->Object()->IsActive());
}

// A label whose term already reads the text goes on following the language; another text takes the term's place.
TEST_F(HudParts, WritingWhatATermAlreadySaysKeepsTheTerm) {
    Build(R"(<Text name="Label" term="Script/Button_Okay"/>)");
    const Ref<engine::Text> label = Get<engine::Text>("Label");
    const std::string said = label->GetText();
    ASSERT_FALSE(said.empty());
    hud::Write(label, said);
    EXPECT_EQ(label->Term(), "Script/Button_Okay");
    EXPECT_EQ(label->GetText(), said);
    hud::Write(label, "7");
    EXPECT_EQ(label->Term(), "");
    EXPECT_EQ(label->GetText(), "7");
}

} // namespace
