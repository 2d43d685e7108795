#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/wq/direction.h"
#include "match3/model/items/item_model.h"
#include "match3/model/items/move_info.h"

namespace match3 {

class CellModel;
struct ElementConfig;

// A piece: a jelly, a special piece, or a blocker that takes a piece's place. Its type fixes what it can do.
class ElementModel : public ItemModel {
public:
    ElementModel(ElementType type, int subType, ElementColor color, int hp = 1, int rowSpan = 1, int colSpan = 1,
                 ElementColor targetColor = ElementColor::None, int targetNum = 0, int colorId = 0,
                 Direction direction = Direction::None);
    explicit ElementModel(const ElementConfig& conf);

    static Shared<ElementModel> CreateJelly(ElementColor color);
    static Shared<ElementModel> CreateMarkedJelly(ElementColor color);
    static Shared<ElementModel> CreatePopcorn();
    static Shared<ElementModel> CreateMarkedPopcorn();
    static Shared<ElementModel> CreateBomb(BombType bombType, ElementColor color);
    static Shared<ElementModel> CreateFish(ElementColor color, BombType bombType);
    static Shared<ElementModel> CreateWaffle(int hp);
    static Shared<ElementModel> CreateMiceHolder(int hp);
    static Shared<ElementModel> CreateButtonElement(int hp, int id);
    static Shared<ElementModel> CreateAlternater(int subType);
    static Shared<ElementModel> CreateCottonCandy();
    static Shared<ElementModel> CreateCupCake();
    static Shared<ElementModel> CreateTrainTicket();
    static Shared<ElementModel> CreateGift(ElementColor color, GiftType giftType, int hp);
    static Shared<ElementModel> CreateHoneyJar(HoneyJarType honeyJarType);
    static Shared<ElementModel> CreateFlyMob(ElementColor color);
    static Shared<ElementModel> CreateFireWork(int hp);
    static Shared<ElementModel> CreateCannonBall();
    static Shared<ElementModel> CreateMushroom();

    ElementType Type;
    // By type: a BombType (bombs, fish), GiftType, HoneyJarType or MusicNoteType; a button's id; an alternater's
    // phase (0 is invincible); above 0 for a little mushroom; an umbrella's colour set; a carriage's place from the
    // head; the side from which a station is entered; a clock's countdown; the turn of a door, telephone or lawnmower.
    int SubType;
    Direction Direction_;
    // What a book collects.
    ElementColor TargetColor;
    int TargetNum;
    // Jellies of sub-type 1 that share a group start with one colour.
    int ColorGroupId;

    // The state of the engine and the views
    MoveInfo MoveInfo_;
    Shared<ElementModel> AlternateElement; // Takes this one's place when it comes to rest.
    bool isMoving = false;
    bool soundFlag = false; // Plays the landing sound when the fall ends.
    bool willElimGift = false;
    bool isMadeByRainbow = false;
    bool notElim = false; // Survives the striped explosion that would remove its view.
    bool recoverHp = false;
    bool IsHeavy = false;
    bool allowMultiSideElim = false;

    engine::OrderedSet<ElementColor> UmbrellaColorsToGet;
    std::vector<ElementColor> UmbrellaColorsGot;
    int UmbrellaColorsNum = 0; // How many of the colours got the view has drawn.

    ElementColor Color() const { return m_color; }
    void SetColor(ElementColor color) { m_color = color; }
    // The sub-type of a bomb or a fish.
    BombType BombKind() const { return static_cast<BombType>(SubType); }

    // A little mushroom answers false to all of these.
    bool IsSwappable() const override { return !IsLittleMushroom() && ItemModel::IsSwappable(); }
    bool IsMovable() const override { return !IsLittleMushroom() && ItemModel::IsMovable(); }
    bool IsElimByMatch() const override { return !IsLittleMushroom() && ItemModel::IsElimByMatch(); }
    bool IsElimByBomb() const override { return !IsLittleMushroom() && ItemModel::IsElimByBomb(); }
    bool IsSideElimByMatch() const override { return !IsLittleMushroom() && ItemModel::IsSideElimByMatch(); }

