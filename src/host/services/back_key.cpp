/*
 * Polls the engine's back key and consumes what it finds.
 */
#include "host/services/back_key.h"

#include "engine/input/input.h"

namespace host {

bool TakeBackKey() {
    using engine::Input, engine::Key;
    // A press without a release is consumed too, but returns false.
    if (!Input::WasKeyReleased(Key::Back) && !Input::WasKeyPressed(Key::Back))
        return false;
    const bool released = Input::WasKeyReleased(Key::Back);
    Input::ConsumeKey(Key::Back);
    return released;
}

} // namespace host
