// Panels, toasts and the presentation of rewards.

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "engine/canvas/text.h"
#include "engine/tween/tweens.h"
#include "garden/objects/drawn_object.h"
#include "playtest/controls.h"
#include "playtest/driver.h"
#include "services/analytics/econ_types.h"
#include "ui/dialogs/common_popups.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_system.h"

namespace playtest {
namespace {

// The limit for each wait on panels, handed to RunUntil; when it runs out, the command fails and
// prints the state of the panels.
constexpr double kPatienceSeconds = 30;

// The first word of the "dialog" arrangement picks one of these. Message has no case of its own in
// ReadDialog and is built by the default branch, where a new kind without a case would end up too.
enum class Dialog { Message, Price, Question, Notice, Scroll, Choice, Upgrade, NoSpace };

// What the arranged dialogs and flights have called back, in order.
std::vector<std::string> answers;

// The action owns its word, so it can be called long after the arrangement that made it has
// finished. Answers are only ever appended, so those of earlier dialogs stay in front of the
// newest.
UIAction Answer(std::string word) {
    return [word = std::move(word)] { answers.push_back(word); };
}

// Null entries are skipped, so the result can be shorter than the list of panels. The order is
// kept, which lets DescribePanels take the last name as the top panel.
std::vector<std::string> NamesOf(const std::vector<Ref<UIBase>>& panels) {
    std::vector<std::string> names;
    for (const Ref<UIBase>& panel : panels) {
        if (panel)
            names.push_back(panel->UIPanelData()->UIPrefabName);
    }
    return names;
}

// A panel goes on animating after it counts as shown.
bool IsMoving(const Ref<UIBase>& panel) {
    return panel && (panel->IsShowing || panel->IsHiding || engine::Tweens::IsTweening(panel->Object()->Find("Main")));
}

// Every panel in the stack has to be at rest, not just the top one. Unmanaged panels are not
// looked at, so one of them may still be moving when this holds.
bool IsSettled() {
    return !UISystem::Instance().HasInShowingUI() && std::ranges::none_of(UISystem::Instance().Stack(), IsMoving);
}

Json DescribePanels() {
    const UISystem& ui = UISystem::Instance();
    const std::vector<std::string> open = NamesOf(ui.Stack());
    const Ref<UIPanel_SceneChange> cover = UIPanel_SceneChange::Instance();
    return Json::Object({{"open", Json(open)},
                         {"top", open.empty() ? Json() : Json(open.back())},
                         {"unmanaged", Json(NamesOf(ui.UnmanagedPanels()))},
                         {"waiting", ui.WaitingCount()},
                         {"settled", IsSettled()},
                         {"cover", cover && cover->IsUp()}});
}

// Before the UI system is initialised there is no layer to ask, so the result is empty. The match
// is on the whole name, among direct children only, and it includes inactive objects; a caller
// that wants the visible ones must filter, as ToastTexts does.
Objects OnTopLayer(std::string_view name) {
    Objects found = UISystem::Instance().HasInit ? UISystem::Instance().ugui_mostTopTran()->Children() : Objects();
    std::erase_if(found, [&](const Ref<SceneObject>& object) { return object->Name() != name; });
    return found;
}

Json ToastTexts() {
    std::vector<std::string> texts;
    for (const Ref<SceneObject>& toast : OnTopLayer("FloatingTextPro_InfoNormal_Tip")) {
        if (toast->IsActive()) // not one that waits for a row
            texts.push_back(toast->GetComponentInChildren<engine::Text>()->GetText());
    }
    return Json(texts);
}

// One number for each orb rather than a sum: two orbs with 3 and 5 objects give [3,5]. Bundles
// that are not level rewards are left out.
Json RewardOrbs() {
    Json counts = Json::Array();
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
        if (object->m_customLootBundle && object->m_customLootBundle->IsLevelReward)
            counts.Add(object->m_customLootBundle->Count());
    }
    return counts;
}

// The least distance in world units between two orbs of rewards; null for fewer than two.
Json OrbSpacing() {
    std::vector<Vector2> places;
    for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects()) {
        if (object->m_customLootBundle && object->m_customLootBundle->IsLevelReward && object->Root())
            places.emplace_back(object->Root()->Position());
    }
    std::optional<float> least;
    for (size_t i = 0; i < places.size(); ++i) {
        // Starting at i + 1 compares each pair once and never an orb with itself. INFINITY stands
        // in until the first distance is known. Orbs at 0, 2 and 5 on a line give 2, 5 and 3, so
        // the answer is 2; with fewer than two places the value stays unset and becomes null.
        for (size_t j = i + 1; j < places.size(); ++j)
            least = std::min(least.value_or(INFINITY), glm::distance(places[i], places[j]));
    }
    return least ? Json(*least) : Json();
}

