// The steps that point at something and wait for the player to act on it.

#include "engine/assets/assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/game.h"
#include "game/levels/level_data_manager.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "progress/tutorial/actions/action_sequence.h"
#include "progress/tutorial/dialogue_system.h"
#include "progress/tutorial/tutor_steps.h"
#include "progress/tutorial/ui_panel_tutor_tip.h"
#include "progress/tutorial/ui_tutor_layer.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"
#include "ui/hud/widgets/shop_button.h"

#include <array>
#include <cmath>

namespace QelmCore {
namespace {

// Runs the tutorial steps that draw the player to a control, a fog group, a tip panel or a
// conversation, with helpers that the steps share. The touch step has the longest path: it finds a
// window and a control in it, darkens the screen around a hole, places a pointer object, shows a
// bubble and subscribes to the control's click, which moves the tutorial on through
// UI_TutorManager. What its beginning stores in fields (hole, pointer, button, added components)
// is what its end releases, so a step has to end before it begins again. A touch step whose window
// or control is missing ends the tutorial instead of waiting for a click that cannot come.
Ref<UI_TutorManager> Runner() {
    return UI_TutorManager::Instance();
}

constexpr auto kMainPanel = "UIPanel_MainPanel";
constexpr auto kStencilWrite = "__UI__/__StencilWrite__.mat";
constexpr float kHoleCloseSeconds = 0.3f;

// The canvas through which a window is seen: its own when that has a camera, else the nearest above it.
Ref<engine::Canvas> CanvasOf(const Ref<SceneObject>& window) {
    // An ancestor's canvas is taken even when it has no camera, and the search stops there, so
    // callers test ViewCamera() again before they project anything through it. The result can also
    // be null.
    if (const auto own = window->GetComponent<engine::Canvas>(); own && own->ViewCamera())
        return own;
    for (Ref<SceneObject> node = window->Parent(); node; node = node->Parent()) {
        if (const auto canvas = node->GetComponent<engine::Canvas>())
            return canvas;
    }
    return nullptr;
}

// Marks the pixels of the hole, which the dim image then leaves undrawn.
Shared<engine::Material> StencilWriteMaterial() {
    // The file holds the name of a material, not the material itself. Trimming drops stray blanks
    // and line ends that would make the name miss; without the file a fixed name is used.
    const auto file =
        engine::Assets::Load<engine::TextAsset>(fmt::format("materials/{}", kStencilWrite)).Result<engine::TextAsset>();
    return engine::Material::Get(file ? engine::Trim(file->text) : "stencil_write");
}

} // namespace

// --- The base and the bubble ---

void UI_TutorDialogue::ShowDialogue(const Ref<UI_TutorLayer>& layer) const {
    if (layer)
        layer->ShowDialogue(icon, content, useOtherProfile);
}

// The copy takes the icon and the content; useOtherProfile starts at its default.
Shared<UI_TutorDialogue> UI_TutorDialogue::Clone() const {
    auto copy = MakeShared<UI_TutorDialogue>();
    copy->icon = icon;
    copy->content = content;
    return copy;
}

void UI_TutorAtomBaseData::OnBeginTutor(const Ref<UI_TutorLayer>&) {}

// Overrides that call this get the bubble hidden and the toasts released; one that doesn't has to
// do both for itself where they apply.
void UI_TutorAtomBaseData::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    if (layer)
        layer->HideDialog();
    // The list is emptied before the loop runs, so a second end finds nothing left to release.
    for (const Ref<SceneObject>& target : std::exchange(m_newsKeptClearOf, {}))
        Toast::Instance().StopKeepingClearOf(target);
}

// Registers the objects that stand on the board at this moment. Of three with this name, one in
// fog and one dead, a single one is registered; one that appears later is not added. Each is
// remembered so that OnEndTutor can withdraw it.
void UI_TutorAtomBaseData::KeepNewsClearOf(const std::string& prefab) {
    const DrawnObjects* objects = prefab.empty() ? nullptr : DrawnObject::GetDefObject(prefab);
    if (!objects)
        return;
    for (const Ref<DrawnObject>& obj : *objects) {
        if (!obj || obj->InFog() || obj->Dead())
            continue;
        Toast::Instance().KeepClearOf(obj->Object(), CameraManager::Camera());
        m_newsKeptClearOf.push_back(obj->Object());
    }
}

