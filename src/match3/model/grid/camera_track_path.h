#pragma once

#include <string>
#include <vector>

#include "match3/model/config/grid_camera_point_config.h"

namespace match3 {

// The camera points of one board in the order of play, and the tour that opens the level.
class CameraTrackPath {
public:
    std::vector<Shared<GridCameraPointConfig>> points; // By ascending id.
    std::vector<int> cameraSequenceLevelBegin;         // Point ids, never empty; a negative one marks a stop.
    int CurCameraTarget = -1;                          // The point that the camera stands at or is heading to.
    bool IsScrollType = false;

    void InitPoints(const GridModel& grid);
    // Reads ids separated by "|". Throws ConfigError unless each names a point.
    void InitCameraSequenceLevelBegin(const std::string& text);
    void InitWaterInfo(const GridModel& grid);

    bool HasPreview() const { return cameraSequenceLevelBegin.size() > 1; }
    Shared<GridCameraPointConfig> GetFirstSegment() const { return points.at(0); }
    // The point after the current one, once the goals in view are complete; else empty.
    Shared<GridCameraPointConfig> GetNextSegment() const;
    // The last point that shows the cell, or the first point when none does.
    Shared<GridCameraPointConfig> GetPointContainCell(int row, int col) const;
    // The level also goes to the neighbouring points that have no water level of their own.
    void UpdateWaterLevel(int index, int waterLevel);

private:
    Shared<GridCameraPointConfig> FindPoint(int id) const;
};

} // namespace match3
