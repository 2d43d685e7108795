#pragma once

#include "services/sync/save_record.h"

// The breeds that the creature book has shown and that the player has discovered, by breed id.
class SaveData_ElvesBook : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 1;

    std::vector<std::string> seenBreeds;
    std::vector<std::string> discoveredBreeds;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};
