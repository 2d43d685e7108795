/*
 * Runs a window's showing, hiding and closing, and the switches and skip of the playing window.
 * The base calls a hook for each step, so a derived window overrides the hooks and leaves the
 * order alone. The playing window subscribes its buttons in Init, which the base runs when the
 * component starts, and tests the parts it touches for null first.
 */
#include "progress/tutorial/windows/ui_window_base.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/rig/rig.h"
#include "match3/level/level_controller.h"
#include "progress/tutorial/windows/ui_manager.h"

namespace QelmCore {
namespace {

// 140 of 255 is about 0.55 in each channel at full alpha, so an off switch is dimmed but not
// see-through.
constexpr Color kOff{140 / 255.0f, 140 / 255.0f, 140 / 255.0f, 1};
constexpr Color kOn{1, 1, 1, 1};

void Nothing() {}

} // namespace

void UI_WindowBase::Show() {
    Object()->SetActive(true);
    OnShow();
}

void UI_WindowBase::Hide() {
    // The hook comes first so that an override still finds the object active, the mirror of Show.
    OnHide();
    Object()->SetActive(false);
}

void UI_WindowBase::Close(bool) {
    OnClose();
    const Ref<UI_Manager> manager = UI_Manager::Instance();
    // Destroys here only when there is no manager or when it returns false for this object.
    if (!manager || !manager->RemoveWindowByObj(Object(), true))
        Destroy(Object());
}

// --- The match-3 playing window ---

REGISTER_COMPONENT(Window_Playing);

void Window_Playing::Describe(Fields& fields) {
    UI_WindowBase::Describe(fields);
    fields.Add("BTN_Music", BTN_Music);
    fields.Add("imgMusic", imgMusic);
    fields.Add("imgLineMusic", imgLineMusic);
    fields.Add("BTN_Sound", BTN_Sound);
    fields.Add("imgSound", imgSound);
    fields.Add("imgLineSound", imgLineSound);
    fields.Add("BTN_Home", BTN_Home);
    fields.Add("Skeletal_SceneChange", Skeletal_SceneChange);
    fields.Add("SkipContainer", SkipContainer);
    fields.Add("BTN_Skip", BTN_Skip);
}

void Window_Playing::Init() {
    Instance = this;
    for (const Ref<engine::Button>& button : {BTN_Music, BTN_Sound}) {
        if (button)
            button->Clicked.Subscribe(&Nothing);
    }
    if (SkipContainer)
        SkipContainer->SetActive(false);
    if (BTN_Skip) {
        // The level is looked up at the click, so the button acts on the one current then and does
        // nothing without one.
        BTN_Skip->Clicked.Subscribe(+[] {
            if (const auto level = match3::LevelController::Current())
                level->SkipWin();
        });
    }
}

void Window_Playing::ShowSkip() {
    if (SkipContainer)
        SkipContainer->SetActive(true);
}

void Window_Playing::ChangeState(const Ref<engine::Button>& button, const Ref<engine::Image>& icon,
                                 const Ref<engine::Image>& line, bool check) {
    // With check false the line shows and the button's image and the icon turn grey; with true the
    // line goes and both turn white.
    if (line)
        line->Object()->SetActive(!check);
    if (button) {
        if (const auto image = button->GetComponent<engine::Image>())
            image->SetColor(check ? kOn : kOff);
    }
    if (icon)
        icon->SetColor(check ? kOn : kOff);
}

void Window_Playing::ChangeBtnMusicState(bool check) {
    ChangeState(BTN_Music, imgMusic, imgLineMusic, check);
}

void Window_Playing::ChangeBtnSoundState(bool check) {
    ChangeState(BTN_Sound, imgSound, imgLineSound, check);
}

void Window_Playing::ShowLog(const std::string& content) {
    Log::Info("[ Window_Playing:]{}", content);
}

// The skip keeps its references.
void Window_Playing::ClearUIComponents() {
    // After this the two switch methods find only null parts and change nothing.
    BTN_Music = BTN_Sound = BTN_Home = nullptr;
    imgMusic = imgLineMusic = imgSound = imgLineSound = nullptr;
    Skeletal_SceneChange = nullptr;
}

} // namespace QelmCore
