#pragma once

#include <functional>

// A callback that may be left empty. Wrap one that uses an object in `Bind` or `Guard`.
using UIAction = std::function<void()>;

// Runs the callback if there is one. It works on a copy, so the callback may replace or clear itself.
template <class Signature, class... Args>
void RunIfSet(std::function<Signature> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}
