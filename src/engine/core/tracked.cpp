/*
 * Creates an object's lifeline when first asked for and detaches it on destruction.
 */
#include "engine/core/tracked.h"

namespace engine {

Tracked::~Tracked() {
    if (!m_line)
        return;
    // Remaining handles still read the line, so it is emptied before the object gives up its own
    // hold.
    m_line->object = nullptr;
    m_line->alive = false;
    Lifeline::Release(m_line);
}

static_assert(sizeof(Lifeline) == 24);

Lifeline* Tracked::CreateLine() const {
    static uint64_t lastId = 0;
    m_line = new Lifeline{const_cast<Tracked*>(this), ++lastId};
    return m_line;
}

std::shared_ptr<void> SharedObject::Pin() const {
    return std::const_pointer_cast<SharedObject>(weak_from_this().lock());
}

} // namespace engine
