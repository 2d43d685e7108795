/*
 * Keeps an object's layout turned to the language's direction, with `mirrored` recording how it
 * stands now. Creation, enabling and language changes all lead to `FollowLanguage`, which turns
 * the layout only when that record and the language differ. The subscription lasts from enabling
 * to disabling.
 */
#include "ui/framework/mirror_for_right_to_left.h"

#include "engine/canvas/mirror.h"
#include "engine/locale/locale.h"
#include "settings/text/language_manager.h"

REGISTER_COMPONENT(MirrorForRightToLeft);

void MirrorForRightToLeft::Describe(Fields& fields) {
    fields.Add("keep", keep);
    fields.Add("flip", flip);
}

bool MirrorForRightToLeft::IsMirroredAt(const SceneObject& object) {
    // The nearest one decides even when it is a `keep`, which never turns itself, whatever those
    // further up say.
    const Ref<MirrorForRightToLeft> nearest = object.GetComponentInParent<MirrorForRightToLeft>();
    return nearest && nearest->IsMirrored();
}

void MirrorForRightToLeft::OnCopiedFrom(const Component& source) {
    mirrored = static_cast<const MirrorForRightToLeft&>(source).mirrored;
}

void MirrorForRightToLeft::OnCreated() {
    FollowLanguage();
}

void MirrorForRightToLeft::OnEnabled() {
    engine::Locale::Changed().Subscribe(this, &MirrorForRightToLeft::FollowLanguage);
    // Catches up with a language change missed while unsubscribed.
    FollowLanguage();
}

void MirrorForRightToLeft::OnDisabled() {
    engine::Locale::Changed().Unsubscribe(this, &MirrorForRightToLeft::FollowLanguage);
}

void MirrorForRightToLeft::FollowLanguage() {
    if (keep || mirrored == LanguageManager::CurrentLanguageIsArabic())
        return;
    // Mirroring is its own undoing: the same turn brings a right-to-left layout back to the left.
    mirrored = !mirrored;
    if (flip) {
        const Vector3 scale = Object()->LocalScale();
        // Only x changes sign: a scale of (2, 1, 1) becomes (-2, 1, 1), and the next turn restores
        // it.
        Object()->SetLocalScale({-scale.x, scale.y, scale.z});
        return;
    }
    engine::MirrorBelow(*Object(), [](const SceneObject& part) {
        return static_cast<bool>(part.GetComponent<MirrorForRightToLeft>());
    });
}