// The key is tested first so that a misspelt name fails with the word that was given, and callers
// get a definition that exists.
Shared<MatchObjectDefinition> ReadDefinition(Words& words) {
    const std::string name = words.Text();
    if (!MatchObjectDefinition::ContainsKey(name))
        Fail("there is no kind of object {}", name);
    return MatchObjectDefinition::GetDefinition(name);
}

Shared<UIDataBase> ReadUpgrade(Words& words) {
    // The first two kinds are read in statements of their own, because C++ leaves the order of
    // evaluating call arguments open. Only the third read is left inside the call, so the words
    // are taken as FROM, TO, BONUS.
    const auto from = ReadDefinition(words);
    const auto to = ReadDefinition(words);
    return MakeShared<UpgradeConfirmationDefinition>(from, to, ReadDefinition(words), 3, 120, Answer("confirm"),
                                                     Answer("close"));
}

Shared<UIDataBase> ReadDialog(Words& words) {
    using OneButton = ModalGeneric1ButtonDefinition::Presets;
    const auto kind = words.Choice<Dialog>();
    // Upgrade and NoSpace return before the title and text are read, since their words have
    // another form. Reading further would swallow a following "queued" or run out of words.
    if (kind == Dialog::Upgrade)
        return ReadUpgrade(words);
    if (kind == Dialog::NoSpace)
        return MakeShared<UIPanelData_NotEnough_Space>("");

    const std::string title = words.Text();
    const std::string body = words.Text();
    // The object is optional and is read for every remaining kind, but only Notice and Choice use
    // it.
    const auto object = words.Accept("with") ? ReadDefinition(words) : nullptr;
    switch (kind) {
    case Dialog::Price:
        return MakeShared<UIPanelData_CommonPopupSmall>(title, body, UIBtnType::Blue, "25", Answer("confirm"),
                                                        Answer("close"), UIShowLayer::Popup, false, true,
                                                        CurrencyID::Premium);
    case Dialog::Question:
        return MakeShared<UIPanelData_CommonPopupDoubleBtn>(title, body, UIBtnType::Red, "No", UIBtnType::Green, "Yes",
                                                            Answer("decline"), Answer("confirm"), Answer("close"));
    // With an object, the notice gets a button text, the number 3 and a close action that records
    // "close". Without one it is built from title and text alone, so closing it adds nothing to
    // the answers.
    case Dialog::Notice:
        return object ? OneButton::Simple1Button(title, body, "Okay", true, object, false, Answer("close"))->SetNum(3)
                      : OneButton::Simple1Button(title, body);
    // Repeats the text eight times with blank lines between, so a short argument still makes a
    // long body: 5 characters become 8 * 5 + 7 * 2 = 54.
    case Dialog::Scroll: return OneButton::Scrollable1Button(title, engine::Join("\n\n", std::vector(8, body)));
    case Dialog::Choice:
        return ModalGeneric2ButtonDefinition::Presets::Simple2Button(
            title, body, "Yes", "No", Answer("confirm"), Answer("decline"), Answer("close"), true, true, object);
    default: return MakeShared<UIPanelData_CommonPopupSmall>(title, body);
    }
}

void WaitForPanel(Driver& driver, const std::string& name) {
    // Both conditions must hold in the same check: the named panel is first and the whole stack is
    // at rest. A panel that opens above it during the wait therefore keeps the wait going.
    if (!driver.RunUntil([&] { return UISystem::Instance().IsFirstUI(name) && IsSettled(); }, kPatienceSeconds))
        Fail("{} did not come to the top: {}", name, DescribePanels().Dump());
}

void Open(Driver& driver, Words& words, const Shared<UIDataBase>& request) {
    // The request was built before this body runs, so its words are already used up and "queued"
    // can only come last. A queued panel is not waited for, as it may have to wait behind others;
    // "wait-panel" serves for that.
    if (words.Accept("queued"))
        return UISystem::Instance().AddToWaitShowList(request);
    UISystem::Instance().ShowUI(request);
    WaitForPanel(driver, request->UIPrefabName);
}

