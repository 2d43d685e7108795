/*
 * Plays tutorial conversations: a table read from JSON gives the lines for a key, and a panel
 * shows them one by one with a guide on the left or right. OnShowUI fetches the lines, each tap on
 * next or the backdrop moves the index on, and running past the end goes through CloseDialogue, as
 * skip does. That reports completion once, hides the panel and lets the tutorial advance. The
 * guides' slides and the panel's own entrance are tweens started by Play, which reads direction
 * and side from the clip's name. A separate component hides its window on a press outside it or on
 * the back key.
 */
#include "progress/tutorial/dialogue_system.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/values/json.h"
#include "platform/config/config_service.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/keep_clear_of_hud.h"
#include "ui/widgets/image_switchers.h"

using engine::Tweens;

namespace {

// Play uses this length for hiding as well as showing.
constexpr float kShowSeconds = 0.3f;
// HideTween waits this long before blanking the panel, so it must not be shorter than kShowSeconds
// or the hide is cut off.
constexpr float kHideSeconds = 0.3f;
constexpr float kGuideSlide = 260;     // design pixels from which a guide slides in
constexpr float kPlankUnderGuide = 60; // of the plank's right end, which the guide on the right stands in front of
constexpr float kScreenMargin = 20;

} // namespace

// --- The table ---

void DialogueSystem::InitSystem() {
    InitFromJson(ConfigService::GetJson("config_dialogue", true));
}

void DialogueSystem::InitFromJson(std::string_view text) {
    // Cleared before any check, so empty or unreadable text leaves no conversations rather than
    // the former ones.
    dialogueDic.Clear();
    if (text.empty())
        return;
    const std::optional<engine::Json> table = engine::Json::TryParse(text);
    if (!table || !table->IsObject()) {
        Log::Warning("The table of conversations cannot be read");
        return;
    }
    for (const auto& [key, lines] : table->Members()) {
        std::vector<DialogueConfig> configs;
        if (lines.IsArray()) {
            for (const engine::Json& line : lines.Items())
                configs.push_back({line.GetBool("left"), line.GetString("content"), line.GetString("emotion")});
        }
        // A key whose value is not an array is still stored, with no lines. TryGetDialogues then
        // reports it as found, so callers must also check for an empty list.
        dialogueDic.Set(key, std::move(configs));
    }
}

bool DialogueSystem::TryGetDialogues(const std::string& key, std::vector<DialogueConfig>& dialogues) const {
    const auto* found = dialogueDic.Find(key);
    // The output is overwritten even when the key is unknown, so lines of an earlier conversation
    // cannot linger in it.
    dialogues = found ? *found : std::vector<DialogueConfig>();
    return found != nullptr;
}

// --- The panel ---

REGISTER_COMPONENT(UIPanel_Dialogue);

void UIPanel_Dialogue::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("anim_MainPanel", anim_MainPanel);
    fields.Add("anim_left", anim_left);
    fields.Add("anim_right", anim_right);
    fields.Add("btn_skip", btn_skip);
    fields.Add("btn_next", btn_next);
    fields.Add("lbl_skip", lbl_skip);
    fields.Add("text_content", text_content);
    fields.Add("text_Name_Content_Left", text_Name_Content_Left);
    fields.Add("text_Name_Content_Right", text_Name_Content_Right);
    fields.Add("gO_Arrow_Left", gO_Arrow_Left);
    fields.Add("gO_Arrow_Right", gO_Arrow_Right);
    fields.Add("gO_Name_Left", gO_Name_Left);
    fields.Add("gO_Name_Right", gO_Name_Right);
    fields.Add("leftDialogFace", leftDialogFace);
    fields.Add("rightDialogFace", rightDialogFace);
}

void UIPanel_Dialogue::OnInitUI() {
    UIPanelBase::OnInitUI();
    // The guides wait out of sight until their first line.
    for (const Ref<SceneObject>& guide : {anim_left, anim_right}) {
        if (!guide)
            continue;
        // Taken before any slide moves the guides. Play returns to these positions, as a guide's
        // current one may be partway through a slide.
        m_restPositions.emplace_back(guide, guide->LocalPosition());
        guide->GetOrAddComponent<engine::CanvasGroup>()->alpha = 0;
    }
    if (btn_skip) {
        btn_skip->Clicked.Subscribe(this, &UIPanel_Dialogue::OnBtnSkipClick);
        // The garden's signs and words keep clear of it, as they do the HUD's buttons.
        hud::KeepWordsClearOf(btn_skip->Object());
    }
    for (const Ref<engine::Button>& button : {_maskCloseBtn, btn_next}) {
        if (!button)
            continue;
        // Clearing first makes the tap mean "continue" alone, whatever was subscribed before. It
        // also keeps one button that fills both roles from skipping a line per tap.
        button->Clicked.Clear();
        button->Clicked.Subscribe(this, &UIPanel_Dialogue::OnBtnContinueClick);
    }
}

