#pragma once

#include "engine/prelude.h"

namespace engine {
class Renderer;
class Sprite;
} // namespace engine

class Component_DoubleSpring;
class DrawnObject;

// Shows, for each tap that its parent has left, a small picture of what a tap gives. Its children are the spots, each
// with a box as wide as the picture. It removes itself when it has nothing to show.
class TapsLeft_Visualizer : public Component {
public:
    Task<> TapAmountChanged();
    int GetNumActiveIcons() const { return static_cast<int>(std::ranges::count(DrawnIcons, true)); }
    // From now on it shows the spring's picture instead of any icons.
    void SetDoubleFriend(const Ref<Component_DoubleSpring>& spring);

private:
    void OnStarted() override { Init(); }
    void OnDestroyed() override { DestroyIcons(); }
    void Init();

    Task<> AddOrShowIcons(int targetNum);
    Task<> AddOrShowIcon();
    Task<> CreateIconInSlot(int slot);
    void EnableIconInSlot(int slot);
    void HideIcons(int targetNum);
    void HideIcon();
    // A slot at random or, when that one is not as asked, the first that is.
    int PickSlot(bool shown) const;
    void PlayAppearSound() const;
    void DestroyIcons();

    std::vector<Ref<SceneObject>> Locators;
    // Each is made once, and then only shown and hidden.
    std::vector<Ref<DrawnObject>> CurrentIcons;
    std::vector<bool> DrawnIcons;
    Ref<DrawnObject> m_drawnObject;
    std::string m_drawnIconPrefab;
    Ref<Component_DoubleSpring> doubleSpringFriend;
    bool m_initialized = false;
};

// The other picture of an object, which it wears while it has taps left.
class Component_DoubleSpring : public Component {
public:
    void ShowDouble() { SetShown(true); }
    void HideDouble() { SetShown(false); }

private:
    void OnStarted() override { Init(); }
    void Init();
    void SetShown(bool shown);

    Ref<engine::Renderer> friendRender;
    Ref<engine::Renderer> drawnRender;
    Ref<TapsLeft_Visualizer> otherSpringFriend;
    bool m_initialized = false;
};

// Shows one of the sprites below it for each spawn that its parent has left, and goes with the last.
class SpawnVisualizer : public Component {
private:
    void OnStarted() override;
    void Update() override;
    void AlignToSpawnCount() const;
    void KillSelf();

    std::vector<Ref<engine::Sprite>> m_visualizers;
    Ref<DrawnObject> m_drawnObject;
};
