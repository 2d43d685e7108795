#pragma once

#include "match3/mechanics/timed_cmd.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

class CellModel;
class Element;

// Cotton candy grows into a cell. The cell is cotton at once; on each corner that it shares with the old foam, a
// sliding mask uncovers the new corner piece while a loose piece of foam runs ahead.
class SprawlCottonCmd : public BaseCommand {
public:
    // How many sides the foam comes from.
    enum class SprawlType { Single = 1, Double, Third, Full };

    explicit SprawlCottonCmd(Ref<CellModel> targetCell) : m_targetCell(std::move(targetCell)) {}

    // The outer corner that stands for the old foam while it slides. Ids are those of the CornerItemGridModel.
    static int GetTempId(int oldId, int newId);

    bool BlocksSwaps() const override { return true; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    using Object = Ref<SceneObject>;

    struct Corner {
        GridPosition pos;
        int oldId;
        Vector2 moveDir;
    };

    void WorkoutSprawlType();
    std::vector<Corner> FindMovingCorners() const;
    void AddMoveEffect(const Corner& corner);
    // The sliding pieces are masked by their own stencils; no extra mask is laid over them.
    void AddExtraMask() {}
    void SlideCornerPiece(const Corner& corner, int tempId, bool isMasked);
    void SlideBlur(const Corner& corner, const Object& mask, bool isMasked);
    // Without a stencil value the piece keeps its own material.
    Object AddPiece(const Object& piece, std::string_view suffix, Vector3 place, int stencil = 0, bool isMask = false);

    Ref<CellModel> m_targetCell;
    std::vector<GridPosition> m_connectedCottonCells;
    SprawlType m_sprawlType = SprawlType::Single;
    bool m_createExtraMaskFlag = false;
    int m_actionCount = 0;
    Ref<Element> m_oldView;
    std::vector<Object> m_effectObjs;
};

// A machine blows cotton candy into a cell beside it.
class SprawlCottonFromCreatorCmd : public TimedCmd {
public:
    explicit SprawlCottonFromCreatorCmd(Ref<CellModel> targetCell) : TimedCmd(1), m_targetCell(std::move(targetCell)) {}

    bool BlocksSwaps() const override { return true; }
    void Start() override;
    void Done() override;

private:
    void ShowLaunch();

    Ref<CellModel> m_targetCell;
    Ref<Element> m_creator;
    Ref<Element> m_oldView;
    Ref<Element> m_newView;
};

} // namespace match3
