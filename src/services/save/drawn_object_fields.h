#pragma once

#include "engine/prelude.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The plain fields of a saved board object, those that are neither a name nor a part of its own. They are compared
// byte for byte, so that a float counts as unchanged only when it would be written the same, up to the last of them:
// there is no padding between them for the comparison to read.
struct SaveData_DrawnObjectFields {
    std::uint64_t m_guid = 0;
    Vector3 m_position{0, 0, 0};

    int m_tapsLeft = 0;
    int m_startingTaps = 0;
    int m_harvestChargesLeft = 0;
    int m_startingHarvestCharges = 0;
    int m_spawnChargesLeft = 0;
    int m_widthInTiles = 0;
    int m_heightInTiles = 0;
    int dupeADCount = 0;    // Times duplicated by watching an advert.
    int m_tapDropsOwed = 0; // Drops that a tap given back for want of room, or under way, owes; stored only if any.

    float m_hp = 0;
    float m_dynamicStrength = 0; // The amount that a currency object is worth.

    bool m_exists_position = false;
    bool m_exists_tapsLeft = false;
    bool m_onTapCostPaid = false;
    bool m_exists_harvestCharges = false;
    bool m_exists_spawnChargesLeft = false;
    bool m_exists_dynamicStrength = false;
    bool m_isBeingCarried = false;
    bool m_wasDeadWhenSaved = false;
    bool m_requiresCellPlacement = false;
    bool m_isOriginalObjectInitialized = false;

    bool SameFieldsAs(const SaveData_DrawnObjectFields& other) const;
    // The fields as a record writes them: a count whose flag says it is absent is written in no form, and is read back
    // as nothing, so it is cleared here. Two records whose written fields are the same are stored the same, though
    // one was read from a save and the other filled from its object.
    SaveData_DrawnObjectFields Written() const;
};

// A field added above goes before the last, keeps them packed, and is counted here.
static_assert(offsetof(SaveData_DrawnObjectFields, m_isOriginalObjectInitialized) + sizeof(bool) ==
                  sizeof(std::uint64_t) + sizeof(Vector3) + 9 * sizeof(int) + 2 * sizeof(float) + 10 * sizeof(bool),
              "the plain fields of a saved object have padding between them");

inline bool SaveData_DrawnObjectFields::SameFieldsAs(const SaveData_DrawnObjectFields& other) const {
    constexpr std::size_t kCompared =
        offsetof(SaveData_DrawnObjectFields, m_isOriginalObjectInitialized) + sizeof(bool);
    return std::memcmp(static_cast<const void*>(this), static_cast<const void*>(&other), kCompared) == 0;
}

inline SaveData_DrawnObjectFields SaveData_DrawnObjectFields::Written() const {
    SaveData_DrawnObjectFields written = *this;
    if (!m_exists_position)
        written.m_position = {0, 0, 0};
    if (!m_exists_tapsLeft)
        written.m_tapsLeft = written.m_startingTaps = 0;
    if (!m_exists_harvestCharges)
        written.m_harvestChargesLeft = written.m_startingHarvestCharges = 0;
    if (!m_exists_spawnChargesLeft)
        written.m_spawnChargesLeft = 0;
    if (!m_exists_dynamicStrength)
        written.m_dynamicStrength = 0;
    return written;
}