    // Kinds
    bool IsJelly() const { return Type == ElementType::Jelly; }
    bool isMarkedJelly() const { return Type == ElementType::MarkedJelly; }
    bool IsJellyOrMarkedJelly() const { return IsJelly() || isMarkedJelly(); }
    bool IsMusicNote() const { return Type == ElementType::MusicNote; }
    bool IsWaffle() const { return Type == ElementType::Waffle; }
    bool IsMiceHolder() const { return Type == ElementType::MiceBox; }
    bool IsButton() const { return Type == ElementType::Button; }
    bool IsCottonCandy() const { return Type == ElementType::CottonCandy; }
    bool IsHoneyJar() const { return Type == ElementType::HoneyJar; }
    bool IsGift() const { return Type == ElementType::Gift; }
    bool IsFlyMob() const { return Type == ElementType::FlyMob; }
    bool IsElementLock() const { return Type == ElementType::Lock; }
    bool IsBook() const { return Type == ElementType::Book; }
    bool IsAntiqueBox() const { return Type == ElementType::AntiqueBox; }
    bool IsUmbrella() const { return Type == ElementType::Umbrella; }
    bool IsTable() const { return Type == ElementType::Table; }
    bool IsLittleMushroom() const { return Type == ElementType::Mushroom && SubType > 0; }
    // Drawn above the board's mask.
    bool IsGridUnMasked() const { return Type >= ElementType::Fairy && Type <= ElementType::FairyDestination; }

    // Special pieces
    bool IsComplex() const { return IsBomb() || IsFish(); }
    bool IsBomb() const { return Type == ElementType::Bomb; }
    bool IsBomb(BombType kind) const { return IsBomb() && BombKind() == kind; }
    bool IsHorizontalBomb() const { return IsBomb(BombType::Horizontal); }
    bool IsVerticalBomb() const { return IsBomb(BombType::Vertical); }
    bool IsStripedBomb() const { return IsHorizontalBomb() || IsVerticalBomb(); }
    bool IsSquareBomb() const { return IsBomb(BombType::Square); }
    bool IsBigBomb() const { return IsBomb(BombType::BigBomb); }
    bool IsPlane() const { return IsBomb(BombType::Plane); }
    bool IsColorBomb() const { return IsBomb(BombType::Color); }
    bool IsDyeBomb() const { return IsBomb(BombType::Dye); }
    bool IsVertAndBomb() const { return IsBomb(BombType::VertAndBomb); }
    bool IsFish() const { return Type == ElementType::Fish; }
    bool IsHorizontalFish() const { return IsFish() && BombKind() == BombType::Horizontal; }
    bool IsVerticalFish() const { return IsFish() && BombKind() == BombType::Vertical; }
    bool IsSquareFish() const { return IsFish() && BombKind() == BombType::Square; }
    bool IsStripedFish() const { return IsHorizontalFish() || IsVerticalFish(); }

    // Rules
    ElementCombo Combo() const;
    bool IsSwappableWithColorBomb() const;
    bool CanDyeing() const { return IsMatchElement(); }
    bool CanBubbleWrapped() const;
    bool CanUseProp(PropsType prop) const override;
    std::string GetMatchKey() const;
    static bool VerifyRedCarpetRollsFilter(const Ref<CellModel>& cell);

    // Takes one hit.
    void Eliminate();
    // Derives the flags again, after the type, sub-type or hit points were changed.
    void ResetProperties();
    void InitUmbrella();

    // Jam jars, popcorn buckets and bubble nozzles count hits down and then trigger.
    bool IsTrigger = false;
    int TriggerCD() const { return m_triggerCD; }
    void SetTriggerCD(int countdown);
    bool IsReadyToTrigger() const { return IsTrigger && m_triggerCD < 1; }
    void ResetTriggerCD();

    // The lowest position weight reached in each stream, by the stream's root. It keeps a piece from sliding back up.
    std::optional<std::unordered_map<Ref<CellModel>, int>> MinPosWeight;
    void InitMinPosWeights(const Ref<CellModel>& owner);
    void UpdateMinPosWeight(const Ref<CellModel>& owner);
    // -1 when the element has never been in the cell's stream.
    int GetMinPosWeight(const Ref<CellModel>& cell) const;
    void SwapMinPosWeights(ElementModel& other) { MinPosWeight.swap(other.MinPosWeight); }

    // The address of the element's own view template.
    std::string GetResPath() const;
    // Type, kind and colour: "JellyRed", "BombHorizontal", "GiftItemBlue".
    std::string Name() const override;
    std::string ToString() const override;

private:
    void ValidateBaseProperties();
    void InitProperties();
    Flags FlagsOfType() const;
    void ValidateProperties();
    bool AcceptsSpoonOrPlane(PropsType prop) const;
    bool IsHurtByBomb() const { return IsElimByBomb() && !IsSteady() && !IsInvincible(); }

    ElementColor m_color;
    int m_triggerCD = 0;
};

} // namespace match3
