#pragma once

#include <span>

#include "engine/math/color.h"
#include "engine/render/affine.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class DrawList;
class SortingGroup;

// What culling last found of a renderer that it walks: the rectangle that it covers in its object's space and in the
// world, and the object's placement version then. It holds while neither has changed; a new listing knows nothing.
struct KnownBounds {
    Rect local;
    Rect world;
    std::uint32_t version = 0;
    bool known = false;
};

// A component that draws. Cameras draw renderers by sorting layer, then order, then the material's queue, then from the
// largest z to the smallest, then in order of creation. Below a canvas they are drawn by that, in hierarchy order.
//
// A subclass that overrides `Describe` or one of the callbacks below calls this class's version too.
class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;

    void Describe(Fields& fields) override;

    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color);
    // May be shared with others; null draws as the default.
    const Shared<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(Shared<Material> material);
    // Gives this renderer a copy of its material, unless it has that already.
    const Shared<Material>& OwnMaterial();
    SortingLayer GetSortingLayer() const { return m_sortingLayer; }
    void SetSortingLayer(SortingLayer layer);
    int GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order);

    // Adds its shapes, in world space. It must not change the scene.
    virtual void Draw(DrawList& list) = 0;
    // For a renderer that knows, without drawing, whether it would draw as it did: a number that stays the same for
    // as long as `Draw` would draw the same to the byte, seen in the same part of the world through the same camera
    // and with the atlas as it stands, and that changes before it draws otherwise; 0 where it cannot tell. A frame
    // that stands still draws again only those that cannot.
    virtual std::uint64_t DrawnVersion() const { return 0; }
    // What it covers, in its object's space.
    virtual Rect LocalRect() const = 0;
    Bounds WorldBounds() const;
    // Whether it may draw anything inside a world rectangle; asked of every renderer in every frame.
    virtual bool MayShowIn(const Rect& world) const { return ToWorld().Around(LocalRect()).Overlaps(world); }
    // For culling: the one world rectangle that `MayShowIn` measures against, where there is one, found again only
    // once its object has moved or its own rectangle has changed, with what culling keeps of it in `known`; or null,
    // for culling to ask `MayShowIn`. A renderer that overrides `MayShowIn` overrides this too.
    virtual const Rect* CullingRect(KnownBounds& known) const;

    // Whether it is within the view of some camera now.
    bool IsVisible() const;
    // While on, its object's components get `OnBecameVisible` and `OnBecameInvisible`.
    void SetNotifiesVisibility(bool notifies);

    // For canvases: cameras then leave out all other renderers on this object and below it.
    void SetDrawsDescendants(bool draws);
    // An overlay is drawn after all cameras, and its world units are screen pixels from the lower left.
    void SetOverlay(bool overlay);
    bool IsOverlay() const { return m_overlay; }

protected:
    // For a renderer whose pictures may first show as it comes into a view, as a rig that walks does: culling calls
    // `ReadPicturesAhead` in each frame in which it lies near a view that would show it, and not in it yet, so that
    // the frame that first shows it need not read them itself.
    void ReadsPicturesAhead() { m_readsAhead = true; }
    virtual void ReadPicturesAhead() {}

    // While listed, through the object itself rather than the checked handle, whose record would be one more read
    // for each renderer of a crowded scene. The component pins its object, so the pointer stays good as long as it.
    Affine ToWorld() const { return Affine::From((m_listedObject ? m_listedObject : &*Object())->WorldMatrix()); }
    // Its object's placement version, read the same way.
    std::uint32_t PlacementVersion() const {
        return (m_listedObject ? m_listedObject : &*Object())->PlacementVersion();
    }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

private:
    friend class FrameRecorder;
    friend class RenderScene;
    friend class Sprite;

    bool IsVisibleTo(std::span<const Ref<Camera>> cameras) const;
    // Tells the scene that what the listing keeps of it no longer holds.
    void Restyled();

    Color m_color;
    Shared<Material> m_material = Material::Default();
    SortingLayer m_sortingLayer;
    int m_sortingOrder = 0;
    std::uint32_t m_serial;
    int m_slot = -1; // in the list of live renderers
    Shared<Material> m_ownMaterial;

    // What was found above it, good while the version is the scene's.
    std::uint32_t m_ancestryVersion = 0;
    int m_keptAt = -1; // of a sprite, in the scene's table of what sprites keep of their last drawing
    SortingGroup* m_group = nullptr;
    bool m_drawnByAncestor = false;
    bool m_drawsDescendants = false;
    bool m_notifiesVisibility = false;
    bool m_wasVisible = false;

    // A sprite that is no overlay is filed by culling under the square of the world that holds its middle, at a place
    // there, or is waiting to be filed again; the others are walked in every frame, at a slot of that list.
    bool m_listed = false;
    bool m_watchesObject = false; // a sprite that its object's changes reach, filed or not
    int m_filedAt = -1;
    int m_queuedAt = -1;
    std::uint64_t m_square = 0;
    Renderer* m_nextOnObject = nullptr; // of the sprites that its object's changes reach

    // What culling reads of every renderer, last, so that it shares a line of the processor's cache with what a
    // sprite's bounds are made of.
    SceneObject* m_listedObject = nullptr;
    bool m_overlay = false;
    bool m_isSprite = false; // whose bounds culling finds without its virtual table, which lies on another line
    bool m_readsAhead = false;
};

// Makes the renderers on its object and below it sort among themselves, and as one piece against everything else.
class SortingGroup : public Component {
public:
    SortingGroup();
    ~SortingGroup() override;

    void Describe(Fields& fields) override;

    SortingLayer sortingLayer;
    int sortingOrder = 0;

private:
    friend class FrameRecorder;
    friend class RenderScene;

    void OnEnabled() override;
    void OnDisabled() override;

    std::uint32_t m_serial;
    SceneObject* m_listedObject = nullptr;
    // Its number in the view that is being sorted.
    std::uint64_t m_viewStamp = 0;
    std::uint32_t m_number = 0;
};

} // namespace engine
