/*
 * Gives the AndroidBackPathItem methods bodies that only call engine::Pending, after which those
 * with a result return false or an empty string. The signatures match those in
 * android_back_path_item.cpp, so one program can link only one of the two.
 */
#include "ui/framework/android_back_path_item.h"

#include "engine/core/pending.h"

void AndroidBackPathItem::AndroidBackButtonPressed() {
    engine::Pending("ui: framework");
}

void AndroidBackPathItem::AddWorldMap() {
    engine::Pending("ui: framework");
}

void AndroidBackPathItem::AddLevel(const std::string&) {
    engine::Pending("ui: framework");
}

bool AndroidBackPathItem::IsLastItemWorldMap() {
    engine::Pending("ui: framework");
    return {};
}

bool AndroidBackPathItem::IsLastItemLevelId(const std::string&) {
    engine::Pending("ui: framework");
    return {};
}

void AndroidBackPathItem::LevelJustWonOrLost(const std::string&) {
    engine::Pending("ui: framework");
}

void AndroidBackPathItem::CleanLastItemsIfDupesOfCurrentLocation() {
    engine::Pending("ui: framework");
}

std::string AndroidBackPathItem::GetAsString() {
    engine::Pending("ui: framework");
    return {};
}