Shared<UI_TutorAtomBaseData> UI_TutorAtomBaseData::Create() {
    return MakeShared<UI_TutorAtomBaseData>();
}

// Nothing is copied, not even DialogInfo, so a class with authored fields needs an override of its
// own.
Shared<UI_TutorAtomBaseData> UI_TutorAtomBaseData::Clone() const {
    return Create();
}

void UI_TutorAtomBaseData::ShowBubble(const Ref<UI_TutorLayer>& layer) const {
    if (DialogInfo)
        DialogInfo->ShowDialogue(layer);
}

// --- A control of a panel ---

Ref<SceneObject> UI_TutorTouchUIObjet::FindWindow(const std::string& windowName) {
    // The main panel is looked for in the scene first; if it isn't there, the search falls through
    // to the UI system like that for any other window.
    if (windowName == kMainPanel) {
        const Ref<SceneObject> gameUI = engine::World::Find("GameUI");
        if (const Ref<SceneObject> panel = gameUI ? gameUI->Find("Canvas/Main/UIPanel_MainPanel") : nullptr)
            return panel;
    }
    const Ref<UIBase> panel = UISystem::Instance().TryGetUI(windowName);
    return panel ? panel->Object() : nullptr;
}

namespace {

// Tests a child, then everything below it, then the next sibling. With children "A" (holding an
// "Ok") and "Ok", the one inside "A" is returned. The starting node itself is never a match.
Ref<SceneObject> FindDepthFirst(const Ref<SceneObject>& node, std::string_view name) {
    for (const Ref<SceneObject>& child : node->Children()) {
        if (child->Name() == name)
            return child;
        if (const Ref<SceneObject> found = FindDepthFirst(child, name))
            return found;
    }
    return nullptr;
}

// Walks one level for each segment: "Top/Row/Buy" asks for a child "Top", then its child "Row",
// then its child "Buy". The first child of a matching name is taken and there is no going back to
// a namesake, so sibling names along a path should be unique. An empty path returns the node it
// was given.
Ref<SceneObject> FindByPath(Ref<SceneObject> node, std::string_view path) {
    while (node && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        Ref<SceneObject> next;
        for (const Ref<SceneObject>& child : node->Children()) {
            if (child->Name() == segment) {
                next = child;
                break;
            }
        }
        // Null when no child matched, which ends the loop and becomes the result.
        node = next;
        // The test for npos is needed because npos + 1 wraps to 0: substr(0) would give the last
        // segment again, and it would be sought below itself.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return node;
}

} // namespace

Ref<SceneObject> UI_TutorTouchUIObjet::FindControl(const Ref<SceneObject>& window, ControlFindType how,
                                                   const std::string& name, const std::string& path) {
    if (!window)
        return nullptr;
    // Just one of the two strings is used; the other may be empty.
    return how == ControlFindType::eName ? FindDepthFirst(window, name) : FindByPath(window, path);
}

// Returns the first complaint, or an empty string when the fields suffice. Name and path are each
// required only under the find type that uses them.
std::string UI_TutorTouchUIObjet::CheckMember() const {
    if (WindowName_.empty())
        return "窗体名称非法";
    if (mControlFindType_ == ControlFindType::eName && ControlName_.empty())
        return "控件名称非法";
    if (mControlFindType_ == ControlFindType::ePath && ControlPath_.empty())
        return "控件路径非法";
    if (MaskImage_.empty())
        return "遮罩图片非法";
    return {};
}

void UI_TutorAtomBaseData::ReadShownAhead(const std::string& showObject, const std::string& maskImage) {
    if (!showObject.empty())
        pictures_ahead::ReadNamedBy(showObject);
    if (!maskImage.empty())
        engine::Picture::ReadAhead(std::array{std::string_view(maskImage)});
}

void UI_TutorTouchUIObjet::ReadPicturesAhead() const {
    ReadShownAhead(prefabShowObject_, MaskImage_);
}

void UI_TutorTouchUIObjet::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    // Stands before anything is created or subscribed, so a skipped step leaves its end nothing to
    // undo.
    if (skipOnceAnIsleIsWon && LevelDataManager::AnIsleWon()) {
        UI_TutorManager::AdvanceRunning();
        return;
    }
    const Ref<SceneObject> window = FindWindow(WindowName_);
    const Ref<SceneObject> control = FindControl(window, mControlFindType_, ControlName_, ControlPath_);
    if (!window || !control || !layer) {
        Log::Warning("The tutorial cannot find {} in {}", ControlName_.empty() ? ControlPath_ : ControlName_,
                     WindowName_);
        UI_TutorManager::ForceEndRunning();
        return;
    }
    // A control with nothing to hit gets an unseen picture that takes touches.
    if (!control->GetComponent<engine::Graphic>()) {
        // Remembered so that OnEndTutor can remove it again; a graphic that the control already
        // had is left alone.
        mPreAddMaskableGraphics_ = control->AddComponent<engine::Image>();
        mPreAddMaskableGraphics_->SetColor(Color(1, 1, 1, 0));
    }
    // With the mask off, MaskObject_ stays null: no touch zone is set, the pointer goes to the
    // origin and nothing follows the control.
    if (useBlackMask) {
        layer->MaskLayer_->Object()->SetActive(true);
        CutHole(layer, window, control);
        // News such as a discovery would stand dimmed under the darkening: it waits until the hole is gone.
        Toast::Instance().KeepNewsOffWhileShown(MaskObject_);
    } else {
        layer->MaskLayer_->Object()->SetActive(false);
    }
    if (!prefabShowObject_.empty()) {
        ShowObject_ = layer->AddShowObject(prefabShowObject_);
        if (ShowObject_) {
            // Has to come after CutHole, which moves the hole to the control's centre as the
            // overlay shows it.
            ShowObject_->SetPosition(MaskObject_ ? MaskObject_->Position() : Vector3(0));
            Vector3 scale = ShowObject_->LocalScale();
            // Flipping multiplies, so the prefab's own size is kept: an x scale of 0.5 becomes
            // -0.5.
            scale.x *= FlipprefabShowX ? -1.0f : 1.0f;
            scale.y *= FlipprefabShowY ? -1.0f : 1.0f;
            ShowObject_->SetLocalScale(scale);
        }
    }
    const Ref<engine::Canvas> canvas = CanvasOf(window);
    // Comes after the pointer is made, because the follower is handed it to carry along; it is
    // null when the step has none.
    if (MaskObject_ && canvas && canvas->ViewCamera() && mEnableMaskObjectAlwaysFollowControl_) {
        MaskObject_->AddComponent<UI_TudorTouchZoneFollow>()->Init(layer, engine::RectTransform::Of(control), canvas,
                                                                   ShowObject_, mDelayTouchVaildTime_, {});
    }
    ShowBubble(layer);
    ListenForClick(control);
}

