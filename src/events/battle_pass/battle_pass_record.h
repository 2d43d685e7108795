#pragma once

#include "services/save/value_records.h"
#include "services/sync/save_record.h"

// The player's progress in this month's battle pass.
class SaveData_BattlePassActivity : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 28;

    int curentLevel = 0; // Levels completed.
    int curentScore = 0;
    std::vector<bool> receiveNormal; // Free rewards claimed; entry i is for level i + 1.
    std::vector<bool> receivePay;
    int monthly = 0; // The season's month, 1 to 12.
    bool isPayGoldPass = false;
    Shared<SaveData_TimeStamp> payGoldTime = MakeShared<SaveData_TimeStamp>();
    Shared<SaveData_TimeStamp> clearPayTime = MakeShared<SaveData_TimeStamp>();
    int nextLevelTimesDoneSoFar = 0;
    bool hasPayLastCard_Normal = false;
    bool hasPayLastCard_PayGoldPass = false;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};
