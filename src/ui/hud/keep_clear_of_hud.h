#pragma once

#include "engine/prelude.h"

#include <span>

class Component_ProgressMeter;

namespace engine {
class Renderer;
}

// Keeps a label that stands in the garden, such as a fog's sign with its progress bar, out of the HUD's way: while any
// part of it would be drawn under one of the HUD's controls, or under a view that words in the garden keep clear of,
// or past the edge of the screen, cut short, it is not drawn at all, and it shows again once the view has moved it
// clear. Whatever else hides or shows its parts is left alone.
class KeepClearOfHud : public Component {
public:
    void Describe(Fields& fields) override;
    bool IsHidden() const { return !m_hidden.empty(); }

private:
    void LateUpdate() override;
    void OnDisabled() override;
    void Reveal();
    // Whether the renderers found last are still all that its tree and its meters' bars hold.
    bool FoundStand() const;
    void Find();

    std::vector<Ref<engine::Renderer>> m_hidden;
    // What it is measured by, shown or hidden, found again only once its tree or a bar's has changed: the search
    // through them each frame was most of its cost. Each bar stands with the meter that holds it, and with its tree's
    // version and renderers.
    struct Bar {
        Ref<Component_ProgressMeter> meter;
        Ref<SceneObject> bar;
        std::uint64_t structure = 0;
        std::vector<Ref<engine::Renderer>> renderers;
    };
    std::uint64_t m_structure = 0;
    std::vector<Ref<engine::Renderer>> m_renderers;
    std::vector<Bar> m_bars;
};

namespace hud {

// The rectangles on the screen of the main panel's controls this frame, each with a little room around it; none while
// the panel is away.
const std::vector<Rect>& ControlRects();

// What is said in the garden keeps clear of the controls, and also of these views of the interface while they show,
// such as a lesson's speech bubble beside the player's portrait: their words would hide it.
void KeepWordsClearOf(const Ref<SceneObject>& view);
void StopKeepingWordsClearOf(const Ref<SceneObject>& view);
// The rectangles on the screen that words said in the garden keep clear of this frame: the controls', then the views'.
std::vector<Rect> RectsWordsKeepClearOf();

// The least shift that puts a rectangle on the screen inside `area` and clear of every one of `avoid`, found by moving
// it off each in its way in turn. Where nothing clears them all, it is only brought inside `area`; one too large for it
// keeps its left and upper edges in sight.
Vector2 ShiftIntoClear(const Rect& shown, const Rect& area, std::span<const Rect> avoid);

} // namespace hud
