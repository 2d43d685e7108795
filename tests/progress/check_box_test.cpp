/*
 * Check boxes are built as scene objects, alone or in a group of three, and tested for who is
 * switched off when another is checked. Each box writes its name and new state into `heard`, so
 * the tests compare both the states and the order in which changes were told.
 */
#include "progress/tutorial/widgets/ui_check_box.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class CheckBoxes : public EngineTest {
protected:
    Ref<UI_CheckBox> Box(const std::string& name, bool checked) {
        const Ref<UI_CheckBox> box = SceneObject::Create(name)->AddComponent<UI_CheckBox>();
        // Set before the subscription, so the starting state is not written into `heard`.
        box->Set(checked, false, false);
        box->onValueChanged.Subscribe(box, [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
        return box;
    }

    // Three boxes in one group, the first checked.
    std::vector<Ref<UI_CheckBox>> Group(bool allowSwitchOff) {
        group = SceneObject::Create("Group")->AddComponent<UI_CheckBoxGroup>();
        group->allowSwitchOff(allowSwitchOff);
        std::vector<Ref<UI_CheckBox>> boxes{Box("a", true), Box("b", false), Box("c", false)};
        for (const auto& box : boxes)
            box->group(group);
        // Whatever joining the group set off is dropped, so a test hears only its own changes.
        heard.clear();
        return boxes;
    }

    Ref<UI_CheckBoxGroup> group;
    std::vector<std::string> heard;
};

TEST_F(CheckBoxes, OneCheckedMemberAtATimeUnlessTheGroupAllowsSwitchingOff) {
    auto boxes = Group(false);
    boxes[1]->Set(true);
    EXPECT_FALSE(boxes[0]->isChecked());
    // The old box tells that it is off before the new one tells that it is on.
    EXPECT_THAT(heard, ElementsAre("a off", "b on"));
    engine::PointerEvent click;
    // A click on the only checked box would switch it off, which this group does not allow.
    boxes[1]->OnPointerClick(click);
    EXPECT_TRUE(boxes[1]->isChecked());

    boxes = Group(true);
    boxes[1]->Set(true);
    // `allowSwitchOff` also lifts the limit of one: a stays checked beside b, hence two active
    // boxes.
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ(group->ActiveToggles().size(), 2u);
}

TEST_F(CheckBoxes, AllOffLeavesTheGroupsRuleAsItWas) {
    const auto boxes = Group(false);
    // Clears even the last checked box, which a click could not do, and must not leave the group
    // permissive afterwards.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(CheckBoxes, OnlyAChangeIsHeardUnlessTheCheckIsSkipped) {
    const Ref<UI_CheckBox> box = Box("x", true);
    box->Set(true);
    EXPECT_TRUE(heard.empty());
    // The third argument turns off the test for a change, so setting the same state is told again.
    box->Set(true, true, false);
    EXPECT_THAT(heard, ElementsAre("x on"));
}

TEST_F(CheckBoxes, ADisabledBoxLeavesItsGroup) {
    const auto boxes = Group(false);
    boxes[0]->SetEnabled(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    boxes[1]->Set(true);
    // The disabled box no longer takes part, so checking b does not clear it. Its `group()` still
    // names the group, though.
    EXPECT_TRUE(boxes[0]->isChecked());
    EXPECT_EQ(boxes[0]->group(), group);
}

TEST_F(CheckBoxes, AnAnimatedBoxWithoutItsAnimationStillChangesAndTells) {
    const Ref<UI_CheckBox> box = Box("x", false);
    box->m_CheckBoxShowType = QelmCore::UI::CheckBoxShowType::eSkeletal;
    box->GenerateByShowType();
    box->Set(true);
    EXPECT_TRUE(box->isChecked());
    EXPECT_THAT(heard, ElementsAre("x on"));
    EXPECT_EQ(box->prototypeObjectTransform()->Name(), UI_CheckBox::CheckBoxSkeletalNodeName);
}

} // namespace