void UI_TutorTouchUIObjet::CutHole(const Ref<UI_TutorLayer>& layer, const Ref<SceneObject>& window,
                                   const Ref<SceneObject>& control) {
    const Ref<engine::RectTransform> controlRect = engine::RectTransform::Of(control);
    MaskObject_ = SceneObject::Create("TutorMask", layer->Object());
    MaskObject_->SetLayerRecursively(layer->Object()->Layer());
    // First among its siblings, so that the hole marks its pixels before the siblings after it are
    // drawn.
    MaskObject_->SetAsFirstSibling();
    const Ref<engine::Image> mask = MaskObject_->AddComponent<engine::Image>();
    if (!MaskImage_.empty())
        mask->SetPicture(MaskImage_);
    mask->mode = MaskImageType_ == MaskImageType::Sliced  ? engine::Image::Mode::Sliced
                 : MaskImageType_ == MaskImageType::Tiled ? engine::Image::Mode::Tiled
                                                          : engine::Image::Mode::Stretch;
    // The hole's picture lies over the control and would otherwise take the touch meant for it.
    mask->raycastTarget = false;
    mask->SetMaterial(StencilWriteMaterial());
    const Ref<engine::RectTransform> maskRect = engine::RectTransform::Of(MaskObject_);
    // A custom size changes the picture of the hole alone: the zones set below are measured from
    // the control.
    const Vector2 size = CustomizeSize ? MaskImageSize_ : controlRect->Size();
    maskRect->SetSize(size);
    MaskObject_->SetPosition(control->Position());

    const Ref<UI_RayIgnore> filter = layer->UI_RayIgnore_;
    const Ref<engine::Canvas> canvas = CanvasOf(window);
    if (canvas && canvas->ViewCamera()) {
        const auto corners = UI_TudorTouchZoneFollow::ScreenCorners(*controlRect, *canvas);
        UI_TudorTouchZoneFollow::PlaceAtCentre(MaskObject_, *layer, corners);
        // The hole closes in from a whole number of times its size, enough for the screen's pixels.
        const Vector2 screen = Vector2(engine::Screen::Size());
        // The larger ratio is used so that the opening size covers both axes. For a 1920x1080
        // screen and a 200x100 hole the ratios are 9.6 and 10.8, the factor is 11, and the hole
        // shrinks from 2200x1100 to 200x100. Both sides of the hole must be above zero, as they
        // divide here.
        const int factor = static_cast<int>(std::ceil(std::max(screen.x / size.x, screen.y / size.y)));
        maskRect->SetSize(size * static_cast<float>(factor));
        engine::Tweens::To(maskRect, &engine::RectTransform::Size, &engine::RectTransform::SetSize, size,
                           kHoleCloseSeconds)
            .SetEase(engine::Ease::OutQuad);
        // With following on, no zone is set here; OnBeginTutor gives the layer and the touch delay
        // to the follower instead.
        if (!mEnableMaskObjectAlwaysFollowControl_ && filter) {
            // Corner 0 gives the left and bottom edges, corner 1 the top and corner 3 the right.
            const float left = corners[0].x, right = corners[3].x, top = corners[1].y, bottom = corners[0].y;
            if (mDelayTouchVaildTime_ <= 0) {
                filter->SetNotIgnoreScreenZone(left, right, top, bottom);
            } else {
                // The edges are captured as they are now, so a control that moves during the delay
                // doesn't move its zone. Holding the step by a shared reference keeps it alive
                // until the call, and comparing the hole itself tells a later run of the same step
                // from this one.
                engine::Tweens::DelayedCall(filter, mDelayTouchVaildTime_, [=, mask = MaskObject_, self = Share(this)] {
                    // Only while the hole is still this step's: a zone that was still waiting at the end is never set.
                    if (mask && self->MaskObject_ == mask)
                        filter->SetNotIgnoreScreenZone(left, right, top, bottom);
                }).UseRealTime();
            }
        }
    } else if (filter) {
        // Without a view camera the control's position is used as a screen point directly. At
        // (500, 300) with a size of 200x100 the zone runs from 400 to 600 across and from 250 to
        // 350 in height. The touch delay plays no part here.
        const Vector3 p = control->Position();
        const Vector2 half = controlRect->Size() * 0.5f;
        filter->SetNotIgnoreScreenZone(p.x - half.x, p.x + half.x, p.y + half.y, p.y - half.y);
    }
    if (MaskImageEnterAction_)
        MaskImageEnterAction_->Run(MaskObject_);
}

