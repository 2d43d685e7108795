#pragma once

#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_event.h"
#include "engine/prelude.h"

#include <set>

namespace engine {
class RigData;
class RigGraphic;
class RectTransform;
} // namespace engine

namespace QelmCore::UI {

class UI_CheckBoxGroup;

enum class CheckBoxShowType { eSprite, eSkeletal };

// How the image looks in one state.
struct ImageOptions {
    void Describe(Fields& fields);

    Color m_Color{1, 1, 1, 1};
    Shared<engine::Material> m_Material;
    engine::Image::Mode m_ImageType = engine::Image::Mode::Sliced;
    bool m_PreserveAspect = false;
    engine::Image::Fill m_FillMethod = engine::Image::Fill::Right;
    int m_FillOrigin = 0;
    float m_FillAmount = 0.5f;
    bool m_Clockwise = true;
};

// How the animation plays in one state.
struct SkeletalOptions {
    void Describe(Fields& fields);

    Color m_Color{1, 1, 1, 1};
    bool m_Loop = true;
    float m_TimeScale = 1;
    bool m_UnScaleTime = false;
    bool m_Freeze = false;
};

// A box that is checked or not, shown by a picture or by an animation for each state. In a group that does not
// allow switching off, one member is always checked.
class UI_CheckBox : public engine::Control, public engine::IPointerClickHandler {
public:
    using CheckedEvent = Event<bool>;
    static constexpr const char* CheckBoxSpriteNodeName = "CheckBoxSprite";
    static constexpr const char* CheckBoxSkeletalNodeName = "CheckBoxSkeletal";

    void Describe(Fields& fields) override;

    bool isChecked() const { return m_IsChecked; }
    void isChecked(bool value) { Set(value); }
    void Set(bool value) { Set(value, true, true); }
    void Set(bool value, bool sendCallback) { Set(value, sendCallback, true); }
    void Set(bool value, bool sendCallback, bool checkValueChange);
    // Shows the present state again, quietly.
    void Refresh() { Set(m_IsChecked, false, false); }

    const Ref<UI_CheckBoxGroup>& group() const { return m_Group; }
    void group(const Ref<UI_CheckBoxGroup>& value);
    void SetToggleGroup(const Ref<UI_CheckBoxGroup>& newGroup, bool setMemberValue);

    Ref<SceneObject> prototypeObjectTransform();
    void RefreshPrototypeObjectTransform();
    // The authoring tool's: makes or takes away the child that shows the state.
    void RemovePreAddedChild();
    void GenerateByShowType();
    void SynchronousRectTransformToChild();

    // Pointers and submission.
    void OnPointerClick(engine::PointerEvent& event) override;
    void OnPointerDown(engine::PointerEvent& event) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnSubmit() { InternalToggle(); }

    CheckedEvent onValueChanged;

    // The settings of the authoring tool, by their names there.
    bool prototypeObjectSizeSynchronousChange() const { return m_PrototypeObjectSizeSynchronousChange; }
    CheckBoxShowType checkBoxShowType() const { return m_CheckBoxShowType; }
    const Shared<engine::RigData>& skeletalDataAsset() const { return m_SkeletalDataAsset; }
    const Shared<engine::Material>& skeletalMaterial() const { return m_SkeletalMaterial; }

    CheckBoxShowType m_CheckBoxShowType = CheckBoxShowType::eSprite;
    bool m_PrototypeObjectSizeSynchronousChange = true;
    Shared<engine::Picture> m_checkedSprite, m_unCheckedSprite;
    bool m_useSpriteAdvanceOptions = false;
    ImageOptions m_CheckSpriteOptions, m_UnCheckSpriteOptions;
    Shared<engine::RigData> m_SkeletalDataAsset;
    Shared<engine::Material> m_SkeletalMaterial; // kept; no operation applies it
    std::string m_SkeletalCheckedSkinName, m_SkeletalUnCheckedSkinName;
    std::string m_SkeletalCheckedAnimationName, m_SkeletalUnCheckedAnimationName;
    bool m_useSkeletalAdvanceOptions = false;
    SkeletalOptions m_CheckedSkeletalOptions, m_UnCheckedSkeletalOptions;

protected:
    void OnLoaded() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void InternalToggle();
    void ShowSprite();
    void ShowSkeletal();

    bool m_IsChecked = true;
    Ref<UI_CheckBoxGroup> m_Group;
    Ref<SceneObject> m_PrototypeObjectTransform;
    Ref<engine::Image> m_targetImage;
    Ref<engine::RigGraphic> m_SkeletalGraphic;
};

// Keeps one of its check boxes checked, unless it allows switching off.
class UI_CheckBoxGroup : public Component {
public:
    void Describe(Fields& fields) override;

    bool allowSwitchOff() const { return m_AllowSwitchOff; }
    void allowSwitchOff(bool allow) { m_AllowSwitchOff = allow; }

    void RegisterToggle(const Ref<UI_CheckBox>& checkBox) { m_CheckBoxes.insert(checkBox); }
    void UnregisterToggle(const Ref<UI_CheckBox>& checkBox) { m_CheckBoxes.erase(checkBox); }
    bool IsCheckBoxRegisted(const Ref<UI_CheckBox>& checkBox) const { return m_CheckBoxes.contains(checkBox); }
    bool ValidateToggleIsInGroup(const Ref<UI_CheckBox>& checkBox) const {
        return checkBox && IsCheckBoxRegisted(checkBox);
    }
    // Unchecks every other member.
    void NotifyToggleOn(const Ref<UI_CheckBox>& checkBox);
    bool AnyTogglesOn() const;
    std::vector<Ref<UI_CheckBox>> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    bool m_AllowSwitchOff = false;
    std::set<Ref<UI_CheckBox>> m_CheckBoxes;
};

} // namespace QelmCore::UI

using QelmCore::UI::UI_CheckBox, QelmCore::UI::UI_CheckBoxGroup;
