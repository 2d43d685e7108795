/*
 * Opens popups from request objects, presses their named controls and checks which callbacks ran
 * and in what order. A request goes through Open, which shows it and lets it settle; Note leaves a
 * word when its callback runs, and Heard is expected to give back only the words left since it was
 * last asked.
 */
#include "ui/dialogs/common_popups.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui_test.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

using OneButton = ModalGeneric1ButtonDefinition::Presets;
using TwoButtons = ModalGeneric2ButtonDefinition::Presets;

class Dialogs : public UiTest {
protected:
    void Open(const Shared<UIDataBase>& request) {
        ui.ShowUI(request);
        Settle();
    }

    // What pressing that button twice in quick succession calls back.
    Texts Answer(const Shared<UIDataBase>& request, std::string_view button) {
        Open(request);
        Click(button);
        // The second press comes before anything settles, while the popup may still be closing, so
        // a button that answers twice would leave its word twice.
        Click(button);
        Settle();
        EXPECT_THAT(OnScreen(), IsEmpty()) << button;
        return Heard();
    }
};

TEST_F(Dialogs, EachButtonCallsBackOnceAndInItsOrder) {
    const auto small = MakeShared<UIPanelData_CommonPopupSmall>("T", "B", UIBtnType::Red, "Go", Note("ok"), Note("no"));
    EXPECT_THAT(Answer(small, "Confirm"), ElementsAre("ok"));
    EXPECT_THAT(Answer(small, "Close"), ElementsAre("no"));
    // This popup has no callback of its own for the mask, which answers as Close does.
    EXPECT_THAT(Answer(small, "Mask"), ElementsAre("no"));

    const auto question = MakeShared<UIPanelData_CommonPopupDoubleBtn>("T", "B", UIBtnType::Red, "L", UIBtnType::Green,
                                                                       "R", Note("left"), Note("right"), Note("close"));
    EXPECT_THAT(Answer(question, "Left"), ElementsAre("left"));
    EXPECT_THAT(Answer(question, "Right"), ElementsAre("right"));
    EXPECT_THAT(Answer(question, "Close"), ElementsAre("close"));
    // Here the mask does not stand for Close: the popup goes, as Answer checks, but none of the
    // three callbacks runs.
    EXPECT_THAT(Answer(question, "Mask"), IsEmpty());

    const auto choice =
        TwoButtons::Simple2Button("T", "B", "Y", "N", Note("yes"), Note("no"), Note("close"), true, true);
    EXPECT_THAT(Answer(choice, "Confirm"), ElementsAre("yes", "close"));
    // The close callback comes after the answer for Confirm but before it for Decline, so the
    // order is part of what is checked.
    EXPECT_THAT(Answer(choice, "Decline"), ElementsAre("close", "no"));
    EXPECT_THAT(Answer(choice, "Close"), ElementsAre("close"));
}

TEST_F(Dialogs, AGenericPanelReadsItsDefinitionBareOrWrapped) {
    const auto notice = OneButton::Simple1Button("Title", "Body", "Fine", false, Note("close"));
    const Shared<UIDataBase> requests[] = {
        notice,
        MakeShared<UIPanelData_ElvesBook1>(notice),
        MakeShared<UIPanelData_ElvesBook1WithObject>(notice),
        OneButton::Scrollable1Button("Title", "Body")->SetCallbacks({}, Note("close")),
        MakeShared<UIPanelData_ElvesBook2>(
            TwoButtons::Simple2Button("Title", "Body", "Fine", false, {})->SetCallbacks({}, Note("close"))),
    };
    for (const Shared<UIDataBase>& request : requests) {
        SCOPED_TRACE(request->UIPrefabName);
        Open(request);
        EXPECT_EQ(TextOf("Title") + " " + TextOf("Message"), "Title Body");
        Click("Close");
        Settle();
        EXPECT_THAT(Heard(), ElementsAre("close"));
    }
}

TEST_F(Dialogs, OptionsChooseTheButtons) {
    Open(TwoButtons::Simple2Button("T", "B", "Go", false, {}));
    // With one label given, the single Action button takes the place of the Confirm and Decline
    // pair.
    EXPECT_TRUE(Control("Action")->IsActive());
    EXPECT_FALSE(Control("Decline")->IsActive() || Control("Confirm")->IsActive());

    Open(MakeShared<UIPanelData_CommonPopupDoubleBtn>("T", "B", UIBtnType::Red, "L", UIBtnType::Green, "R", nullptr,
                                                      nullptr, nullptr, true));
    EXPECT_FALSE(Control("Close")->IsActive());

    // The last argument keeps the popup up after its button is pressed, so here both presses
    // count, unlike in Answer.
    Open(MakeShared<UIPanelData_CommonPopupSmall>("T", "B", UIBtnType::Grey_Big, "Go", Note("ok"), nullptr,
                                                  UIShowLayer::Popup, true));
    // Grey_Big is expected to turn on the control named green, not the one named grey.
    EXPECT_TRUE(Control("green")->IsActive() && !Control("grey")->IsActive());
    Click("Confirm");
    Click("Confirm");
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("ok", "ok"));
    EXPECT_TRUE(ui.IsFirstUI("UIPanel_CommonPopupSmall"));
}

} // namespace
