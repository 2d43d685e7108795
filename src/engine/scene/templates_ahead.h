#pragma once

#include <string_view>

namespace engine {

// Builds the tree of the template at `address` a share at a time, ahead of a `Templates::Load` that is coming, where
// a large one would stop a frame: about this many components' work a call. True once it is built. A `Load` meanwhile
// builds the rest at once. Throws `TemplateError`.
bool BuildTemplateAhead(std::string_view address, int components);
// The same for a template that is wanted now, such as a panel's at its first showing: the first call works out its
// blueprint, and builds all of a small one as a load would, and each call after builds a share of a larger one. Once
// every template is read, a first call before the frame's end leaves its blueprint to another thread, and a second
// one at that end takes it and builds all of a small one: `IsBlueprintComing` says when that second call is due.
bool BuildTemplateSoon(std::string_view address, int components);
bool IsBlueprintComing(std::string_view address);
// Copies the built template at `address` a share at a time, ahead of its next `Instantiate`, which takes this copy and
// does only what is left: linking it in, and its components' loading and waking. About this many components' work a
// call; true once the copy is whole.
bool CopyTemplateAhead(std::string_view address, int components);
// What a whole copy of the built template at `address` costs, in the units of `CopyTemplateAhead`; 0 for none.
int TemplateCopyCost(std::string_view address);

} // namespace engine
