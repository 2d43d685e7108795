/*
 * Reads a list of buffs from a configuration text and grants them all with one common end.
 * SetCutOffTime has to come before GetRewardLucky, which turns the time left until endCutOff into
 * the buffs' duration.
 */
#include "economy/rewards/reward_item_buff.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "garden/buffs/buff_improve_manager.h"
#include "settings/text/script_localization.h"

RewardItemBuff::RewardItemBuff(std::string iconPicName, int showNum, const std::string& configBuffStr)
    : RewardItem(std::move(iconPicName), showNum, "secret") {
    for (const std::string& part : engine::Split(configBuffStr, ';')) {
        const std::vector<std::string> fields = engine::Split(part, ',');
        // Skips a part without exactly two fields, such as the empty one after a closing
        // semicolon.
        if (fields.size() != 2)
            continue;
        const auto id = ParseEnum<BuffImproveID>(fields[0]);
        if (!id)
            throw std::invalid_argument("there is no buff named " + fields[0]);
        configBuffList.push_back({*id, engine::ParseInt(fields[1]), true});
    }
    if (configBuffList.empty())
        return;

    const Shared<BuffData> first = BuffData::GetBuffDataByID(configBuffList.front().buffId);
    // The first buff decides the number shown: with values 10 and 5, `num` becomes 10. `showNum`
    // stays only when the text gave no buff.
    num = configBuffList.front().buffValue;
    isbuffDouble = first && first->percentage;
}

std::string RewardItemBuff::BuffNames() const {
    std::vector<std::string> names;
    for (const BuffItem& buff : configBuffList) {
        // A buff without data is left out of the names.
        if (const Shared<BuffData> data = BuffData::GetBuffDataByID(buff.buffId))
            names.push_back(ScriptLocalization::Get(data->key_name));
    }
    return engine::Join(",", names);
}

std::string RewardItemBuff::GetNumText() const {
    return fmt::format("+{}{}", num, isbuffDouble ? "%" : "");
}

void RewardItemBuff::GetRewardLucky() {
    const int secondsLeft = endCutOff.SecondsLeft();
    // Once the end has passed, nothing is granted.
    if (secondsLeft < 1)
        return;
    BuffImproveManager& buffs = BuffImproveManager::Instance();
    for (const BuffItem& buff : configBuffList) {
        buffs.AddBuff(MakeShared<BuffImproveInfo>(buff.buffId, buff.buffValue, BuffTimeTypeID::TimeEnd, secondsLeft, 0,
                                                  buff.IsIncrease, BuffImproveInfo::BUFF_SOURCE_BATTLEPASS));
        buffs.SaveBuffData();
        buffs.UpdateSceneBuffTimeOut();
    }
}
