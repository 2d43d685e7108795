#pragma once

#include "match3/engine/base_command.h"
#include "match3/model/grid_geometry.h"
#include "match3/model/types.h"

namespace match3 {

class CellModel;
class Element;
class ElementModel;
struct MatchInfo;

// A colour bomb sends a laser to every piece of one colour, and then eliminates them together. Swapped with another
// special piece, it turns them into copies of that, which go off one by one. While it runs, nothing can be swapped.
class ElimColorCmd : public BaseCommand {
public:
    using Piece = Shared<ElementModel>;

    // Forgets the colours that earlier bombs have claimed or spared.
    static void Reset();
    static void StopChargeSounds();

    // Without a colour it takes the one that the cell shows, or else the commonest on the board. `bombsGen` are the
    // matches that the same swap has made. The cell's piece is taken off the board when the elimination starts.
    ElimColorCmd(GridPosition pos, ElementColor color, bool isColorProp, std::vector<Shared<MatchInfo>> bombsGen = {});
    // A colour bomb that another effect has destroyed.
    explicit ElimColorCmd(const Piece& colorElem);
    // Two pieces that a swap has used up.
    ElimColorCmd(const Piece& colorElem, Piece otherElem);

    std::string ToString() const override { return "ElimColorCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    enum class Stage { BoosterOpening, Lasers, Waiting, Eliminating };

    struct Laser {
        int targetIndex;
        float timeLeft;
    };

    bool IsOtherElemComplex() const;
    void UseViewOf(const Piece& piece);
    void ChooseColor();
    void PlayCombineAnim();
    void PlayBurst() const;
    void UpdateBoosterOpening();
    void EnterStage(Stage stage);

    void UpdateLasers(float deltaTime);
    void SendLaser();
    void OnLaserArrived(int targetIndex);
    Piece ConvertedForm() const;

    void StartElimination();
    void RemoveBomb();
    void RemoveOtherPiece() const;
    void EliminateAll();
    void EliminateNext();
    void Hit(const Ref<CellModel>& cell) const;

    // Colours that a bomb without one must not choose: those of the goals, and those that running bombs have taken.
    inline static std::vector<ElementColor> s_exceptColors;
    inline static int ColorBombRunningCount = 0;

    Ref<CellModel> m_colorCell;
    ElementColor m_targetColor;
    bool m_isColorProp;
    std::vector<Shared<MatchInfo>> m_bombsGen;
    Piece m_cellElem; // What stands in the cell while the bomb runs.
    Ref<Element> m_colorView;
    Piece m_otherElem;
    Piece m_effectElem; // The bomb that is shown. It also locks the targets.
    Ref<Element> m_effectView;

    std::vector<Piece> m_targetElems;
    int m_targetIndex = 0; // The next to get a laser.
    std::vector<Piece> m_lockedTargetElems;
    std::vector<Ref<CellModel>> m_lockCells;
    std::vector<Laser> m_lasers; // In flight
    std::vector<Ref<SceneObject>> m_effects;

    Stage m_stage = Stage::Lasers;
    float m_timeCount = 0;
    float m_elimTimeCount = 0;
    float m_startTrailZ = 0;
    bool m_hasBoosterBurst = false;
};

} // namespace match3
