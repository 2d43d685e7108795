/*
 * Starts a board object at a random point in a band set by screen ratios, moves it right each
 * frame, and destroys it once it is well past the board.
 */
#include "fx/components/component_wind_carried.h"

#include "core/globals/globals.h"
#include "game/game.h"
#include "garden/board/board.h"
#include "garden/objects/drawn_object.h"

namespace {

// How far inside the board the drift passes when the view is beyond it.
constexpr RangeF kInsideBoard{5, 8.5f};

} // namespace

void Component_WindCarried::OnCreated() {
    m_drawnObject = GetComponent<DrawnObject>();
    const Rect band = Globals::GetWorldSpaceRectOfScreenByRatio(-0.3f, 0.75f, -0.1f, 0.45f);
    const float height = Object()->LocalPosition().y + m_drawnObject->Height();
    float y = Globals::Random(band.y, band.YMax()) - height;
    if (Game::InAHomeArea()) {
        const Bounds& board = Board::Instance()->m_bounds;
        // A start below the board is moved inside its lower edge. With an edge at -10, a roll of 6
        // and a height of 2, y becomes -6.
        if (y < board.Min().y)
            y = board.Min().y + kInsideBoard.Random() - height;
        else if (y > board.Max().y)
            y = board.Max().y - kInsideBoard.Random() - height;
    }
    m_drawnObject->SetRootPosition(Globals::Random(band.x, band.XMax()), y);
}

void Component_WindCarried::Update() {
    if (!m_drawnObject || Game::IsSimulationPaused())
        return;
    // Only the push waits for the object to be idle; the check for death does not.
    if (m_drawnObject->Idle())
        m_drawnObject->MoveRootPositionAtSpeedInDirection(k_WindDirection, m_speed);
    CheckForDeath();
}

void Component_WindCarried::CheckForDeath() const {
    const Bounds& board = Board::Instance()->m_bounds;
    // Only the right edge counts, as the wind blows that way. A board 40 wide that ends at 20
    // gives a limit of 34.
    if (m_drawnObject->X() > board.Max().x + k_killWhenThisFarPastBoardRatio * board.size.x)
        m_drawnObject->DestroyDrawnObject();
}