// Subscribes to one source only: the control's button if it has one, else a click component. One
// touch thus cannot advance the tutorial twice.
void UI_TutorTouchUIObjet::ListenForClick(const Ref<SceneObject>& control) {
    ControlTarget_ = control;
    if ((mBtnCom_ = control->GetComponent<engine::Button>())) {
        mBtnCom_->Clicked.Subscribe(this, &UI_TutorTouchUIObjet::DoGoNextTutor);
        return;
    }
    ControlObject_ = control->GetOrAddComponent<UI_TutorClick>();
    ControlObject_->OnClick.Subscribe(this, &UI_TutorTouchUIObjet::OnControlClicked);
}

void UI_TutorTouchUIObjet::DoGoNextTutor() {
    UI_TutorManager::AdvanceRunning();
}

void UI_TutorTouchUIObjet::OnControlClicked() {
    UI_TutorManager::AdvanceRunning();
}

// Doesn't go through the base's end, so it hides the bubble itself; if this class came to use
// KeepNewsClearOf, the release would have to be added here. The fields are tested one by one
// because a beginning may have returned early with some still null.
void UI_TutorTouchUIObjet::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    if (layer) {
        layer->HideDialog();
        layer->MaskLayer_->Object()->SetActive(false);
        if (layer->UI_RayIgnore_)
            layer->UI_RayIgnore_->SetEnable(false);
    }
    // The button belongs to its panel and can outlive the step. Left subscribed, a later press
    // would advance whichever step was then running.
    if (mBtnCom_)
        mBtnCom_->Clicked.Unsubscribe(Ref<const engine::Tracked>(this), &UI_TutorTouchUIObjet::DoGoNextTutor);
    mBtnCom_ = nullptr;
    if (mPreAddMaskableGraphics_)
        Destroy(mPreAddMaskableGraphics_);
    mPreAddMaskableGraphics_ = nullptr;
    // Either the pointer goes at once, or RunOutActions takes it over; the step lets go of it in
    // both cases.
    if (ShowObject_) {
        if (prefabShowObjectAutoDestory_)
            Destroy(ShowObject_);
        else
            UI_TutorShowObject::RunOutActions(ShowObject_);
    }
    ShowObject_ = nullptr;
    if (ControlObject_)
        Destroy(ControlObject_);
    ControlObject_ = nullptr;
    ControlTarget_ = nullptr;
    // The field is cleared before the out action plays, so a touch zone still waiting on its delay
    // finds that the hole is no longer this step's, even while the picture is still closing.
    if (const Ref<SceneObject> mask = std::exchange(MaskObject_, nullptr)) {
        if (MaskImageOutAction_) {
            // The hole outlives this method here: the callback that destroys it travels in the
            // sequence given to the action.
            MaskImageOutAction_->Run(mask, engine::Tweens::Sequence(mask).AppendCallback([mask] { Destroy(mask); }));
        } else {
            Destroy(mask);
        }
    }
}

