/*
 * Draws a two-state box either as a picture or as a skeletal animation, and lets boxes in a group
 * switch each other off. Clicks go through InternalToggle to Set, which stores the value, tells
 * the group, redraws and then raises the event. The drawing happens on a child found by its fixed
 * name, which GenerateByShowType can build anew. A box joins its group while enabled and leaves it
 * when disabled, and the group unchecks the others by calling their Set in turn.
 */
#include "progress/tutorial/widgets/ui_check_box.h"

#include "engine/canvas/rect_transform.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"

namespace QelmCore::UI {
namespace {

// Seconds for each way, the shrink on press and the return on release.
constexpr float kPressSeconds = 0.3f;
constexpr float kPressedScale = 0.8f;

} // namespace

void ImageOptions::Describe(Fields& fields) {
    fields.Add("color", m_Color);
    fields.Add("material", m_Material);
    fields.Add("imageType", m_ImageType);
    fields.Add("preserveAspect", m_PreserveAspect);
    fields.Add("fillMethod", m_FillMethod);
    fields.Add("fillOrigin", m_FillOrigin);
    fields.Add("fillAmount", m_FillAmount);
    fields.Add("clockwise", m_Clockwise);
}

void SkeletalOptions::Describe(Fields& fields) {
    fields.Add("color", m_Color);
    fields.Add("loop", m_Loop);
    fields.Add("timeScale", m_TimeScale);
    fields.Add("unscaledTime", m_UnScaleTime);
    fields.Add("freeze", m_Freeze);
}

// --- The box ---

REGISTER_COMPONENT(UI_CheckBox);

// The drawing child and the components on it are not among these fields; they are looked up by
// name once the box has loaded.
void UI_CheckBox::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("isChecked", m_IsChecked);
    fields.Add("group", m_Group);
    fields.Add("showType", m_CheckBoxShowType);
    fields.Add("checkedSprite", m_checkedSprite);
    fields.Add("unCheckedSprite", m_unCheckedSprite);
    fields.Add("useSpriteAdvanceOptions", m_useSpriteAdvanceOptions);
    fields.Add("checkSpriteOptions", m_CheckSpriteOptions);
    fields.Add("unCheckSpriteOptions", m_UnCheckSpriteOptions);
    fields.Add("skeletalCheckedSkinName", m_SkeletalCheckedSkinName);
    fields.Add("skeletalUnCheckedSkinName", m_SkeletalUnCheckedSkinName);
    fields.Add("skeletalCheckedAnimationName", m_SkeletalCheckedAnimationName);
    fields.Add("skeletalUnCheckedAnimationName", m_SkeletalUnCheckedAnimationName);
    fields.Add("useSkeletalAdvanceOptions", m_useSkeletalAdvanceOptions);
    fields.Add("checkedSkeletalOptions", m_CheckedSkeletalOptions);
    fields.Add("unCheckedSkeletalOptions", m_UnCheckedSkeletalOptions);
}

void UI_CheckBox::OnLoaded() {
    Control::OnLoaded();
    RefreshPrototypeObjectTransform();
    // It joins its group without changing the stored one, and shows its state quietly.
    const Ref<UI_CheckBoxGroup> stored = m_Group;
    if (stored)
        stored->RegisterToggle(this);
    // The value passed is the stored one, so the change check has to be off, or Set would return
    // before drawing. Only this box's own event is held back: if it is active, checked and in a
    // group that forbids switching off, members checked earlier are still unchecked, and their
    // listeners hear of it.
    Set(m_IsChecked, false, false);
}

// Passing the stored group registers the box again without a notification, since the group is not
// new to it; coming back enabled thus unchecks nobody.
void UI_CheckBox::OnEnabled() {
    SetToggleGroup(m_Group, false);
}

// Leaves the group's list but keeps m_Group, which OnEnabled needs to join again.
void UI_CheckBox::OnDisabled() {
    Control::OnDisabled();
    SetToggleGroup(nullptr, false);
}

void UI_CheckBox::group(const Ref<UI_CheckBoxGroup>& value) {
    m_Group = value;
    SetToggleGroup(value, true);
}

// Leaves the current group if it differs from the new one, then joins the new one. With
// setMemberValue false, m_Group stays as it was, so a box can step out for a while and return. A
// box that is not active and enabled does not register here; OnEnabled does that later.
void UI_CheckBox::SetToggleGroup(const Ref<UI_CheckBoxGroup>& newGroup, bool setMemberValue) {
    // Taken before m_Group can be overwritten, because the last test must tell a new group from
    // the one already held.
    const Ref<UI_CheckBoxGroup> previous = m_Group;
    if (m_Group && m_Group != newGroup)
        m_Group->UnregisterToggle(this);
    if (setMemberValue)
        m_Group = newGroup;
    if (newGroup && IsActiveAndEnabled())
        newGroup->RegisterToggle(this);
    if (newGroup && newGroup != previous && m_IsChecked && Object()->IsActive())
        newGroup->NotifyToggleOn(this);
}

