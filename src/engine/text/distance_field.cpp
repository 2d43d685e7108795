/*
 * Finds points on the edge from the pixels that it crosses, spreads them in a downward and an
 * upward sweep, then maps the distances to bytes around 128. The constructor of NearestEdges does
 * all of the search, so distances can be read once it exists. They carry no sign:
 * MakeDistanceField takes that from the coverage.
 */
#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A point on the shape's edge, in pixels.
struct EdgePoint {
    // So far off that an unseeded neighbour's point, some 2e12 away when squared, does not beat
    // the 1e12 that m_squares starts from.
    float x = 1e6f;
    float y = 1e6f;
};

// Finds the edge to a fraction of a pixel from the coverage, then hands each pixel's nearest edge
// point on to its neighbours in two sweeps.
class NearestEdges {
public:
    NearestEdges(std::span<const uint8_t> coverage, int width, int height)
        : m_coverage(coverage.data()),
          m_width(width),
          m_height(height),
          m_points(coverage.size()),
          m_squares(coverage.size(), 1e12f) {
        // The outermost pixels are left out, since Seed reads all eight neighbours.
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) {
                Seed(x, y);
            }
        }
        Sweep(1);
        Sweep(-1);
    }

    float Distance(size_t pixel) const { return std::sqrt(m_squares[pixel]); }

private:
    void Seed(int x, int y) {
        const int pixel = y * m_width + x;
        const uint8_t* at = m_coverage + pixel;
        const int row = m_width;
        // Where a full pixel meets an empty one, no partly covered pixel marks the edge, so the
        // full one is seeded.
        const bool hardEdge = *at == 255 && (at[-1] == 0 || at[1] == 0 || at[-row] == 0 || at[row] == 0);
        if (*at == 0 || (*at == 255 && !hardEdge)) {
            return;
        }
        const auto slopeX =
            static_cast<float>(at[1 - row] + 2 * at[1] + at[1 + row] - at[-1 - row] - 2 * at[-1] - at[row - 1]);
        const auto slopeY =
            static_cast<float>(at[row - 1] + 2 * at[row] + at[row + 1] - at[-1 - row] - 2 * at[-row] - at[1 - row]);
        // The slope points towards more coverage. A full pixel with an empty column to its left
        // and full ones elsewhere gives -0.5 here and a slope of (1020, 0), so its point lies at x
        // - 0.5.
        const float outside = 0.5f - static_cast<float>(*at) / 255;
        const float step = outside / std::max(std::hypot(slopeX, slopeY), 1.0f);
        m_points.data()[pixel] = {static_cast<float>(x) + slopeX * step, static_cast<float>(y) + slopeY * step};
        m_squares.data()[pixel] = outside * outside;
    }

    // Rows in the given direction; each row there and back.
    void Sweep(int direction) {
        for (int y = direction > 0 ? 1 : m_height - 2; y >= 0 && y < m_height; y += direction) {
            const int behind = -direction * m_width;
            for (int x = 1; x < m_width - 1; ++x) {
                Offer(x, y, -1);
                Offer(x, y, behind - 1);
                Offer(x, y, behind);
                Offer(x, y, behind + 1);
            }
            // Carries points leftwards; the pass above takes none from the right within the row.
            for (int x = m_width - 2; x >= 0; --x) {
                Offer(x, y, 1);
            }
        }
    }

    void Offer(int x, int y, int neighbour) {
        const int pixel = y * m_width + x;
        EdgePoint* points = m_points.data() + pixel;
        float* square = m_squares.data() + pixel;
        const float dx = points[neighbour].x - static_cast<float>(x);
        const float dy = points[neighbour].y - static_cast<float>(y);
        if (dx * dx + dy * dy < *square) {
            *square = dx * dx + dy * dy;
            *points = points[neighbour];
        }
    }

    const uint8_t* m_coverage;
    int m_width;
    int m_height;
    std::vector<EdgePoint> m_points;
    std::vector<float> m_squares; // of the distances to those points
};

} // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const uint8_t> coverage, int width, int height, float spread) {
    const NearestEdges edges(coverage, width, height);
    std::vector<uint8_t> field(coverage.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float inside = coverage[i] >= 128 ? edges.Distance(i) : -edges.Distance(i);
        // With a spread of 9, 3 pixels inside gives 170 and 3 outside 85. Without any edge, the
        // huge distance clamps to 0 or 255.
        field[i] = static_cast<uint8_t>(std::clamp(128 + inside / spread * 127.5f, 0.0f, 255.0f));
    }
    return field;
}

} // namespace engine
