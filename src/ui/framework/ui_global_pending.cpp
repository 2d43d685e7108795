#include "ui/framework/ui_global.h"

#include "engine/core/pending.h"

Task<> UIGlobal::DoCardTweenScale(Ref<SceneObject>, float, engine::CancellationToken) {
    engine::Pending("ui: card pop");
    return {};
}
