/*
 * Converts rewards between objects, a compact text and JSON, and hands a container's source and
 * target down to its rewards. Both ways of reading a container pass each reward through AddReward,
 * which gives it the container's values as a fallback. Bad text leads to empty results, while bad
 * JSON throws; FromJson accepts either form and catches the JSON errors.
 */
#include "platform/common/reward_pack.h"

#include "engine/values/numbers.h"
#include "engine/values/strings.h"

using engine::Json;
using engine::Split;

namespace Qelm::RewardPacks {

// The container's pair is kept apart from the reward's own, so stamping it never overwrites what
// the reward itself states.
void RewardPack::SetSourceAndTarget(std::string source, std::string target, bool belongToContainer) {
    (belongToContainer ? _sourceInContainer : _source) = std::move(source);
    (belongToContainer ? _targetInContainer : _target) = std::move(target);
}

std::string RewardPack::ToString() const {
    std::string text = _name + "," + std::to_string(Num);
    // With only a target, the empty source still gets its comma so that the target stays fourth:
    // "gold,5,,bag". Inherited values are written too, so they read back as the reward's own.
    if (!Source().empty() || !Target().empty())
        text += "," + Source();
    if (!Target().empty())
        text += "," + Target();
    return text;
}

RewardPack RewardPack::ToReward(std::string_view rewardStr) {
    auto pieces = Split(rewardStr, ',');
    // Pads missing fields with empty ones and cuts extra ones: "gold,5" becomes "gold", "5" and
    // two empty pieces. A count that cannot be read becomes 0, which IsValid refuses.
    pieces.resize(4);
    const RewardPack pack(pieces[0], engine::TryParseInt(pieces[1]).value_or(0), pieces[2], pieces[3]);
    return pack.IsValid() ? pack : RewardPack();
}

std::optional<RewardPack> RewardPack::JsonObjectToPack(const Json& jo) {
    if (!jo.Has("name"))
        return std::nullopt;
    // A missing count means one, so {"name":"gold"} is one gold. Zero and negative counts pass
    // here and are dropped later by AddReward.
    const std::optional<int> num = jo.Has("num") ? jo["num"].TryInt() : 1;
    if (!num)
        throw engine::JsonError("A reward's \"num\" is not a number");
    return RewardPack(jo.GetString("name"), *num, jo.GetString("source"), jo.GetString("target"));
}

Json RewardPack::PackToJsonObject(const RewardPack& rewardPack) {
    Json object = Json::Object({{"name", rewardPack.Name()}, {"num", rewardPack.Num}});
    if (!rewardPack.Source().empty())
        object.Set("source", rewardPack.Source());
    if (!rewardPack.Target().empty())
        object.Set("target", rewardPack.Target());
    return object;
}

// Each reward holds copies of these values, so assigning Source or Target directly does not reach
// the rewards already added.
void RewardPackContainer::SetSourceAndTarget(std::string source, std::string target) {
    Source = std::move(source);
    Target = std::move(target);
    for (RewardPack& reward : Rewards)
        reward.SetSourceAndTarget(Source, Target, true);
}

void RewardPackContainer::AddReward(RewardPack reward) {
    if (!reward.IsValid())
        return;
    reward.SetSourceAndTarget(Source, Target, true);
    Rewards.push_back(std::move(reward));
}

std::string RewardPackContainer::ToString() const {
    const std::string rewards = engine::Join(";", Rewards);
    return Source.empty() && Target.empty() ? rewards : Source + "," + Target + ":" + rewards;
}

RewardPackContainer RewardPackContainer::ToContainer(std::string_view rewardStr) {
    // "A,B:gold,5" has a heading and a reward part, and "gold,5" only the latter. A second colon,
    // or nothing after the first, gives a container without even the heading's source and target.
    const auto sections = Split(rewardStr, ':');
    if (sections.size() > 2 || sections.back().empty())
        return {};

    auto heading = Split(sections.size() == 2 ? sections.front() : "", ',');
    heading.resize(2);
    RewardPackContainer container(heading[0], heading[1]);
    for (const std::string& piece : Split(sections.back(), ';'))
        container.AddReward(RewardPack::ToReward(piece));
    return container;
}

RewardPackContainer RewardPackContainer::FromJson(std::string_view attachments, const std::string& source,
                                                  const std::string& target) {
    if (attachments.empty())
        return {source, target};
    // The very first character decides the form.
    if (!attachments.starts_with('['))
        return ToContainer(attachments);
    try {
        return JsonArrayToContainer(Json::Parse(attachments), source, target);
    } catch (const engine::JsonError&) {
        // One entry with a bad "num" ends up here, and the entries read before it are lost with
        // the unfinished container.
        return {source, target};
    }
}

RewardPackContainer RewardPackContainer::JsonArrayToContainer(const Json& array, std::string containerSource,
                                                              std::string containerTarget) {
    if (!array.IsArray())
        throw engine::JsonError("The rewards are not an array");
    RewardPackContainer container(std::move(containerSource), std::move(containerTarget));
    for (const Json& item : array.Items()) {
        if (auto pack = RewardPack::JsonObjectToPack(item))
            container.AddReward(std::move(*pack));
    }
    return container;
}

Json RewardPackContainer::ContainerToJsonArray(const RewardPackContainer& container) {
    return Json::ArrayOf(container.Rewards | std::views::transform(RewardPack::PackToJsonObject));
}

Json RewardPackStringJsonConverter::WriteJson(const std::optional<RewardPack>& pack) {
    // A pack that is present but empty is written as ",0", which ToReward turns back into an empty
    // pack.
    return pack ? Json(pack->ToString()) : Json();
}

Json RewardPackContainerStringJsonConverter::WriteJson(const std::optional<RewardPackContainer>& container) {
    return container ? Json(container->ToString()) : Json();
}

Json RewardPackContainerJsonConverter::WriteJson(const std::optional<RewardPackContainer>& container) {
    return container ? RewardPackContainer::ContainerToJsonArray(*container) : Json();
}

} // namespace Qelm::RewardPacks