// The left speaker's faces change from line to line, and the speakers come in as the panel's animation shows them,
// frames after it shows: every face is read with the panel's own.
void UIPanel_Dialogue::RowsToShow(pictures_ahead::Rows& rows) {
    if (leftDialogFace) {
        for (const Shared<engine::Picture>& face : leftDialogFace->Pictures())
            rows.Picture(face);
    }
    if (rightDialogFace)
        rows.Picture(rightDialogFace->picture);
}

Routine UIPanel_Dialogue::OnShowUI() {
    // Must come before the lines are looked at: with the flag left from an earlier showing,
    // CloseDialogue would return at once.
    m_completed = false;
    const auto data = DataAs<UIPanelData_Dialogue>();
    dialogueKey = data ? data->dialogueKey : std::string();
    DialogueSystem::Instance().TryGetDialogues(dialogueKey, dialogueConfigs);
    // A conversation that is unknown or has no lines counts as completed, so onComplete still runs
    // and its caller is not left waiting.
    if (dialogueConfigs.empty()) {
        CloseDialogue();
    } else {
        dialogueIndex = 0;
        ShowDialogue(0);
    }
    return UIPanelBase::OnShowUI();
}

Routine UIPanel_Dialogue::OnHideUI() {
    return UIPanelBase::OnHideUI();
}

float UIPanel_Dialogue::ShowTween() {
    SetMainGroupAlpha(true);
    Play(anim_MainPanel, anim_UI_Show);
    return kShowSeconds;
}

Routine UIPanel_Dialogue::HideTween() {
    Play(anim_MainPanel, anim_UI_Hide);
    // The panel stays visible until its hide animation has run, and only then is its group turned
    // off.
    co_await WaitSeconds(kHideSeconds);
    SetMainGroupAlpha(false);
}

void UIPanel_Dialogue::OnBtnContinueClick() {
    // With three lines the indexes run 0, 1, 2. The next tap gives 3, which ShowDialogue takes as
    // the end.
    ShowDialogue(++dialogueIndex);
}

void UIPanel_Dialogue::ShowDialogue(int index) {
    if (index < 0 || index >= static_cast<int>(dialogueConfigs.size())) {
        CloseDialogue();
        return;
    }
    const DialogueConfig& line = dialogueConfigs[index];
    // Only the left speaker changes face, so the emotion of a right-hand line has no effect.
    if (line.left)
        ShowLeft(line);
    else
        ShowRight();
    if (text_content)
        hud::WriteTerm(text_content, line.content);
    if (lbl_skip)
        hud::WriteTerm(lbl_skip, "Dialogs/Skip");
}

void UIPanel_Dialogue::ShowLeft(const DialogueConfig& line) {
    for (const auto& [part, shown] :
         {std::pair{gO_Arrow_Left, true}, {gO_Name_Left, true}, {gO_Arrow_Right, false}, {gO_Name_Right, false}}) {
        if (part)
            part->SetActive(shown);
    }
    if (text_Name_Content_Left)
        hud::WriteTerm(text_Name_Content_Left, "Guide/Dizezu");
    if (leftDialogFace)
        leftDialogFace->SetSprite(line.emotion.empty() ? "normal" : line.emotion);
    // Comes before any Play call, because the first placing records where the right guide rests
    // and a slide would already have moved it.
    PlacePlankBeside(false);
    // currentLeft is -1 while the left guide is in and 1 while the right one is. When the same
    // speaker goes on, the face and name above are still refreshed but the slide is not repeated.
    if (currentLeft == -1)
        return;
    Play(anim_left, "dialogue_left_show");
    if (currentLeft == 1)
        Play(anim_right, "dialogue_right_hide");
    currentLeft = -1;
}

void UIPanel_Dialogue::ShowRight() {
    for (const auto& [part, shown] :
         {std::pair{gO_Arrow_Left, false}, {gO_Name_Left, false}, {gO_Arrow_Right, true}, {gO_Name_Right, true}}) {
        if (part)
            part->SetActive(shown);
    }
    if (text_Name_Content_Right)
        hud::WriteTerm(text_Name_Content_Right, "Guide/Vazevuz");
    PlacePlankBeside(true);
    if (currentLeft == 1)
        return;
    // The left guide slides out only if it was in. When the right guide opens the conversation,
    // the left one simply stays hidden.
    if (currentLeft == -1)
        Play(anim_left, "dialogue_left_hide");
    Play(anim_right, "dialogue_right_show");
    currentLeft = 1;
}