// With checkValueChange, a call that changes nothing neither redraws nor raises the event.
// Example: A is checked and B gets clicked in a group that forbids switching off. B stores true
// and notifies the group, A is set to false and raises its event, and only then does B redraw and
// raise its own, so listeners hear the uncheck before the check.
void UI_CheckBox::Set(bool value, bool sendCallback, bool checkValueChange) {
    if (checkValueChange && value == m_IsChecked)
        return;
    // Stored before the group is told, so that listeners of the other boxes already see this one
    // as checked. Those boxes are set to false, which skips the notification below, so the calls
    // do not circle back.
    m_IsChecked = value;
    if (m_Group && Object()->IsActive() && m_IsChecked && !m_Group->allowSwitchOff())
        m_Group->NotifyToggleOn(this);
    if (m_CheckBoxShowType == CheckBoxShowType::eSprite)
        ShowSprite();
    else
        ShowSkeletal();
    if (sendCallback)
        onValueChanged.Raise(m_IsChecked);
}

void UI_CheckBox::ShowSprite() {
    // The image on the named child comes first, then one on the box itself; with neither, nothing
    // is drawn.
    if (!m_targetImage && m_PrototypeObjectTransform)
        m_targetImage = m_PrototypeObjectTransform->GetComponent<engine::Image>();
    if (!m_targetImage)
        m_targetImage = GetComponent<engine::Image>();
    if (!m_targetImage)
        return;
    m_targetImage->picture = m_IsChecked ? m_checkedSprite : m_unCheckedSprite;
    // Without the advanced options only the picture changes, and colour, material, mode and fill
    // stay as they were.
    if (!m_useSpriteAdvanceOptions)
        return;
    const ImageOptions& options = m_IsChecked ? m_CheckSpriteOptions : m_UnCheckSpriteOptions;
    m_targetImage->SetColor(options.m_Color);
    // An empty material is not applied, so one set for the other state stays on.
    if (options.m_Material)
        m_targetImage->SetMaterial(options.m_Material);
    // Preserving the aspect wins over the chosen image type.
    m_targetImage->mode = options.m_PreserveAspect ? engine::Image::Mode::Fit : options.m_ImageType;
    const bool radial = options.m_FillMethod == engine::Image::Fill::Clockwise ||
                        options.m_FillMethod == engine::Image::Fill::Anticlockwise;
    // For a radial fill the clockwise flag alone decides the direction: a method of Anticlockwise
    // with the flag on gives Clockwise. Other methods pass through unchanged.
    m_targetImage->fill = !radial               ? options.m_FillMethod
                          : options.m_Clockwise ? engine::Image::Fill::Clockwise
                                                : engine::Image::Fill::Anticlockwise;
    m_targetImage->fillAmount = options.m_FillAmount;
}

void UI_CheckBox::ShowSkeletal() {
    if (!m_SkeletalGraphic || !m_SkeletalDataAsset)
        return;
    if (m_SkeletalGraphic->Data() != m_SkeletalDataAsset)
        m_SkeletalGraphic->SetData(m_SkeletalDataAsset);
    m_SkeletalGraphic->SetSkin(m_IsChecked ? m_SkeletalCheckedSkinName : m_SkeletalUnCheckedSkinName);
    m_SkeletalGraphic->SetToSetupPose();
    // Unlike the picture, the skeleton gets every option written even with the advanced ones off,
    // from a default set. It is a local because the reference below must stay valid to the end of
    // the method.
    const SkeletalOptions defaults;
    const SkeletalOptions& options = !m_useSkeletalAdvanceOptions ? defaults
                                     : m_IsChecked                ? m_CheckedSkeletalOptions
                                                                  : m_UnCheckedSkeletalOptions;
    m_SkeletalGraphic->Play(m_IsChecked ? m_SkeletalCheckedAnimationName : m_SkeletalUnCheckedAnimationName,
                            options.m_Loop, 0);
    m_SkeletalGraphic->timeScale = options.m_TimeScale;
    m_SkeletalGraphic->unscaledTime = options.m_UnScaleTime;
    m_SkeletalGraphic->SetColor(options.m_Color);
    m_SkeletalGraphic->frozen = options.m_Freeze;
}

// Both clicks and any other caller stop here when the box is disabled or not interactable.
void UI_CheckBox::InternalToggle() {
    if (IsActiveAndEnabled() && IsInteractable())
        Set(!m_IsChecked, true, true);
}

// A checked member of a group is not unchecked by a click, whether or not the group allows switching off.
void UI_CheckBox::OnPointerClick(engine::PointerEvent&) {
    if (m_Group && m_IsChecked)
        return;
    InternalToggle();
}

void UI_CheckBox::OnPointerDown(engine::PointerEvent& event) {
    Control::OnPointerDown(event);
    engine::Tweens::Scale(Object(), kPressedScale, kPressSeconds);
}

// The release goes back to a scale of 1, not to a remembered one, so a box laid out at another
// scale ends at 1.
void UI_CheckBox::OnPointerUp(engine::PointerEvent& event) {
    Control::OnPointerUp(event);
    engine::Tweens::Scale(Object(), 1.0f, kPressSeconds);
}

