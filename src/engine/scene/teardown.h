#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class SceneObject;

// The teardown of an object with its components and children, as `DestroyNow` does it, in steps that can be spread
// over frames. Begun, it puts the whole tree to sleep at once: every component is disabled, its routines stop and it
// has no more per-frame work. Then each component hears that it is destroyed, in the tree's order, while the whole tree
// still stands. Last the handles go dead, from the leaves up, so that an object still standing never has a parent that
// is gone.
//
// In between, the tree holds still: a new child of one of its objects becomes a root, a component added to one is torn
// down at once, and destroying one of them again does nothing. Only a root's teardown can stop between frames: that of
// an object with a parent goes in one, since the parent's own would take the tree with it.
class Teardown {
public:
    explicit Teardown(SceneObject& root);
    ~Teardown();
    Teardown(const Teardown&) = delete;
    Teardown& operator=(const Teardown&) = delete;

    // Goes on for up to `steps` objects and components, and takes from `steps` those that it used; true once all is
    // done. An object's farewells are one piece, and so is its end. Throws `std::logic_error` when a tree with a parent
    // would be left half torn down.
    bool Advance(size_t& steps);
    void Finish();
    bool IsDone() const { return m_stage == Stage::Done; }
    // The objects and components of the tree: what going to sleep took, and what each stage after it takes.
    size_t Size() const { return m_size; }

    // Whether some teardown is still on its way, so that what it leaves to free is still to come.
    static bool AnyUnderway() { return s_underway > 0; }

private:
    enum class Stage { Farewells, Ends, Done };

    void StartEnds();
    void Close();

    static inline int s_underway = 0;

    // In the tree's order, the root first. None of them can go but by this, so the pointers stay good.
    std::vector<SceneObject*> m_tree;
    SceneObject* m_parent = nullptr; // of the root, which hears that a child went
    size_t m_size = 0;
    size_t m_next = 0;
    Stage m_stage = Stage::Farewells;
};

} // namespace engine
