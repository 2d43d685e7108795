#include "ui/framework/mirror_for_right_to_left.h"

#include "engine/canvas/mirror.h"
#include "settings/text/language_manager.h"

REGISTER_COMPONENT(MirrorForRightToLeft);

void MirrorForRightToLeft::Describe(Fields& fields) {
    fields.Add("keep", keep);
    fields.Add("flip", flip);
}

void MirrorForRightToLeft::OnCreated() {
    if (keep || !LanguageManager::CurrentLanguageIsArabic())
        return;
    if (flip) {
        const Vector3 scale = Object()->LocalScale();
        Object()->SetLocalScale({-scale.x, scale.y, scale.z});
        return;
    }
    engine::MirrorBelow(*Object(), [](const SceneObject& part) {
        return static_cast<bool>(part.GetComponent<MirrorForRightToLeft>());
    });
}
