/*
 * Turns rewards into their text form and back, and sorts and pictures them through UIGlobal's
 * names. Parsing splits a list into items and an item into what and where, and draws a member for
 * a group name on request. Text that does not parse leaves an item that IsValid refuses, and lists
 * drop it. The home is stored as LevelHomeID, which ToString leaves out and FixTargetLevelID puts
 * back.
 */
#include "ui/rewards/reward_pack_item.h"

#include "engine/values/json.h"
#include "game/levels/level.h"
#include "match3/model/types.h"
#include "services/config/remote_config.h"
#include "ui/framework/ui_global.h"

using engine::Format, engine::Split;

namespace {

bool MeansHome(std::string_view target) {
    return target == "0" || target == "Garden" || target == "garden" || target == "Home" || target == "home";
}

// The season's replacement comes first, so a "group_" name that it yields is drawn from as well.
// If the draw gives nothing, the group's name stays.
std::string DrawFromGroup(const std::string& written) {
    const std::string name = UIGlobal::TryGetSeasonItemNowPrefab(written);
    if (!name.starts_with("group_"))
        return name;
    const std::string member = RemoteConfig::Instance().TryGetGroupRewardRandom(name);
    return member.empty() ? name : member;
}

} // namespace

RewardPackItem::RewardPackItem(std::string name, int num, std::string targetLevelID, std::string source)
    : Name(std::move(name)), Num(num), TargetLevelID(std::move(targetLevelID)), Source(std::move(source)) {
    FixTargetLevelID();
}

// Any type other than HoriAndVert and Plane becomes a bigbomb.
RewardPackItem RewardPackItem::FromPropsType(match3::PropsType propsType) {
    if (propsType == match3::PropsType::HoriAndVert)
        return {"HoriAndVert", 1};
    return {propsType == match3::PropsType::Plane ? "plane" : "bigbomb", 1};
}

void RewardPackItem::FixTargetLevelID() {
    if (TargetLevelID.empty())
        TargetLevelID = Level::LevelHomeID;
}

// A range test, so it depends on the order of RewardNameType; MatchEnergy_1 is tested apart.
bool RewardPackItem::IsCurrency() const {
    const RewardNameType kind = UIGlobal::JustifyRewardType(Name);
    return (kind >= RewardNameType::Gems && kind <= RewardNameType::ElfInfinityEnergy) ||
           kind == RewardNameType::MatchEnergy_1;
}

std::string RewardPackItem::ShowPrefabName() const {
    return UIGlobal::GetGiftRewardShowPrefabName(Name);
}

std::string RewardPackItem::ShowCountText() const {
    return UIGlobal::GetGiftRewardShowCount(*this);
}

std::string RewardPackItem::ToString() const {
    const std::string target = TargetLevelID == Level::LevelHomeID ? "" : TargetLevelID;
    // The colon and comma are written even for the home, as in "coin,5:,shop", so that the source
    // stays the second field after the colon.
    if (!Source.empty())
        return Format("{0},{1}:{2},{3}", Name, Num, target, Source);
    return target.empty() ? Format("{0},{1}", Name, Num) : Format("{0},{1}:{2}", Name, Num, target);
}

std::string RewardPackItem::ListToString(const std::vector<RewardPackItem>& rewardPackItems) {
    return engine::Join(";", rewardPackItems);
}

RewardPackItem RewardPackItem::ToItem(std::string_view text, bool autoGetGroup) {
    RewardPackItem item;
    // This item skips FixTargetLevelID, so its target stays empty.
    if (text.empty())
        return item;
    const std::vector<std::string> pieces = Split(text, ':');
    // Anything but two fields leaves Name empty, and a count that is no number becomes 0; either
    // makes the item invalid.
    if (const auto what = Split(pieces[0], ','); what.size() == 2) {
        item.Name = autoGetGroup ? DrawFromGroup(what[0]) : what[0];
        item.Num = engine::TryParseInt(what[1]).value_or(0);
    }
    if (pieces.size() > 1) {
        const auto where = Split(pieces[1], ',');
        // "plane,3:garden,shop" gets an empty target here, which becomes LevelHomeID below, and
        // the source "shop".
        item.TargetLevelID = MeansHome(where[0]) ? "" : where[0];
        item.Source = where.size() > 1 ? where[1] : "";
    }
    item.FixTargetLevelID();
    return item;
}

std::vector<RewardPackItem> RewardPackItem::StringToList(std::string_view text, bool autoGetGroup) {
    std::vector<RewardPackItem> items;
    for (const std::string& piece : Split(text, ';')) {
        if (RewardPackItem item = ToItem(piece, autoGetGroup); item.IsValid())
            items.push_back(std::move(item));
    }
    return items;
}

// A group name stays as written, since ToItem draws only when asked.
RewardPackItem RewardPackItemConverter::ReadJson(const engine::Json& json) {
    return RewardPackItem::ToItem(json.AsString());
}

engine::Json RewardPackItemConverter::WriteJson(const RewardPackItem& item) {
    return item.ToString();
}
