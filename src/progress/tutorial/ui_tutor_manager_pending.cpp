/*
 * Reports each of these tutorial calls to engine::Pending under one shared label, reading no
 * argument and changing no state here. A method with a result then returns a value-initialised
 * one: no tutorial runs, no step is current, no flag is set.
 */
#include "progress/tutorial/ui_tutor_manager.h"

#include "engine/core/pending.h"

void UI_TutorManager::ReloadTutor() {
    engine::Pending("progress: tutorials");
}

// The end callback is dropped uncalled, so a caller that waits for it hears nothing.
Task<> UI_TutorManager::RunTutorWithName(std::string, std::function<void()>) {
    engine::Pending("progress: tutorials");
    return {};
}

void UI_TutorManager::GoNextTutor(int) {
    engine::Pending("progress: tutorials");
}

bool UI_TutorManager::IsTutoring() const {
    engine::Pending("progress: tutorials");
    return {};
}

bool UI_TutorManager::IsInTutorName(std::string_view) const {
    engine::Pending("progress: tutorials");
    return {};
}

Shared<QelmCore::UI_TutorAtomBaseData> UI_TutorManager::CurrentStep() const {
    engine::Pending("progress: tutorials");
    return {};
}

bool UI_TutorManager::HasStartTutor(const std::string&) const {
    engine::Pending("progress: tutorials");
    return {};
}

void UI_TutorManager::SaveStartTutor(const std::string&) {
    engine::Pending("progress: tutorials");
}

void UI_TutorManager::ForceEndTutor() {
    engine::Pending("progress: tutorials");
}
