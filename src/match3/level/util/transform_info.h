#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

namespace match3 {

// One placement of an object. A UI object uses the rectangle's values, any other `localPosition`.
struct TransformProperties {
    Vector2 pivot{0.5f};
    Vector2 anchorMin{0.5f};
    Vector2 anchorMax{0.5f};
    Vector3 localScale{1};
    Vector2 sizeDelta{0};
    Vector3 anchoredPosition3D{0};
    Vector3 localRotation{0}; // Degrees
    Vector3 localPosition{0};

    void Describe(Fields& fields);
    void SetTransformBaseProperties(const Ref<SceneObject>& object) const;
    void SetPropertiesBaseTransform(const Ref<SceneObject>& object);
    void CopyTo(TransformProperties& to) const { to = *this; }
    void SwitchTransformProperties(TransformProperties& other) { std::swap(*this, other); }
};

// Places its object in one way on an upright screen and in another on a wide one.
class TransformInfo : public Component {
public:
    void Describe(Fields& fields) override;

    TransformProperties propertiesPortrait;
    TransformProperties propertiesLandscape;

    void SetTransformBaseScreen(bool isLand) const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

// Tells the enabled TransformInfo components when the device is turned.
class TransformInfoManager : public SingletonClass<TransformInfoManager> {
public:
    TransformInfoManager();

    void Add(const Ref<TransformInfo>& info) { m_allCachedTransform.push_back(info); }
    void Remove(const Ref<TransformInfo>& info) { std::erase(m_allCachedTransform, info); }
    static void OrientationChanged(bool isLandscape);

private:
    std::vector<Ref<TransformInfo>> m_allCachedTransform;
};

} // namespace match3
