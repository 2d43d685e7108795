#include "fx/components/component_progress_meter.h"

#include "engine/core/pending.h"

void Component_ProgressMeter::Init(const Ref<SceneObject>&, const std::string&, float, bool, float) {
    engine::Pending("fx: object components");
}

void Component_ProgressMeter::DetachProgressBar() {
    engine::Pending("fx: object components");
}
