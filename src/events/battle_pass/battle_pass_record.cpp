/*
 * Describes the pass's record in two forms: a tree, where a key names each field, and a binary
 * stream, where only the order does. Fields of the stream can therefore not be moved without
 * misreading stored records.
 */
#include "events/battle_pass/battle_pass_record.h"

#include "services/sync/binary_fields.h"
#include "services/sync/tree_fields.h"

void SaveData_BattlePassActivity::DescribeTree(TreeFields& fields) {
    using Key = SyncData_BattlePassActivity::Keys;
    fields.Add(Key::curentLevel, curentLevel);
    fields.Add(Key::curentScore, curentScore);
    fields.Add(Key::receiveNormal, receiveNormal);
    fields.Add(Key::receivePay, receivePay);
    fields.Add(Key::monthly, monthly);
    fields.Add(Key::isPayGoldPass, isPayGoldPass);
    fields.Add(Key::NextLevelTimesDoneSoFar, nextLevelTimesDoneSoFar);
    fields.Add(Key::PayGoldTime, payGoldTime);
    fields.Add(Key::ClearPayTime, clearPayTime);
    fields.Add(Key::hasPayLastCard_Normal, hasPayLastCard_Normal);
    fields.Add(Key::hasPayLastCard_PayGoldPass, hasPayLastCard_PayGoldPass);
}

void SaveData_BattlePassActivity::DescribeStream(BinaryFields& fields) try {
    const int version = fields.Version(Format);
    fields.Add(curentLevel, curentScore);
    fields.AddArray(receiveNormal);
    fields.AddArray(receivePay);
    fields.Add(monthly, isPayGoldPass, nextLevelTimesDoneSoFar);
    fields.AddSince(24, payGoldTime);
    fields.AddOrReset(25, hasPayLastCard_Normal, hasPayLastCard_PayGoldPass);
    // Up to version 27 the stream held four more values here, which are stepped over by type.
    if (version <= 27) {
        fields.Skip<std::int32_t, bool, std::string, std::string>();
    }
} catch (const std::exception&) {
    // A failed read ends here and keeps the fields filled so far; a failed write goes on to the
    // caller.
    fields.RethrowIfWriting();
}
