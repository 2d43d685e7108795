/*
 * Defines the numbers by which fog groups are known and the range that they span. No name sets its
 * own value, so they run without gaps from NONE at 0, and a name's place in the list is its
 * number. EnumRange repeats the two ends of that list for engine code that needs the bounds.
 */
#pragma once

#include "engine/core/enum_names.h"

// Names one area of fog on a board. Saves store both the names and the numbers: only ever append.
// clang-format off
enum class FogGroupID {
    // No fog.
    NONE,
    // Areas that a goal opens.
    A0, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, A2, B2, C2, D2, E2, F2,
    G2, H2, I2, J2, K2, L2, M2, N2, O2, P2, Q2, R2, S2, T2, U2, V2, W2, X2, Y2, Z2, A3, B3, C3, D3, E3, F3, G3,
    // H3 is 61 and Z3, the last of this run, is 79.
    H3, I3, J3, K3, L3, M3, N3, O3, P3, Q3, R3, S3, T3, U3, V3, W3, X3, Y3, Z3,
    // Areas that a key opens.
    Key_A, Key_B, Key_C, Key_D, Key_E, Key_F, Key_G, Key_H, Key_I, Key_J, Key_K, Key_L, Key_M, Key_N, Key_O,
    // Key_A is 80 and Key_A1 is 95. A name inserted ahead of Key_A would make it 81 and shift
    // everything after it, so numbers already saved would mean other groups.
    Key_A1, Key_B1, Key_C1, Key_D1, Key_E1, Key_F1, Key_G1, Key_H1, Key_I1, Key_J1, Key_K1, Key_L1, Key_M1,
    Key_N1, Key_O1,
    // Later areas.
    SeasonIsland, A4,
    // Parts of the larger areas.
    F2_1, F2_2, G2_1, G2_2, H2_1, H2_2, I2_1, I2_2, J2_1, J2_2, K2_1, K2_2, K2_3, L2_1, L2_2, L2_3, L2_4, M2_1,
    // A part is a group of its own: F2_1 is 112 while F2 is 33, and nothing in the enum ties the
    // two together.
    M2_2, M2_3, M2_4, M2_5, N2_1, N2_2, O2_1, O2_2, O2_3, P2_1, P2_2, P2_3, P2_4, Q2_1, Q2_2, Q2_3, Q2_4, Q2_5,
    R2_1, R2_2, R2_3, R2_4, R2_5, R2_6, S2_1, S2_2, S2_3, S2_4, S2_5, S2_6, S2_7, S2_8, T2_1, T2_2, T2_3, T2_4,
    U2_1, U2_2, U2_3, U2_4, U2_5, U2_6, V2_1, V2_2, V2_3, V2_4, V2_5, V2_6, V2_7, V2_8, V2_9, W2_1, X2_1, X2_2,
    X2_3, X2_4, X2_5, Y2_1, Y2_2, Y2_3, Y2_4, Y2_5, Y2_6, Y2_7, Z2_1, Z2_2, Z2_3, Z2_4, Z2_5, A3_1, A3_2, A3_3,
    B3_1, C3_1, C3_2, C3_3, C3_4, D3_1, D3_2, D3_3, D3_4, D3_5, D3_6, E3_1, E3_2, E3_3, E3_4, E3_5, F3_1, F3_2,
    F3_3, F3_4, F3_5, F3_6, F3_7, F3_8, G3_1, G3_2, G3_3, G3_4, G3_5, G3_6, G3_7, G3_8, G3_9, H3_1, H3_2, H3_3,
    H3_4, H3_5, H3_6, I3_1, I3_2, I3_3, I3_4, I3_5, I3_6, I3_7, I3_8, I3_9, J3_1, J3_2, J3_3, J3_4, J3_5, J3_6,
    J3_7, K3_1, K3_2, K3_3, K3_4, K3_5, K3_6, L3_1, L3_2, L3_3, L3_4, L3_5, L3_6, L3_7, L3_8,
    // Later areas that a key opens.
    Key_P, Key_Q, Key_R, Key_S, Key_T, Key_U, Key_V, Key_W, Key_X, Key_Y, Key_Z, Key_AA, Key_AB, Key_AC, Key_AD,
    Key_AE, Key_AF, Key_AG, Key_AH, Key_A2, Key_A3, Key_B2, Key_C2, Key_D2, Key_D3, Key_E2, Key_E3, Key_F2,
    Key_G2, Key_G3, Key_H2, Key_I2, Key_I3, Key_J2, Key_J3, Key_K2, Key_K3, Key_L2, Key_L3, Key_M2, Key_M3,
    Key_N2, Key_O2, Key_O3, Key_P1, Key_P2, Key_P3, Key_Q1, Key_Q2, Key_R1, Key_R2, Key_S1, Key_S2, Key_T1,
    Key_T2, Key_T3, Key_U1, Key_U2, Key_U3, Key_V1, Key_V2, Key_W1, Key_W2, Key_X1, Key_X2, Key_X3, Key_Y1,
    Key_Y2, Key_Y3, Key_Z1, Key_Z2, Key_AA1, Key_AA2, Key_AA3, Key_AB1, Key_AB2, Key_AB3, Key_AC1, Key_AC2,
    Key_AC3, Key_AD1, Key_AD2, Key_AD3, Key_AE1, Key_AE2, Key_AE3, Key_AF1, Key_AF2, Key_AF3, Key_AG1, Key_AG2,
    Key_AG3, Key_AH1, Key_AH2, Key_AH3,
};
// clang-format on

template <>
struct engine::EnumRange<FogGroupID> {
    static constexpr int kFirst = 0;
    // Has to name the last entry. A group appended after Key_AH3 lies outside the range until this
    // line names it.
    static constexpr int kLast = static_cast<int>(FogGroupID::Key_AH3);
};
