#pragma once

// The enumerations of the match-3 board. Their numbers stand in the level files, so they never change.
namespace match3 {

enum class ElementType {
    None = 0,
    Jelly = 1,
    Bomb = 2,
    CupCake = 3,
    Waffle = 4,
    HoneyJar = 5,
    MusicNote = 6,
    JamJar = 7,
    PopcornBucket = 8,
    BubbleNozzle = 9,
    CottonCandy = 10,
    Button = 11,
    WaterPot = 12,
    Treasure = 13,
    Lock = 14,
    PowerSupply = 15,
    Lampe = 16, // The bulb at the end of a light road; not the same thing as Lamp.
    Book = 17,
    AntiqueBox = 18,
    CottonCandyCreator = 19,
    AddStep = 20,
    Stone = 21,
    ColorCopier = 22,
    Climber = 23,
    EndlessWell = 24,
    Alternater = 25,
    Mushroom = 26,
    MiceBox = 27,
    Clock = 28,
    Umbrella = 29,
    Table = 30,
    Lamp = 31,
    CuckooClock = 32,
    Door = 33,
    Key = 34,
    Statue = 35,
    Telephone = 36,
    Lawnmower = 37,
    MarkedJelly = 38,
    RedCarpetRolls = 39,
    TrainTicket = 40,
    TrainCarriage = 41,
    TrainStation = 42,
    FireWork = 99,
    Gift = 101,
    Fish = 102,
    FlyMob = 105,
    Mob = 106,
    Fairy = 110,
    Lollipop = 111,
    FairyDestination = 112,
};

// Red to Pink are the basic colours of matchable pieces.
enum class ElementColor {
    None,
    Red,
    Blue,
    Green,
    Yellow,
    Purple,
    Brown,
    Pink,
    MagicMirror,
    AlternaterColor,
    MushroomColor,
    Popcorn,
};

// The number of ElementColor values, None included.
inline constexpr int kColorValueCount = 12;
// The length of a list of colour weights, whose entry i stands for the colour i + 1.
inline constexpr int kColorWeightCount = kColorValueCount - 1;

// The sub-type of a Bomb or a Fish.
enum class BombType {
    None,
    Horizontal,
    Vertical,
    Square,
    Color,
    Dye,
    BigBomb,
    EightDirection,
    Plane,
    VertAndBomb,
    BigBomb2x2,
    Cross,
};

// What a piece contributes to a swap; the engine combines two of these.
enum class ElementCombo {
    None = -1,
    Invalid = 0,
    Bomb = 1,
    Normal = 2,
    Fish = 2,
    Square = 4,
    Striped = 8,
    Cross = 16,
    Color = 32,
    Dye = 32,
};

enum class GiftType { None, Item, Bobm, Fish };
enum class HoneyJarType { None, Horizontal, Vertical };
enum class MusicNoteType { None, SixteenthNote, EighthNote, GClef };

// The boosters.
enum class PropsType {
    None,
    Spoon,
    Cross,
    ColorBomb,
    AddMoves,
    Count,
    Square,
    VertAndBomb,
    HoriAndVert,
    Brush,
    Glove,
    Bell,
    BigBomb,
    Plane,
    Hori,
    Vert,
};

enum class StartPropType { None, Stripe, Square, ColorBomb, Count };

// Layers that lie under a piece.
enum class AdditionType { None, IceLayer, Honey, Cloud, Tiles, RedCarpet };

// Layers that cover a piece.
enum class ObstacleType { None, Pretzel, Bubble, Chain, Container, IceBlock };

// Things hidden under a rectangle of cells.
enum class CollectionType { None = 0, ToyUnicorn = 1, ToyDuck = 2, Mice = 3, Antique = 4, Bear = 101 };

// Whether a collection takes part in the random choice of a seed (Possible) or is left as it is.
enum class OccurrenceType { Possible, Inevitable, Impossible };

// The kinds of thing that a goal can ask for.
enum class ItemType { None = 0, Collection = 1, Addition = 2, Element = 3, Obstacle = 4, OutElement = 5, Jam = 7 };

enum class CellReceiveMode { Forbidden = -1, Allowable = 0, Waiting = 1 };
enum class MouseState { Empty, MouseMoving };
enum class CameraTrackType { None, First, Last, TargetCompelete };

// A side of a cell on which a road comes in or goes on.
enum class NextRoadNodeDirection { None = 0, Up = 2, Down = 4, Left = 8, Right = 16 };

// The number of an enumeration value, as sub-types and level files hold it.
template <class Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

} // namespace match3
