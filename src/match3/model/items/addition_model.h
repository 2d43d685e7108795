#pragma once

#include "match3/model/items/item_model.h"

namespace match3 {

class CellModel;
struct AdditionConfig;

// A layer under the piece.
class AdditionModel : public ItemModel {
public:
    struct Factory {
        // Empty for AdditionType::None and unknown types.
        static Shared<AdditionModel> Create(AdditionType type, int hp, int rowSpan = 1, int colSpan = 1);
        static Shared<AdditionModel> Create(const AdditionConfig& conf);
    };

    AdditionModel(AdditionType type, int hp, int rowSpan, int colSpan);

    const AdditionType Type;
    // The cell that it was built in.
    Ref<CellModel> cellModel;
    // Whether it travels with the cell's contents on a conveyor.
    bool IsConvey = false;

    bool IsHoney() const { return Type == AdditionType::Honey; }
    bool IsTiles() const { return Type == AdditionType::Tiles; }
    bool IsIceLayer() const { return Type == AdditionType::IceLayer; }
    bool IsRedCarpet() const { return Type == AdditionType::RedCarpet; }

    bool CanUseProp(PropsType prop) const override;
    // The address of its view template.
    virtual std::string ResPath() const { return "Level/Additions/SpineAddition"; }
    std::string Name() const override;
    std::string ToString() const override;

private:
    void InitProperties();
};

// The carpet that a roll lays. It has a view of its own.
class RedCarpetModel : public AdditionModel {
public:
    using AdditionModel::AdditionModel;

    std::string ResPath() const override { return "Level/Additions/RedCarpetAddition"; }
    // A cell filter for carpeted cells.
    static bool VerifyFilter(const Ref<CellModel>& cell);
};

} // namespace match3