// Looks the child up on first need. The result is still empty when no child bears the name for the
// current show type.
Ref<SceneObject> UI_CheckBox::prototypeObjectTransform() {
    if (!m_PrototypeObjectTransform && Object()->ChildCount() > 0)
        RefreshPrototypeObjectTransform();
    return m_PrototypeObjectTransform;
}

// Takes the first child with the name that belongs to the show type. The old reference is cleared
// first, so a failed search leaves it empty.
void UI_CheckBox::RefreshPrototypeObjectTransform() {
    const char* name =
        m_CheckBoxShowType == CheckBoxShowType::eSprite ? CheckBoxSpriteNodeName : CheckBoxSkeletalNodeName;
    m_PrototypeObjectTransform = nullptr;
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (child->Name() == name) {
            m_PrototypeObjectTransform = child;
            break;
        }
    }
    if (m_PrototypeObjectTransform && m_CheckBoxShowType == CheckBoxShowType::eSkeletal)
        m_SkeletalGraphic = m_PrototypeObjectTransform->GetComponent<engine::RigGraphic>();
}

// Removes the children of both show types, since the type may have changed since they were made,
// and clears the references so that none points at a destroyed object.
void UI_CheckBox::RemovePreAddedChild() {
    for (const Ref<SceneObject>& child : Object()->Children()) {
        if (child->Name() == CheckBoxSpriteNodeName || child->Name() == CheckBoxSkeletalNodeName)
            DestroyNow(child);
    }
    m_targetImage = nullptr;
    m_SkeletalGraphic = nullptr;
    m_PrototypeObjectTransform = nullptr;
}

// Builds the child but does not draw the state; the next Set that gets past its change check does.
void UI_CheckBox::GenerateByShowType() {
    RemovePreAddedChild();
    if (m_CheckBoxShowType == CheckBoxShowType::eSprite) {
        m_PrototypeObjectTransform = SceneObject::Create(CheckBoxSpriteNodeName, Object());
        engine::RectTransform::Of(m_PrototypeObjectTransform)->SetAnchoredPosition(Vector2(0));
        m_targetImage = m_PrototypeObjectTransform->AddComponent<engine::Image>();
    } else {
        m_PrototypeObjectTransform = SceneObject::Create(CheckBoxSkeletalNodeName, Object());
        const auto rect = engine::RectTransform::Of(m_PrototypeObjectTransform);
        rect->SetSize({100, 30});
        rect->SetAnchoredPosition(Vector2(0));
        m_SkeletalGraphic = m_PrototypeObjectTransform->AddComponent<engine::RigGraphic>();
    }
}

// Gives the child the box's size and a zero anchored position. The getter in the test also fills
// the member that the next lines use.
void UI_CheckBox::SynchronousRectTransformToChild() {
    if (!prototypeObjectTransform())
        return;
    const auto child = engine::RectTransform::Of(m_PrototypeObjectTransform);
    child->SetSize(engine::RectTransform::Of(Object())->Size());
    child->SetAnchoredPosition(Vector2(0));
}

// --- The group ---

REGISTER_COMPONENT(UI_CheckBoxGroup);

// Membership is not stored with the group: the boxes register themselves as they load or are
// enabled.
void UI_CheckBoxGroup::Describe(Fields& fields) {
    fields.Add("allowSwitchOff", m_AllowSwitchOff);
}

void UI_CheckBoxGroup::NotifyToggleOn(const Ref<UI_CheckBox>& checkBox) {
    if (!IsCheckBoxRegisted(checkBox))
        RegisterToggle(checkBox);
    // Runs over a copy, because a listener of a member's event may make boxes join or leave.
    // Members that are already unchecked return at once from Set, without an event.
    for (const Ref<UI_CheckBox>& member : std::vector(m_CheckBoxes.begin(), m_CheckBoxes.end())) {
        if (member && member != checkBox)
            member->Set(false, true, true);
    }
}

bool UI_CheckBoxGroup::AnyTogglesOn() const {
    return std::ranges::any_of(m_CheckBoxes, [](const Ref<UI_CheckBox>& box) { return box && box->isChecked(); });
}

std::vector<Ref<UI_CheckBox>> UI_CheckBoxGroup::ActiveToggles() const {
    std::vector<Ref<UI_CheckBox>> checked;
    for (const Ref<UI_CheckBox>& box : m_CheckBoxes) {
        if (box && box->isChecked())
            checked.push_back(box);
    }
    return checked;
}

// Switching off counts as allowed while the members are unchecked, whatever the group's setting,
// which is put back afterwards. Each box that was checked raises its event.
void UI_CheckBoxGroup::SetAllTogglesOff() {
    const bool allowed = std::exchange(m_AllowSwitchOff, true);
    for (const Ref<UI_CheckBox>& member : std::vector(m_CheckBoxes.begin(), m_CheckBoxes.end())) {
        if (member)
            member->Set(false, true, true);
    }
    m_AllowSwitchOff = allowed;
}

} // namespace QelmCore::UI
