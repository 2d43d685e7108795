/*
 * Five methods of Match3TutorManager that do no tutorial work and report to engine::Pending under
 * one label.
 */
#include "match3/bridge/match3_tutor_manager.h"

#include "engine/core/pending.h"

void Match3TutorManager::TutorInit() {
    engine::Pending("match3: tutorials");
}

bool Match3TutorManager::HasTutorInStart(int, int) {
    engine::Pending("match3: tutorials");
    // The empty braces make false, so no step is reported as due.
    return {};
}

void Match3TutorManager::ExecuteTutor(Shared<match3::TutorConfig>) {
    engine::Pending("match3: tutorials");
}

void Match3TutorManager::TutoDone() {
    engine::Pending("match3: tutorials");
}

void Match3TutorManager::SetIsTutorOver(bool) {
    engine::Pending("match3: tutorials");
}
