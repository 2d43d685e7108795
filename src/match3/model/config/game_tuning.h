/*
 * Gathers the compile-time numbers and switches of the mode into one base struct, with no state
 * and no logic. Since they are static constexpr members, a value is built into the code that uses
 * it: nothing can alter it during a run, unlike the inline static rules in GameConfig, and a
 * change takes a rebuild of the code that includes it. Two of them also reach into level files,
 * because GridConfig falls back on the default visible rows and columns and leaves those same
 * values out when it writes a board.
 */
#pragma once

namespace match3 {

// The fixed tuning of the match-3 mode, read as GameConfig::NAME. Times are in seconds, speeds in cells per second.
struct GameTuning {
    // The board
    static constexpr int FLYMOB_ROUND_MAX_FILL_NUM = 2;
    static constexpr int HONEYJAR_HONEY_COUNT = 9;
    static constexpr float PARTICLE_ZOREDER = -10.0f;
    // Saved boards lean on this value. GridConfig::GetJsonData omits a camera height equal to it,
    // so after a change from 9 to 10 a board that was saved with 9 rows would load with 10. The
    // same holds for the columns below.
    static constexpr int DEFAULT_MAX_VISIBLE_ROWS = 9;
    static constexpr int DEFAULT_MAX_VISIBLE_COLS = 12;
    static constexpr bool DEBUG_MOVE_INFO = false;
    static constexpr int CrossBombArea = 2;

    // What else an elimination hits
    static constexpr bool MATCH_TRIGGER_SIDEELIM = true;
    static constexpr bool EXPLOSION_TRIGGER_SIDEELIM = true;
    static constexpr bool DESTRUCT_TRIGGER_SIDEELIM = false;
    static constexpr bool SPOON_TRIGGER_SIDEELIM = true;
    static constexpr bool CRUSH_WHEN_ELIMINATED = true;
    static constexpr bool CRUSH_WHEN_SIDEELIMED = false;

    // Swapping and falling
    static constexpr float SWAP_TIME = 0.167f;
    static constexpr float SWAP_SCALE = 1.3f;
    static constexpr float MOVE_SPEED = 3.3f;
    // At MOVE_ACCELERATION, getting from MOVE_SPEED to this speed takes (18 - 3.3) / 28 = 0.525 s
    // and about 5.6 cells; at the out-of-view rate of 8 it takes about 1.84 s. The three values
    // have to be tuned together.
    static constexpr float MOVE_SPEED_MAX = 18.0f;
    static constexpr float MOVE_ACCELERATION = 28.0f;
    static constexpr float MOVE_ACCELERATION_OUT_OF_VIEW = 8.0f;
    static constexpr float BUBBLE_MOVE_SPEED = 4.0f;
    static constexpr float ANIM_BUBBLE_MOVE_TIME = 0.467f;
    static constexpr float CONVEYOR_MOVE_SPEED = 6.0f;
    // About 0.083 s, or five frames at 60 frames per second. The float literal matters, since 1 /
    // 12 in integers would be 0.
    static constexpr float MOVE_END_CHECK_DELAY = 1.0f / 12;

    // How long a cell waits before it refills
    static constexpr float SQUARE_EXPLODE_RECV_DELAY = 0.5f;
    static constexpr float FLYMOB_RECV_DELAY = 0.35f;
    static constexpr float MICEBOX_RECV_DELAY = 0.5f;
    static constexpr float ANTIQUEBOX_RECV_DELAY = 0.35f;
    static constexpr float FIREWORK_RECV_DELAY = 1.25f;

    // Boosters
    static constexpr float COLOR_PROP_DELAY_TIME = 1.55f;
    static constexpr float PROP_SPOON_TIME = 1.3f;
    static constexpr float PROP_CROSS_TIME = 0.8f;
    static constexpr float PROP_COLOR_TIME = 0.4f;
    static constexpr float PROP_ADD_5_MOVES = 0.1f;