void UIPanel_Dialogue::PlacePlankBeside(bool right) {
    const Ref<engine::RectTransform> plank = anim_MainPanel ? engine::RectTransform::Of(anim_MainPanel) : nullptr;
    const Ref<engine::RectTransform> guide = anim_right ? engine::RectTransform::Of(anim_right) : nullptr;
    const Ref<engine::Canvas> canvas = plank ? engine::Canvas::RootOf(anim_MainPanel) : nullptr;
    if (!plank || !guide || !canvas)
        return;
    // Recorded once, since later calls would read a plank that has already been moved or narrowed.
    if (!m_plankRest)
        m_plankRest = PlankRest{plank->AnchoredPosition().x, plank->Width(), guide->AnchoredPosition().x};
    // A left-hand line or an upright screen keeps these resting values, which undoes any earlier
    // shift for the right guide.
    float x = m_plankRest->x, width = m_plankRest->width;
    if (right && !engine::Screen::IsUpright()) {
        // In the units of the layout, from the screen's left edge; the guide is anchored at the bottom right.
        const float screen = canvas->LocalRect().width;
        const float guideLeft = screen + m_plankRest->guideX - guide->Width() / 2;
        const float plankRight = guideLeft + kPlankUnderGuide;
        // The plank narrows only when it would pass the left margin. On a screen 1280 wide, with
        // guideX -200, a guide 400 wide and a plank 1400 wide, guideLeft is 880 and plankRight
        // 940, so the width becomes 920.
        width = std::min(width, plankRight - kScreenMargin);
        // Turns the right edge into a centre measured from the middle of the screen. In the same
        // example x is 940 - 460 - 640 = -160, which puts the left edge at 20, the margin.
        x = plankRight - width / 2 - screen / 2;
    }
    plank->SetWidth(width);
    plank->SetAnchoredPosition({x, plank->AnchoredPosition().y});
}

// The completion runs once for each showing: another tap on next, skip or the backdrop while the panel hides changes
// nothing.
void UIPanel_Dialogue::CloseDialogue() {
    // The flag is set before onComplete runs, so a callback that closes the dialogue again does
    // not run itself a second time.
    if (std::exchange(m_completed, true))
        return;
    if (const auto data = DataAs<UIPanelData_Dialogue>(); data && data->onComplete)
        data->onComplete();
    UISystem::Instance().HideUI(this, {}, [] {
        // The tutorial moves on only if its current step is the one that waits for a dialogue.
        // Conversations opened for other reasons leave it alone.
        const auto tutor = UI_TutorManager::Instance();
        if (tutor && tutor->IsInTutorType<UI_TutorClickDialogue>())
            tutor->GoNextTutor(1);
    });
}

void UIPanel_Dialogue::Play(const Ref<SceneObject>& player, std::string_view clip) {
    // Recorded even when the player is missing, so the list tells which clips were asked for, not
    // which were seen.
    m_clipsPlayed.emplace_back(clip);
    if (!player)
        return;
    // A slide or scale still running on the player would pull against the new one.
    Tweens::KillOn(player);
    const Ref<engine::CanvasGroup> group = player->GetOrAddComponent<engine::CanvasGroup>();
    // The name alone decides the motion: an ending of exactly "_show" brings the player in, and
    // any other ending sends it out.
    const bool showing = clip.ends_with("_show");
    const float side = clip.starts_with("dialogue_left") ? -1.0f : clip.starts_with("dialogue_right") ? 1.0f : 0.0f;
    Vector3 rest = player->LocalPosition();
    for (const auto& [guide, position] : m_restPositions) {
        if (guide == player)
            rest = position;
    }
    if (side == 0) {
        // The panel itself pops in or shrinks away.
        player->SetLocalScale(Vector3(showing ? 0.85f : 1.0f));
        Tweens::Scale(player, showing ? 1.0f : 0.85f, kShowSeconds)
            .SetEase(showing ? engine::Ease::OutBack : engine::Ease::InQuad);
    } else {
        // "dialogue_left_show" starts 260 to the left of rest and moves in; "dialogue_right_hide"
        // starts at rest and ends 260 to the right.
        const Vector3 away = rest + Vector3(side * kGuideSlide, 0, 0);
        player->SetLocalPosition(showing ? away : rest);
        Tweens::LocalMove(player, showing ? rest : away, kShowSeconds)
            .SetEase(showing ? engine::Ease::OutBack : engine::Ease::InQuad);
    }
    // Set outright so that the fade starts from a known end even if the previous one was
    // interrupted.
    group->alpha = showing ? 0.0f : 1.0f;
    Tweens::Fade(group, showing ? 1.0f : 0.0f, kShowSeconds);
}

// --- Closing by a tap elsewhere ---

REGISTER_COMPONENT(UIAutoCloseWithExternalClick);

void UIAutoCloseWithExternalClick::Update() {
    // Skips one update while the flag is set, so the press that opened the window is not taken for
    // a press outside it.
    if (std::exchange(_justCreated, false))
        return;
    if (engine::Input::WasKeyPressed(engine::Key::Back)) {
        Hide();
        return;
    }
    if (!engine::Input::WasPointerPressed())
        return;
    const Ref<SceneObject> touched = engine::EventSystem::Raycast(engine::Input::MousePosition());
    // A press that hits nothing counts as outside too.
    if (!touched || !touched->IsChildOf(Object()))
        Hide();
}
