/*
 * Defines the same members as addition.cpp, so a program can link one of the two but not both.
 * Each calls engine::Pending, and those with a result then return an empty one.
 */
#include "match3/view/addition.h"

#include "engine/core/pending.h"

namespace match3 {

Ref<Addition> Addition::Factory::Create(const Ref<SceneObject>&, AdditionType) {
    engine::Pending("match3: views");
    return {};
}

void Addition::UpdateHolder(const Ref<Grid>&) {
    engine::Pending("match3: views");
}

void Addition::UpdateAnimSkin(std::string_view, bool, float) {
    engine::Pending("match3: views");
}

void Addition::UpdateView() {
    engine::Pending("match3: views");
}

void Addition::OnHPChange() {
    engine::Pending("match3: views");
}

// The empty value is false, which callers read as no flight started.
bool Addition::ShowCollectAnim(int) {
    engine::Pending("match3: views");
    return {};
}

} // namespace match3