// --- The retired step ---

std::string UI_TutorClickAreaUI::CheckMember() const {
    if (ControlPath_.empty())
        return "控件路径非法";
    if (MaskImage_.empty())
        return "遮罩图片非法";
    return {};
}

// Beginning this step ends the running tutorial at once; none of its authored fields is used for
// display.
void UI_TutorClickAreaUI::OnBeginTutor(const Ref<UI_TutorLayer>&) {
    UI_TutorManager::ForceEndRunning();
}

void UI_TutorClickAreaUI::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    UI_TutorAtomBaseData::OnEndTutor(layer);
    if (layer && layer->UI_RayIgnore_)
        layer->UI_RayIgnore_->SetEnable(false);
}

// --- Fog, tip panel, conversation ---

void UI_TutorClickFogArea::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    // The step listens for nothing itself. It publishes the group on the manager while it runs,
    // and its end sets it back to NONE.
    if (const auto runner = Runner())
        runner->curFogGroupID = targetFogGroup;
    ShowBubble(layer);
}

void UI_TutorClickFogArea::OnEndTutor(const Ref<UI_TutorLayer>& layer) {
    UI_TutorAtomBaseData::OnEndTutor(layer);
    if (const auto runner = Runner())
        runner->curFogGroupID = FogGroupID::NONE;
}

void UI_TutorClickTutorTip::OnBeginTutor(const Ref<UI_TutorLayer>&) {
    UISystem::Instance().ShowUI(
        MakeShared<UIPanelData_TutorTip>(tutorTipTitle, tutorTipContent, tutorTipPrefab, UIShowLayer::Popup));
}

void UI_TutorClickDialogue::OnBeginTutor(const Ref<UI_TutorLayer>&) {
    auto data = MakeShared<UIPanelData_Dialogue>(tutorDialogueKey, UIShowLayer::Popup);
    // Set before ShowUI, so that the panel finds the choice in its data when it opens.
    data->SetAudioEffectActive(tutorDialogueShowAudio);
    UISystem::Instance().ShowUI(data);
}

// --- A button of the HUD ---

void UI_TutorUnlockUI::OnBeginTutor(const Ref<UI_TutorLayer>& layer) {
    if (Game::InMatch3Area()) {
        UI_TutorManager::ForceEndRunning();
        return;
    }
    // A missing main panel doesn't hold up the tutorial: the bubble and the advance below still
    // follow.
    if (const Ref<UIPanel_MainPanel> panel = hud::MainPanel()) {
        switch (unlockType) {
        case UnlockUIType::Book: hud::Show(panel->Obj_DragonBookButton, true); break;
        case UnlockUIType::Level: hud::Show(panel->Match3BtnGO, true); break;
        case UnlockUIType::Shop: hud::Show(panel->UberShopButton, true); break;
        case UnlockUIType::None: break;
        }
    }
    ShowBubble(layer);
    // Moves on within the same call, without waiting for a touch. It stands last so that the
    // button and the bubble are dealt with before the tutorial leaves this step.
    UI_TutorManager::AdvanceRunning();
}

} // namespace QelmCore