const Command kCommands[] = {
    {"wait-panel NAME", "Waits until that panel is on top and at rest",
     [](Driver& driver, Words& words) { WaitForPanel(driver, words.Text()); }},
    {"wait-no-panels", "Waits until no panel is open, opening or queued",
     [](Driver& driver, Words&) {
         if (!driver.RunUntil([] { return !UISystem::Instance().HasUIShow(); }, kPatienceSeconds))
             Fail("panels stay up: {}", DescribePanels().Dump());
     }},
};

const Arrangement kArrangements[] = {
    {"panel NAME [queued]", "Opens a panel that needs no data, and waits for it",
     [](Driver& driver, Words& words) { Open(driver, words, MakeShared<UIPanelDataBase>(words.Text())); }},
    {"dialog KIND ... [queued]",
     "Opens a common dialog: message|price|question|notice|scroll|choice TITLE TEXT [with OBJECT], "
     "upgrade FROM TO BONUS, or nospace",
     [](Driver& driver, Words& words) { Open(driver, words, ReadDialog(words)); }},
    {"close-panels", "Closes every panel and forgets those that wait",
     [](Driver& driver, Words&) {
         // The waiting panels are forgotten in the callback given to CloseAllUI, not straight
         // after the call, and the half second of play that follows gives the closing time to run.
         UISystem::Instance().CloseAllUI(true, true, [] { UISystem::Instance().ForgetWaitingPanels(); });
         driver.RunFor(0.5);
     }},
    {"toast TEXT", "Shows a toast",
     [](Driver& driver, Words& words) {
         Toast::Instance().ShowTip(words.Text(), InfoTextColorID::Blue);
         driver.RunFrames(2);
     }},
    {"news TEXT", "Tells news, as a discovery does",
     [](Driver& driver, Words& words) {
         Toast::Instance().ShowNews(words.Text());
         driver.RunFrames(2);
     }},
    {"reward LIST TIP", "Grants rewards such as \"gems,5;Dreamflower_2,3\" with a tip",
     [](Driver& driver, Words& words) {
         std::vector<GiftReward> rewards;
         // The list is taken from the words here and the tip only after the loop, which matches
         // the order LIST TIP. "gems,5;Dreamflower_2,3" becomes two rewards, gems with 5 and
         // Dreamflower_2 with 3.
         for (const RewardPackItem& item : RewardPackItem::StringToList(words.Text()))
             rewards.push_back({item.Name, item.Num});
         UIGlobal::GiveReward_WithTip(words.Text(), rewards, EnumEconEarnType::REWARDED);
         driver.RunFrames(1);
     }},
    {"deliver-rewards", "Asks for the objects that were earned away from home, as the HUD does on arrival",
     [](Driver&, Words&) { UIGlobal::TryGiveRewardInGarden(); }},
    {"reward-bubble LIST CONTROL", "Previews rewards in a bubble over a control",
     [](Driver& driver, Words& words) {
         // Read before the call below so that LIST is taken ahead of CONTROL. The bubble goes over
         // the first control found; at(0) checks the range, so a path that matches nothing stops
         // the arrangement.
         const auto rewards = RewardPackItem::StringToList(words.Text());
         UIGlobal::ShowRewardsBubble(FindControls(words.Text()).at(0), rewards);
         driver.RunFor(0.3);
     }},
    {"fly REWARD COUNT CONTROL", "Flies icons from the middle of the screen to a control",
     [](Driver& driver, Words& words) {
         // Braces evaluate from left to right, so REWARD is read before COUNT, and CONTROL follows
         // in the next statement.
         const UISystem::FlyList icons{{words.Text(), words.Int()}};
         UISystem::Instance().PlayFlyTweenAsync(icons, Vector3(0), FindControls(words.Text()).at(0), Answer("arrival"),
                                                Answer("landed"));
         // One frame only sets the flight going. Its progress shows in the "flying" state, and its
         // callbacks add "arrival" and "landed" to the answers.
         driver.RunFrames(1);
     }},
};

const State kStates[] = {
    {"panels", "open (from the bottom up), top, unmanaged, waiting, settled, and whether the scene cover is up",
     DescribePanels},
    {"toasts", "The texts of the toasts on the screen", ToastTexts},
    {"orbs", "How many objects each orb of rewards holds; one with its own label counts until it is reloaded",
     RewardOrbs},
    {"orb_spacing", "The least distance between two orbs of rewards, in world units; null for fewer than two",
     OrbSpacing},
    {"flying", "How many reward icons are in the air", [] { return Json(engine::CountOf(OnTopLayer("Effect"))); }},
    {"answers", "What arranged dialogs and flights have called back: confirm, decline, close, arrival, landed",
     [] { return Json(answers); }},
};

} // namespace
} // namespace playtest
