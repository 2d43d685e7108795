#pragma once

#include "engine/canvas/graphic.h"

namespace engine {

class Camera;
class CanvasGroup;
class ClipRect;
class Control;
class Mask;

// Decides how many screen pixels a unit of its canvas takes. A canvas without one behaves as these defaults do.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;

    Vector2 referenceResolution{1920, 1080};
    // 0 keeps the reference's width, 1 its height. Without it, the whole reference always fits on the screen, laid
    // along the screen's long side: a window taller than it is wide fits it standing up, as a phone held upright
    // would, so that its words keep their size instead of shrinking to the width of a wide design.
    std::optional<float> matchWidthOrHeight;

    float ScaleFactor() const;
};

// Draws every renderer below it, parents before children and siblings in order, and finds what pointers hit there.
// The outermost canvas of a tree gives the space; one inside it matters only when it overrides the sorting.
class Canvas : public Renderer {
public:
    enum class Mode {
        Overlay, // over all cameras; world units are screen pixels
        Camera,  // fills the view of `camera`, and is an overlay without one
        World,   // stays where it is put
    };

    void Describe(Fields& fields) override;

    Mode mode = Mode::Camera;
    Ref<Camera> camera;
    float planeDistance = 10;
    // Whether pointers can hit what it draws.
    bool receivesPointers = true;

    // For a canvas inside another: it is then drawn and hit by its own sorting layer and order, and is not clipped.
    bool OverridesSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);

    // The outermost canvas at or above the object; empty when there is none.
    static Ref<Canvas> RootOf(const Ref<SceneObject>& object);
    bool IsRoot() const;
    // The camera through which it is seen; empty for an overlay.
    Ref<Camera> ViewCamera() const;
    // Screen pixels to the unit.
    float ScaleFactor() const;
    Vector2 WorldToScreen(Vector2 world) const;
    // The same for many points.
    Affine ScreenTransform() const;
    Vector2 ScreenToWorld(Vector2 screenPoint) const;

    // Brings the canvases and all layouts up to date now, instead of before the frame is drawn.
    static void ForceUpdate();
    static void FitAllToScreen();
    // The canvases that sort on their own.
    static std::vector<Ref<Canvas>> FrontToBack();
    // Appends the objects at that point, the topmost first.
    void Raycast(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits);

    void Draw(DrawList& list) override;
    // Changes where anything that it draws has changed since it was drawn last: an object of its tree moved, a
    // component turned on or off or a setter called there (all marked on the objects), the public fields that graphics
    // and groups draw from (counted by `DrawnFields`), the hierarchy, its own placement, a material in place, or what
    // a renderer that is no graphic draws by its own count. A graphic that cannot show all it is to show yet, such as
    // a text whose letters are still being made, marks its object as it draws.
    std::uint64_t DrawnVersion() const override;
    Rect LocalRect() const override;
    bool MayShowIn(const Rect&) const override { return true; }
    const Rect* CullingRect(KnownBounds& /*known*/) const override { return nullptr; }

protected:
    void OnLoaded() override { RectTransform::Of(Object()); }
    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    // An active object below, with the components that matter here. Those below it follow it, up to `end`.
    struct Node {
        SceneObject* object = nullptr;
        size_t end = 0;
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        ClipRect* clip = nullptr;
        Mask* mask = nullptr;
        Control* control = nullptr;
        std::vector<std::pair<Renderer*, Graphic*>> renderers{};
        std::vector<std::pair<Component*, IRaycastTarget*>> targets{};
        std::vector<std::pair<Component*, IRaycastFilter*>> filters{};
    };

    bool SortsOnItsOwn() const { return m_overrideSorting || IsRoot(); }
    void FitToScreen();

    // A change of structure finds again only what changed: the nodes of an object whose tree is as it was when they
    // were found are taken over, as most of them are when a control shows or hides.
    void UpdateNodes();
    void AddNode(SceneObject& object, std::vector<Node>& found, size_t foundAt);
    void TakeNodes(std::vector<Node>& found, size_t foundAt);
    bool IsLeftOut(const Node& node) const;
    void DrawNode(DrawList& list, size_t index, Shade shade);
    void DrawRenderers(DrawList& list, const Node& node, Shade shade);
    static bool LetsRaysIn(const Node& node, Vector2 screenPoint, Vector2 world);

    // What its last drawing was made from, beside the marks on its objects.
    struct Drawing {
        std::uint64_t version = 0;   // counts the drawings made after a change; 0 before the first
        std::uint64_t structure = 0; // the hierarchy's version
        std::uint64_t fields = 0;    // the count of `DrawnFields`
        std::uint32_t placement = 0; // of its own object, which its ancestors move too
        std::vector<std::pair<const Material*, Material>> materials;
        std::vector<std::pair<const Renderer*, std::uint64_t>> others; // renderers that are no graphics
    };

    bool HasChangedSinceDrawn() const;
    void KeepDrawing();

    bool m_overrideSorting = false;
    std::vector<Node> m_nodes;
    uint64_t m_nodesVersion = 0;
    Drawing m_drawing;
};

} // namespace engine
