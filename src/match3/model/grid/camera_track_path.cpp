#include "match3/model/grid/camera_track_path.h"

#include "match3/level/level_controller.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/grid/grid_model.h"

namespace match3 {

void CameraTrackPath::InitPoints(const GridModel& grid) {
    points = grid.cameraTargets.Values();
    std::ranges::sort(points, {}, [](const auto& point) { return point->predefinedId; });
    for (int i = 0; i < std::ssize(points); ++i) {
        points[i]->index = i;
        points[i]->InitRange(grid);
    }
}

void CameraTrackPath::InitCameraSequenceLevelBegin(const std::string& text) {
    cameraSequenceLevelBegin.clear();
    const std::string sequence = text.empty() ? std::to_string(GetFirstSegment()->predefinedId) : text;
    for (const std::string& entry : engine::Split(sequence, '|')) {
        const std::optional<int> id = engine::TryParseInt(entry);
        if (!id || *id == std::numeric_limits<int>::min() || !FindPoint(std::abs(*id))) {
            throw ConfigError("\"" + entry + "\" in the camera sequence names no camera point");
        }
        cameraSequenceLevelBegin.push_back(*id);
    }
    CurCameraTarget = std::abs(cameraSequenceLevelBegin.front());
}

void CameraTrackPath::InitWaterInfo(const GridModel& grid) {
    for (const auto& point : points) {
        point->InitWaterRange(grid);
        if (point->waterLevelConf < 0) {
            point->waterLevel = 0;
        } else {
            point->RecoverWaterLevel();
        }
    }
}

Shared<GridCameraPointConfig> CameraTrackPath::FindPoint(int id) const {
    const auto found = std::ranges::find(points, id, [](const auto& point) { return point->predefinedId; });
    return found == points.end() ? nullptr : *found;
}

Shared<GridCameraPointConfig> CameraTrackPath::GetNextSegment() const {
    const Shared<GridCameraPointConfig> current = FindPoint(CurCameraTarget);
    if (!current || current == points.back() || !LevelController::Current()->TargetCompeleteCurrentScreen()) {
        return nullptr;
    }
    return points.at(current->index + 1);
}

Shared<GridCameraPointConfig> CameraTrackPath::GetPointContainCell(int row, int col) const {
    const auto found = std::find_if(points.rbegin(), points.rend(), [&](const auto& point) {
        return point->cellRangeBelongToThisPoint.Contains(row, col);
    });
    return found == points.rend() ? GetFirstSegment() : *found;
}

void CameraTrackPath::UpdateWaterLevel(int index, int waterLevel) {
    points.at(index)->waterLevel = waterLevel;
    for (const int step : {-1, 1}) {
        for (int i = index + step; i >= 0 && i < std::ssize(points) && points[i]->waterLevelConf < 0; i += step) {
            points[i]->waterLevel = waterLevel;
        }
    }
}

} // namespace match3
