/*
 * Works through a list of the tree twice under a step budget: forward while the objects say
 * farewell, then backward while they vanish. m_next serves both passes, so it stands at the end of
 * the list just when StartEnds turns it round. The count in s_underway goes up in the constructor
 * and comes down once, in Close or, for a teardown dropped early, in the destructor.
 */
#include "engine/scene/teardown.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

size_t StepsOf(const SceneObject& object) {
    return 1 + object.ComponentPointers().size();
}

} // namespace

Teardown::Teardown(SceneObject& root) {
    ++s_underway;
    // Room at once for a garden's object, a root with a few below it, which would grow the list one at a time.
    constexpr size_t kTypicalTree = 8;
    m_tree.reserve(kTypicalTree);
    root.CollectTree(m_tree);
    for (SceneObject* object : m_tree) {
        object->m_tearingDown = true;
        m_size += StepsOf(*object);
    }
    root.UpdateActivity();
}

Teardown::~Teardown() {
    if (m_stage != Stage::Done)
        --s_underway;
}

bool Teardown::Advance(size_t& steps) {
    while (m_stage != Stage::Done && steps > 0) {
        if (m_stage == Stage::Farewells && m_next == m_tree.size()) {
            StartEnds();
        } else if (m_stage == Stage::Farewells) {
            SceneObject& object = *m_tree[m_next++];
            // Steps are unsigned, so the cost is capped: an object with four components costs 5,
            // and a budget of 2 still does it whole and drops to 0.
            steps -= std::min(steps, StepsOf(object));
            object.SayFarewells();
        } else if (m_next > 0) {
            SceneObject& object = *m_tree[--m_next];
            steps -= std::min(steps, StepsOf(object));
            object.Vanish();
        }
        if (m_stage == Stage::Ends && m_next == 0)
            Close();
    }
    // By the second pass Unlink has cut the root loose, so its former parent comes from m_parent.
    const SceneObject* parent = m_stage == Stage::Farewells ? m_tree.front()->ParentPointer() : m_parent;
    if (m_stage != Stage::Done && parent)
        throw std::logic_error(m_tree.front()->Path() + " was left half torn down under its parent");
    return m_stage == Stage::Done;
}

void Teardown::Finish() {
    size_t steps = std::numeric_limits<size_t>::max();
    Advance(steps);
}

// Code that pins one of them can still ask where it last stood.
void Teardown::StartEnds() {
    // This must run before Unlink, while the root still has the parent that its world matrix
    // builds on.
    for (SceneObject* object : m_tree)
        object->WorldMatrix();
    SceneObject& root = *m_tree.front();
    m_parent = root.m_parent;
    root.Unlink();
    m_stage = Stage::Ends;
}

void Teardown::Close() {
    m_stage = Stage::Done;
    --s_underway;
    if (m_parent)
        m_parent->NotifyChildrenChanged();
}

} // namespace engine
