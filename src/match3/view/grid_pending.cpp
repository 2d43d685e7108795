#include "match3/view/grid.h"

#include "engine/core/pending.h"

namespace match3 {

Ref<Grid> Grid::Current() {
    engine::Pending("match3: views");
    return {};
}

Shared<engine::Picture> Grid::TileAtlas() {
    engine::Pending("match3: views");
    return {};
}

Rect Grid::AtlasCell(int) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> Grid::GetHolder(GridHolderType) {
    engine::Pending("match3: views");
    return {};
}

Ref<SceneObject> Grid::CreateHolder(std::string, float) {
    engine::Pending("match3: views");
    return {};
}

float Grid::GetZOrder(int, int) const {
    engine::Pending("match3: views");
    return {};
}

void Grid::ResetItemZOrder(const Ref<ItemView>&) {
    engine::Pending("match3: views");
}

void Grid::ResetElementZOrders() {
    engine::Pending("match3: views");
}

float Grid::GetZBetweenItemTopAndEffect() {
    engine::Pending("match3: views");
    return {};
}

void Grid::SetBetweenItemTopAndEffect(const Ref<SceneObject>&) {
    engine::Pending("match3: views");
}

void Grid::AddItem(const Ref<ItemView>&) {
    engine::Pending("match3: views");
}

void Grid::RemoveFromMap(const Ref<ItemView>&) {
    engine::Pending("match3: views");
}

void Grid::DestroyItem(const Ref<ItemView>&, bool) {
    engine::Pending("match3: views");
}

Ref<Element> Grid::GetElement(const Shared<ElementModel>&) const {
    engine::Pending("match3: views");
    return {};
}

Ref<Addition> Grid::GetAddition(const Shared<AdditionModel>&) const {
    engine::Pending("match3: views");
    return {};
}

Ref<Obstacle> Grid::GetObstacle(const Shared<ObstacleModel>&) const {
    engine::Pending("match3: views");
    return {};
}

Ref<OutBubbleNozzle> Grid::GetOutBubbleNozzle(const Shared<OutBubbleNozzleModel>&) const {
    engine::Pending("match3: views");
    return {};
}

Ref<OutBubbleNozzle> Grid::GetOutBubbleNozzle(int, int) const {
    engine::Pending("match3: views");
    return {};
}

Ref<ElementFairy> Grid::GetShip() const {
    engine::Pending("match3: views");
    return {};
}

Ref<JamView> Grid::GetJamView(const Ref<CellModel>&) const {
    engine::Pending("match3: views");
    return {};
}

bool Grid::AddJamView(const Ref<CellModel>&, const Ref<JamView>&) {
    engine::Pending("match3: views");
    return {};
}

bool Grid::RemoveJamView(const Ref<CellModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<RoadNodeView> Grid::GetRoadNodeView(const Shared<RoadNodeModel>&) const {
    engine::Pending("match3: views");
    return {};
}

bool Grid::AddRoadNodeView(const Ref<RoadNodeView>&) {
    engine::Pending("match3: views");
    return {};
}

bool Grid::RemoveRoadNodeView(const Shared<RoadNodeModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<DyeRugView> Grid::GetDyeRugView(const Shared<DyeRug>&) const {
    engine::Pending("match3: views");
    return {};
}

bool Grid::AddDyeRugView(const Ref<DyeRugView>&) {
    engine::Pending("match3: views");
    return {};
}

bool Grid::RemoveDyeRug(const Shared<DyeRug>&, bool) {
    engine::Pending("match3: views");
    return {};
}

Ref<CurtainView> Grid::GetCurtain(const Shared<CurtainModel>&) const {
    engine::Pending("match3: views");
    return {};
}

void Grid::AddCurtain(const Shared<CurtainModel>&, const Ref<CurtainView>&) {
    engine::Pending("match3: views");
}

void Grid::ShakeCurtain(const Ref<CellModel>&) {
    engine::Pending("match3: views");
}

Ref<ConveyorView> Grid::GetConveyorView(GridPosition) const {
    engine::Pending("match3: views");
    return {};
}

void Grid::UpdateCornerItemViews(const GridRange&) {
    engine::Pending("match3: views");
}

void Grid::RereshAllCells() {
    engine::Pending("match3: views");
}

void Grid::UpdateVisibilityBaseOnPosition(const Ref<engine::Rig>&) {
    engine::Pending("match3: views");
}

bool Grid::AddBorderView_continuous(const BorderModel&) {
    engine::Pending("match3: views");
    return {};
}

std::string Grid::GetBorderContinuousName(int, int) const {
    engine::Pending("match3: views");
    return {};
}

Ref<BorderView> Grid::GetBorderView(const Shared<BorderModel>&) const {
    engine::Pending("match3: views");
    return {};
}

bool Grid::AddBorderView(const Shared<BorderModel>&, const Ref<BorderView>&) {
    engine::Pending("match3: views");
    return {};
}

bool Grid::RemoveBorderView(const Shared<BorderModel>&, bool) {
    engine::Pending("match3: views");
    return {};
}

void Grid::RemoveCollection(const std::string&) {
    engine::Pending("match3: views");
}

void Grid::DrawStreaming(const CellModel&) {
    engine::Pending("match3: views");
}

void Grid::DrawArrow(int, int, Vector2, float) {
    engine::Pending("match3: views");
}

void Grid::OnCreated() {
    engine::Pending("match3: views");
}

void Grid::OnStarted() {
    engine::Pending("match3: views");
}

void Grid::OnDestroyed() {
    engine::Pending("match3: views");
}

void Grid::InitBorders() {
    engine::Pending("match3: views");
}

void Grid::InitCells() {
    engine::Pending("match3: views");
}

void Grid::InitCell(const Ref<CellModel>&) {
    engine::Pending("match3: views");
}

void Grid::CreateTile(int, int) {
    engine::Pending("match3: views");
}

void Grid::InitConveyorView(const Shared<Conveyor>&) {
    engine::Pending("match3: views");
}

void Grid::InitScapes() {
    engine::Pending("match3: views");
}

void Grid::InitOutBubbleNozzles() {
    engine::Pending("match3: views");
}

void Grid::InitTeleporters() {
    engine::Pending("match3: views");
}

void Grid::InitExit() {
    engine::Pending("match3: views");
}

void Grid::InitCornerItems() {
    engine::Pending("match3: views");
}

void Grid::InitChains() {
    engine::Pending("match3: views");
}

void Grid::InitLampeRoads() {
    engine::Pending("match3: views");
}

void Grid::InitCollections() {
    engine::Pending("match3: views");
}

void Grid::InitToyTrain() {
    engine::Pending("match3: views");
}

void Grid::AddGuide(std::string_view, Vector2, float) {
    engine::Pending("match3: views");
}

} // namespace match3
