/*
 * Defines the same LoadScript functions as load_script.cpp, each just calling engine::Pending with
 * a label, so a program can link one of the two but not both.
 */
#include "game/load_script.h"

#include "engine/core/pending.h"

void LoadScript::IncLoadProgress(LoadScriptID, float) {
    engine::Pending("game: start-up and scenes");
}

float LoadScript::GetTotalLoadProgress() {
    engine::Pending("game: start-up and scenes");
    return {};
}

void LoadScript::FinishLoadProgress() {
    engine::Pending("game: start-up and scenes");
}

void LoadScript::CleanUpAfterLoad() {
    engine::Pending("game: start-up and scenes");
}

void LoadScript::InitLoadScriptObjects() {
    engine::Pending("game: start-up and scenes");
}
