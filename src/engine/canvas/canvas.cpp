/*
 * Fits canvases to the screen, ranks them front to back, and draws and raycasts the objects below
 * them. Both of the latter walk one flat list of nodes, parents before children, in which each
 * node holds the index just past its subtree, so that a whole subtree is skipped in one step.
 * `UpdateNodes` rebuilds the list when the tree's structure version has moved, taking over the
 * parts that are unchanged. `Draw` also records what the drawing depended on, and `DrawnVersion`
 * checks that record to tell whether it still holds.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/control.h"
#include "engine/canvas/layout.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

#include <limits>

namespace engine {
namespace {

// In the order in which they were enabled.
std::vector<Ref<Canvas>>& LiveCanvases() {
    static std::vector<Ref<Canvas>> canvases;
    return canvases;
}

bool IsOn(const Component* component) {
    return component && component->IsEnabled();
}

constexpr size_t kNotFound = std::numeric_limits<size_t>::max();
// How many children found before a rebuild looks along for one, past those that have gone since: a child farther on
// has its nodes found afresh.
constexpr int kChildrenLookedPast = 8;

// The first component of a kind wins, as a filled slot is left alone.
template <class T>
void Take(T*& slot, Component* component) {
    if (!slot)
        slot = CachedCast<T>(component);
}

// What the groups above an object come to.
struct Inherited {
    float alpha = 1;
    bool blocksRaycasts = true;
};

Inherited GroupsAbove(const SceneObject& object) {
    Inherited inherited;
    // Starts at the parent, since the object's own group is applied with its node. Alphas of 0.5
    // and 0.8 come to 0.4, and one group that does not block rays is enough to let them through.
    for (const SceneObject* above = object.ParentPointer(); above; above = above->ParentPointer()) {
        const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>();
        if (!IsOn(group.Get()))
            continue;
        inherited.alpha *= group->alpha;
        inherited.blocksRaycasts &= group->blocksRaycasts;
    }
    return inherited;
}

Vector2 ToLocal(const SceneObject& object, Vector2 world) {
    return Affine::From(object.WorldMatrix()).Inverse().Point(world);
}

} // namespace

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::Describe(Fields& fields) {
    fields.Add("referenceResolution", referenceResolution);
    fields.Add("match", matchWidthOrHeight);
}

float CanvasScaler::ScaleFactor() const {
    const Vector2 ratio = Screen::Size() / referenceResolution;
    // With no match set, the smaller ratio is taken so that the whole reference fits: 1920x1080 on
    // a 2400x1080 screen gives 1.25 and 1, so 1. When screen and reference are turned differently,
    // the reference's sides are swapped first.
    if (!matchWidthOrHeight) {
        const bool turned = Screen::IsUpright() != (referenceResolution.y > referenceResolution.x);
        const Vector2 upright = Screen::Size() / Vector2(referenceResolution.y, referenceResolution.x);
        return turned ? std::min(upright.x, upright.y) : std::min(ratio.x, ratio.y);
    }
    // A blend by powers: 0 follows the width alone, 1 the height alone, and 0.5 with ratios of 2
    // and 0.5 gives 1.
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

void Canvas::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mode", mode);
    fields.Add("camera", camera);
    fields.Add("planeDistance", planeDistance);
    fields.Add("receivesPointers", receivesPointers);
    fields.Add("overrideSorting", m_overrideSorting);
}

void Canvas::OnEnabled() {
    Renderer::OnEnabled();
    LiveCanvases().push_back(this);
    FitToScreen();
}

void Canvas::OnDisabled() {
    Renderer::OnDisabled();
    std::erase(LiveCanvases(), this);
}

void Canvas::OnParentChanged() {
    Renderer::OnParentChanged();
    if (IsActiveAndEnabled())
        FitToScreen();
}

void Canvas::SetOverrideSorting(bool overrides) {
    // Setting the same value again notes no change.
    if (std::exchange(m_overrideSorting, overrides) != overrides)
        Object()->NoteChange();
    if (IsActiveAndEnabled())
        FitToScreen();
}

Ref<Canvas> Canvas::RootOf(const Ref<SceneObject>& object) {
    Ref<Canvas> root;
    for (const SceneObject* above = object.Get(); above; above = above->ParentPointer()) {
        // The walk goes on to the top, so the outermost canvas wins, the object's own included,
        // whether or not it is enabled.
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>())
            root = canvas;
    }
    return root;
}

bool Canvas::IsRoot() const {
    return !RootOf(Object()->Parent());
}

Ref<Camera> Canvas::ViewCamera() const {
    // An inner canvas is seen through its root's camera, whatever its own mode and camera say.
    if (const Ref<Canvas> root = RootOf(Object()->Parent()))
        return root->ViewCamera();
    if (mode == Mode::Overlay)
        return nullptr;
    // In camera mode the field is the answer even when it is empty. A world canvas with none set
    // goes on to the first camera that sees its layer.
    if (camera || mode == Mode::Camera)
        return camera.Get();
    const std::vector<Ref<Camera>> cameras = Camera::All();
    const auto seeing =
        std::ranges::find_if(cameras, [&](const auto& one) { return one->SeesLayer(Object()->Layer()); });
    return seeing == cameras.end() ? nullptr : *seeing;
}

float Canvas::ScaleFactor() const {
    if (const Ref<Canvas> root = RootOf(Object()->Parent()))
        return root->ScaleFactor();
    // No scaler has a say in the world: the factor comes from how large the view shows the canvas.
    if (mode == Mode::World)
        return (ScreenTransform() * ToWorld()).LargestScale();
    static const CanvasScaler standard;
    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return (IsOn(scaler.Get()) ? *scaler : standard).ScaleFactor();
}

Affine Canvas::ScreenTransform() const {
    const Ref<Camera> view = ViewCamera();
    return view ? view->WorldToScreen() : Affine{};
}

Vector2 Canvas::WorldToScreen(Vector2 world) const {
    return ScreenTransform().Point(world);
}

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    return ScreenTransform().Inverse().Point(screenPoint);
}

Rect Canvas::LocalRect() const {
    return RectTransform::Of(Object())->LocalRect();
}

void Canvas::FitToScreen() {
    // The search begins at this canvas's own object, so there is always a root here.
    const Ref<Canvas> root = RootOf(Object());
    const Ref<Camera> view = ViewCamera();
    SetDrawsDescendants(SortsOnItsOwn());
    SetOverlay(root->mode != Mode::World && !view);
    // One that sorts on its own must still be drawn by the camera of the canvas around it.
    if (Object()->Layer() != root->Object()->Layer())
        Object()->SetLayer(root->Object()->Layer());
    // An inner canvas and one in the world keep their own size and place. A screen without height
    // would make the divisions below meaningless.
    if (root != this || mode == Mode::World || Screen::Height() <= 0)
        return;

    const float scale = ScaleFactor();
    const Vector3 position = view ? view->ScreenToWorldPoint(Vector3(Screen::Size() / 2.0f, planeDistance))
                                  : Vector3(Screen::Size() / 2.0f, 0);
    // World units to one canvas unit. With a scale of 2, a screen 1000 high and a half height of
    // 5, this is 2 * 2 * 5 / 1000 = 0.02; the canvas is 1000 / 2 = 500 units high, which comes to
    // 10, the camera's full height.
    const Vector3 unit(view ? scale * 2 * view->HalfHeight() / Screen::Size().y : scale);
    RectTransform::Of(Object())->SetSize(Screen::Size() / scale);
    if (Object()->LocalScale() != unit)
        Object()->SetLocalScale(unit);
    if (Object()->Position() != position)
        Object()->SetPosition(position);
}

void Canvas::FitAllToScreen() {
    for (const Ref<Canvas>& canvas : LiveCanvases())
        canvas->FitToScreen();
}

void Canvas::ForceUpdate() {
    // Sizes come first, so that the layout works with the new ones.
    FitAllToScreen();
    Layout::UpdateAll();
}

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    using Rank = std::tuple<bool, float, int, int, float, size_t>;
    std::vector<std::pair<Rank, Ref<Canvas>>> ranked;
    for (const Ref<Canvas>& canvas : LiveCanvases()) {
        const Ref<Camera> view = canvas->ViewCamera();
        const bool seen = canvas->IsOverlay() || (view && view->IsActiveAndEnabled());
        if (!seen || !canvas->SortsOnItsOwn())
            continue;
        // Sorted from the greatest: canvases without a camera lead, then the greater camera depth,
        // sorting layer and order, then the smaller z. The last member is the place in this list,
        // so no two ranks are equal and the later enabled canvas is in front.
        ranked.emplace_back(Rank(!view, view ? view->depth : 0, canvas->GetSortingLayer().Index(),
                                 canvas->GetSortingOrder(), -canvas->Object()->Position().z, ranked.size()),
                            canvas);
    }
    std::ranges::sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Ref<Canvas>> canvases;
    for (const auto& entry : ranked)
        canvases.push_back(entry.second);
    return canvases;
}

void Canvas::UpdateNodes() {
    const uint64_t structure = Object()->TreeStructureVersion();
    if (!m_nodes.empty() && m_nodesVersion == structure)
        return;
    // The old nodes move aside to be drawn on while the new list grows.
    std::vector<Node> found = std::exchange(m_nodes, {});
    m_nodes.reserve(found.size());
    AddNode(*Object(), found, found.empty() ? kNotFound : 0);
    // Set last, as `AddNode` compares each child's version with that of the previous build.
    m_nodesVersion = structure;
}

// The node of `object` and those below it, taking over those found below it before (`found`, from `foundAt`, or none)
// where their trees have not changed since.
void Canvas::AddNode(SceneObject& object, std::vector<Node>& found, size_t foundAt) {
    // Kept as an index because adding children may move the nodes in memory, after which `node` no
    // longer refers to this one.
    const size_t index = m_nodes.size();
    Node& node = m_nodes.emplace_back(Node{.object = &object});
    const Component* rect = RectTransform::Find(object);
    for (Component* component : object.ComponentPointers()) {
        if (component == rect)
            continue;
        if (auto* renderer = CachedCast<Renderer>(component)) {
            Take(node.canvas, component);
            // A canvas is a renderer too. The one in the node's slot stays out of the list, or
            // drawing this canvas's own node would call its `Draw` again.
            if (renderer != node.canvas)
                node.renderers.emplace_back(renderer, CachedCast<Graphic>(renderer));
        } else {
            Take(node.group, component);
            Take(node.clip, component);
            Take(node.mask, component);
            Take(node.control, component);
        }
        // Asked of renderers and other components alike, as one component may be both a renderer
        // and a target.
        if (auto* target = CachedCast<IRaycastTarget>(component))
            node.targets.emplace_back(component, target);
        if (auto* filter = CachedCast<IRaycastFilter>(component))
            node.filters.emplace_back(component, filter);
    }
    // The children found before, in their order then: mostly the same, with some gone and some come between.
    size_t next = foundAt == kNotFound ? kNotFound : foundAt + 1;
    const size_t end = foundAt == kNotFound ? 0 : found[foundAt].end;
    for (SceneObject* child : object.ChildPointers()) {
        if (!child->IsActive())
            continue;
        size_t was = kNotFound;
        size_t at = next;
        // Steps from sibling to sibling through `end`. If A, B, C were found before and B has
        // gone, C turns up on the second try. A new child matches nothing and leaves `next` where
        // it was, so the sibling after it is still found.
        for (int tries = 0; at < end && tries < kChildrenLookedPast && was == kNotFound; ++tries, at = found[at].end) {
            if (found[at].object == child)
                was = at;
        }
        if (was == kNotFound) {
            AddNode(*child, found, kNotFound);
            continue;
        }
        next = found[was].end;
        // Nothing below the child has changed since the last build, so its nodes move over whole;
        // otherwise it is built anew, with its old nodes to search.
        if (child->TreeStructureVersion() <= m_nodesVersion) {
            TakeNodes(found, was);
        } else {
            AddNode(*child, found, was);
        }
    }
    // For a root with children A and C, and B below A, the order is root, A, B, C and the ends are
    // 4, 3, 3, 4.
    m_nodes[index].end = m_nodes.size();
}

// The nodes found before of an object and of all below it, whose tree is as it was then.
void Canvas::TakeNodes(std::vector<Node>& found, size_t foundAt) {
    const size_t end = found[foundAt].end;
    const size_t moved = m_nodes.size();
    for (size_t at = foundAt; at < end; ++at) {
        Node& node = m_nodes.emplace_back(std::move(found[at]));
        // Ends are places in the whole list, so they shift with the subtree: one at 5 that ended
        // at 8, moved to 3, ends at 8 - 5 + 3 = 6.
        node.end = node.end - foundAt + moved;
    }
}

// An inner canvas hides its part when it is disabled, and sees to that itself when it sorts on its own.
bool Canvas::IsLeftOut(const Node& node) const {
    return node.canvas && node.canvas != this && (!node.canvas->IsEnabled() || node.canvas->m_overrideSorting);
}

void Canvas::Draw(DrawList& list) {
    if (!SortsOnItsOwn())
        return;
    UpdateNodes();
    // Asked before the lists are cleared, as the answer rests on them. Version 0 counts as
    // changed, so the first drawing becomes 1.
    if (HasChangedSinceDrawn())
        ++m_drawing.version;
    m_drawing.materials.clear();
    m_drawing.others.clear();
    // Groups above the canvas have no node in its list, so their fade is applied here.
    list.PushAlpha(GroupsAbove(*Object()).alpha);
    DrawNode(list, 0, Shade::None);
    list.PopAlpha();
    KeepDrawing();
}

std::uint64_t Canvas::DrawnVersion() const {
    // 0 means that no earlier drawing holds, and a canvas that has drawn this one as a renderer
    // then counts as changed too.
    return !SortsOnItsOwn() || HasChangedSinceDrawn() ? 0 : m_drawing.version;
}

bool Canvas::HasChangedSinceDrawn() const {
    const Drawing& drawn = m_drawing;
    const SceneObject& object = *Object();
    if (drawn.version == 0 || object.HasChanged() || drawn.structure != object.TreeStructureVersion() ||
        drawn.fields != DrawnFields::Changes() || drawn.placement != object.PlacementVersion())
        return true;
    for (const auto& [material, look] : drawn.materials) {
        if (!material->LooksLike(look))
            return true;
    }
    for (const auto& [renderer, version] : drawn.others) {
        if (version == 0 || renderer->DrawnVersion() != version)
            return true;
    }
    return false;
}

// The marks of its objects were cleared as they were drawn, parents first, and stay so unless drawing marked them.
void Canvas::KeepDrawing() {
    m_drawing.structure = Object()->TreeStructureVersion();
    m_drawing.fields = DrawnFields::Changes();
    m_drawing.placement = Object()->PlacementVersion();
    // Asked once the drawing is done, in place of the 0 that `DrawRenderers` put there. A renderer
    // that still answers 0 makes this canvas count as changed each time.
    for (auto& [renderer, version] : m_drawing.others)
        version = renderer->DrawnVersion();
}

// One that is left out is drawn by its own canvas, which clears its marks, or by none; the marks of one that is faded
// out altogether are left as they stand, as what is below it shows only once its fade has changed.
void Canvas::DrawNode(DrawList& list, size_t index, Shade shade) {
    const Node& node = m_nodes[index];
    if (IsLeftOut(node))
        return;
    node.object->ClearChange();
    const float alpha = IsOn(node.group) ? Clamp01(node.group->alpha) : 1;
    if (alpha <= 0)
        return;
    // The outermost control with a shade decides it for all below; an inner control is asked only
    // while there is none.
    if (node.control && shade == Shade::None)
        shade = node.control->CurrentShade();
    const bool clips = IsOn(node.clip);
    const bool masks = IsOn(node.mask);

    // What is pushed here is popped in the opposite order. The object's own renderers draw between
    // `BeginMask` and `EndMask` and so form the mask, which holds for the children until
    // `PopMask`. The clip is pushed after them, so it cuts the children and not the object itself.
    list.PushAlpha(alpha);
    if (masks)
        list.BeginMask(node.mask->showGraphic);
    DrawRenderers(list, node, shade);
    if (masks)
        list.EndMask();
    if (clips)
        list.PushClip(node.clip->WorldRect());
    for (size_t child = index + 1; child < node.end; child = m_nodes[child].end)
        DrawNode(list, child, shade);
    if (clips)
        list.PopClip();
    if (masks)
        list.PopMask();
    list.PopAlpha();
}

void Canvas::DrawRenderers(DrawList& list, const Node& node, Shade shade) {
    for (const auto& [renderer, graphic] : node.renderers) {
        if (!renderer->IsEnabled() || !renderer->MayShowIn(list.VisibleRect()))
            continue;
        if (graphic) {
            // Its fields change in place.
            const Material* material = (graphic->GetMaterial() ? graphic->GetMaterial() : Material::Default()).Get();
            const auto held = [material](const auto& entry) { return entry.first == material; };
            // Each material is copied once per drawing, however many graphics share it, for
            // `HasChangedSinceDrawn` to compare with.
            if (std::ranges::none_of(m_drawing.materials, held))
                m_drawing.materials.emplace_back(material, *material);
            graphic->DrawShaded(list, shade);
        } else {
            m_drawing.others.emplace_back(renderer, 0);
            renderer->Draw(list);
        }
    }
}

// False shuts out the object and everything below it, not the object alone.
bool Canvas::LetsRaysIn(const Node& node, Vector2 screenPoint, Vector2 world) {
    if (node.canvas && !node.canvas->receivesPointers)
        return false;
    if (IsOn(node.group) && !node.group->blocksRaycasts)
        return false;
    if (IsOn(node.clip) && !node.clip->WorldRect().Contains(world))
        return false;
    const RectTransform* masked = IsOn(node.mask) ? RectTransform::Find(*node.object) : nullptr;
    // Tested in the object's own coordinates, so that the rectangle turns with it, while the clip
    // above is tested in the world's.
    if (masked && !masked->LocalRect().Contains(ToLocal(*node.object, world)))
        return false;
    for (const auto& [component, filter] : node.filters) {
        if (component->IsEnabled() && !filter->IsRaycastLocationValid(screenPoint))
            return false;
    }
    return true;
}

void Canvas::Raycast(Vector2 screenPoint, std::vector<Ref<SceneObject>>& hits) {
    if (!GroupsAbove(*Object()).blocksRaycasts)
        return;
    UpdateNodes();
    const Vector2 world = ScreenToWorld(screenPoint);
    const auto before = std::ssize(hits);
    for (size_t index = 0; index < m_nodes.size();) {
        const Node& node = m_nodes[index];
        if (IsLeftOut(node) || !LetsRaysIn(node, screenPoint, world)) {
            // Jumps past the subtree. A node that lets the ray in is followed by its children even
            // if it is not hit itself, so a child that reaches outside its parent can still be
            // hit.
            index = node.end;
            continue;
        }
        ++index;
        // An object scaled to nothing has no inverse matrix to bring the point into its
        // coordinates.
        if (node.targets.empty() || Affine::From(node.object->WorldMatrix()).Determinant() == 0)
            continue;
        const Vector2 local = ToLocal(*node.object, world);
        const auto isHit = [&](const auto& entry) { return entry.first->IsEnabled() && entry.second->IsHit(local); };
        // An object is added once, however many of its targets are hit.
        if (std::ranges::any_of(node.targets, isHit))
            hits.emplace_back(node.object);
    }
    // Nodes run from back to front, so the new hits are turned round to put the front one first.
    // Those already in the list stay ahead: X, then A and B found here, becomes X, B, A.
    std::reverse(hits.begin() + before, hits.end());
}

} // namespace engine
