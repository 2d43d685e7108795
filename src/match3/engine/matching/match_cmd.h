#pragma once

#include "match3/engine/base_command.h"
#include "match3/engine/matching/match_info.h"

namespace match3 {

// Eliminates one match. When it forms a special piece, its jellies gather into that, and the piece enters its cell as
// the command ends.
class MatchCmd : public BaseCommand {
public:
    explicit MatchCmd(Shared<MatchInfo> info) : m_info(std::move(info)) {}

    std::string ToString() const override { return "MatchCmd"; }
    void Start() override;
    void Update(float deltaTime) override;
    void Done() override;

private:
    void NormalMatch(float duration);
    void ComplexMatch();
    void ElimateBorders() const;
    void FormComplex() const;
    void ComplexBorn();
    void MagicMirrorBomb();
    BombType MirrorBombAt(const CellModel& cell) const;

    Shared<MatchInfo> m_info;
    Ref<CellModel> m_jamSourceCell;
    std::vector<Shared<ElementModel>> m_complexParts;
    bool m_isForming = false;
    bool m_isBorn = false;
    bool m_formsOnGift = false;
    float m_timeCount = 0;
    float m_timeTotal = 0;
};

} // namespace match3