    // The bonus phase
    static constexpr float JAMMING_TIME_MAX_TRIGGER_INTERVAL = 0.7f;
    static constexpr float JAMMING_TIME_MIN_TRIGGER_INTERVAL = 0.1f;
    static constexpr float JAMMING_TIME_DURATION = 2.1f;

    // Colour bombs and dye bombs
    static constexpr float COLOR_COLOR_EXPLODE_DELAY = 2.7f;
    static constexpr float COLOR_COLOR_EXPLODE_DELAY_MAGIC_MIRROR = 0.6f;
    static constexpr float COLOR_COLOR_EXPLODE_SPEED = 12.0f;
    static constexpr float COLOR_COLOR_EXPLODE_TIME = 1.2f;
    static constexpr float COLOR_WITH_COLOR_INTERVAL = 0.03f;
    static constexpr float COLOR_TRIGGER_INTERVAL = 0.2f;
    static constexpr float COLOR_START_TRAIL_INTERVAL = 0.05f;
    static constexpr float COLOR_TRAIL_FLY_TIME = 0.2f;
    static constexpr float COLOR_EXPLODE_TIME = 0.2f;
    static constexpr float COLOR_DELAY_TIME = 0.6f;
    static constexpr float DYE_TRIGGER_INTERVAL = 0.05f;
    static constexpr float DYE_BUBBLE_SPLASH_TIME = 0.5f;
    static constexpr float DYE_EXPLODE_TIME = 0.2f;
    static constexpr float DYE_DELAY_TIME = 0.1f;

    // Blasts
    static constexpr float HONEYJAR_EXPLODE_SPEED = 8.0f;
    static constexpr float STRIPED_EXPLODE_SPEED = 19.0f;
    // At STRIPED_EXPLODE_SPEED this time covers 19 * 0.4 = 7.6 cells, so changing one of the two
    // alters the distance they describe.
    static constexpr float STRIPED_EXPLODE_TIME = 0.4f;
    static constexpr float SQUARE_STRIP_EXPLODE_DELAY = 0.2f;
    static constexpr float SQUARE_2ND_EXPLODE_DELAY = 0.3f;
    static constexpr float SQUARE_STRIP_DELAY = 0.2f;
    static constexpr float STRIPED_EXPLODE_INTERVAL = 0.05f;
    // One frame at 60 frames per second.
    static constexpr float SQUARE_EXPLODE_TIME = 1.0f / 60;
    static constexpr float SQUARE_STRIP_EXPLODE_TIME = 1.0f / 60;
    static constexpr float BIG_SQUARE_EXPLODE_TIME = 1.0f / 60;
    static constexpr float BOMB_SQUARE_SECOND_DELAY = 0.3f;

    // Matches and other animations
    static constexpr float COMPLEX_BORN_TIME = 0.3f;
    static constexpr float COMPLEX_GATHER_TIME = 0.1f;
    static constexpr float ELIMINATE_TIME = 0.334f;
    // Zero is a real value here: code that divides elapsed time by a duration has to treat this
    // one apart.
    static constexpr float GIFT_ELIMINATE_TIME = 0.0f;
    static constexpr float COMPLEX_COMBIN_TIME = 0.7f;
    static constexpr float COMPLEX_SQUAREMATCH_TIME = 0.18f;
    static constexpr float GIFT_GATHER_TIME = 0.15f;
    static constexpr float SPRAWL_JAM_INTERVAL = 0.1f;
    static constexpr float FORM_BOMB_TIME = 0.167f;
    static constexpr float ITEM_FLY_TO_TARGET = 0.8f;

    // Around the levels
    static constexpr float MAP_EDITORHOLD_BASE = 0.2f;
    static constexpr float MAP_EDITORHOLD_THRESHOLD = 0.5f;
    static constexpr int WINDOW_BG_PER_LEVEL = 15;
    static constexpr int WINDOW_BG_COUNT = 8;
    static constexpr float VISIT_WAIT_SERVER_TIME_LENGTH = 7.0f;
    static constexpr int SKINGROUP_INIT_COUNT = 3;
    static constexpr int OpenedMapZone = 2;
    static constexpr int AVATAR_COUNT = 15;
};

} // namespace match3
