#pragma once

#include "engine/core/shared.h"

#include <string>
#include <string_view>

class SaveData_RangeF;

// A span of whole numbers, as table cells give counts: "3,5".
struct RangeI {
    int Min = 0;
    int Max = 0;

    constexpr RangeI() = default;
    constexpr RangeI(int min, int max) : Min(min), Max(max) {}
    static RangeI FromField(std::string_view text);

    // Both ends can be drawn,
    int Random() const;
    // but the upper one is not contained.
    bool Contains(int value) const { return Min <= value && value < Max; }
    float Midpoint() const { return Length() * 0.5f + static_cast<float>(Min); }
    int GetValueAtPercentOfRange(float percent) const;

    std::string ToString() const;
    // For players: "3-5", or "4".
    std::string ToReadableString() const;

    bool operator==(const RangeI&) const = default;

private:
    float Length() const { return static_cast<float>(Max) - static_cast<float>(Min); }
};

// A span of real numbers, both ends included.
struct RangeF {
    float Min = 0;
    float Max = 0;

    constexpr RangeF() = default;
    constexpr RangeF(float min, float max) : Min(min), Max(max) {}
    explicit RangeF(const engine::Shared<SaveData_RangeF>& record);
    static RangeF FromField(std::string_view text);

    float Random() const;
    bool Contains(float value) const { return Min <= value && value <= Max; }
    float Span() const { return Max > Min ? Max - Min : Min - Max; }
    float Midpoint() const { return GetValueAtPercentOfRange(0.5f); }
    // These take and give fractions, and do not clamp.
    float GetValueAtPercentOfRange(float percent) const { return Min + (Max - Min) * percent; }
    float GetPercentOfRangeAtValue(float value) const { return (value - Min) / Span(); }
    float ClampF(float value) const { return value < Min ? Min : (value > Max ? Max : value); }
    void ClampMinAt(float clamp) { Min = clamp > Min ? clamp : Min; }

    std::string ToString() const;
    engine::Shared<SaveData_RangeF> GetSaveDataObject() const;

    bool operator==(const RangeF&) const = default;
};
