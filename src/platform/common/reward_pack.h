#pragma once

#include "engine/values/json.h"

namespace Qelm::RewardPacks {

// So many of one item or currency, with where it comes from and where it goes. Its text form is
// "name,count[,source[,target]]"; the game's RewardPackItem has a different one.
class RewardPack {
public:
    RewardPack() = default;
    RewardPack(std::string name, int num, std::string source = {}, std::string target = {})
        : Num(num), _name(std::move(name)), _source(std::move(source)), _target(std::move(target)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Its own, or else its container's.
    const std::string& Source() const { return _source.empty() ? _sourceInContainer : _source; }
    const std::string& Target() const { return _target.empty() ? _targetInContainer : _target; }
    void SetSourceAndTarget(std::string source, std::string target, bool belongToContainer = false);
    bool IsValid() const { return !_name.empty() && Num > 0; }

    std::string ToString() const;
    // A text that describes no valid reward gives an empty one.
    static RewardPack ToReward(std::string_view rewardStr);

    // {"name", "num", "source", "target"}. Nothing without a name; throws JsonError when "num" is no number.
    static std::optional<RewardPack> JsonObjectToPack(const engine::Json& jo);
    static engine::Json PackToJsonObject(const RewardPack& rewardPack);

    int Num = 0;

private:
    std::string _name;
    std::string _source;
    std::string _sourceInContainer;
    std::string _target;
    std::string _targetInContainer;
};

// Valid rewards in order, with a source and target for those that have none. Its text form is
// "[source,target:]reward;reward".
class RewardPackContainer {
public:
    RewardPackContainer() = default;
    RewardPackContainer(std::string source, std::string target)
        : Source(std::move(source)), Target(std::move(target)) {}

    int Count() const { return static_cast<int>(Rewards.size()); }
    void SetSourceAndTarget(std::string source, std::string target);
    // Ignores an invalid reward.
    void AddReward(RewardPack reward);

    std::string ToString() const;
    // Bad pieces drop out, and a bad layout gives an empty container.
    static RewardPackContainer ToContainer(std::string_view rewardStr);
    // Reads either form and never fails. The text form keeps its own source and target.
    static RewardPackContainer FromJson(std::string_view attachments, const std::string& source,
                                        const std::string& target);

    static RewardPackContainer JsonArrayToContainer(const engine::Json& array, std::string containerSource = {},
                                                    std::string containerTarget = {});
    static engine::Json ContainerToJsonArray(const RewardPackContainer& container);

    std::string Source;
    std::string Target;
    std::vector<RewardPack> Rewards;
};

// The forms in which a record may hold rewards. One that holds none is written as null.

struct RewardPackStringJsonConverter {
    static RewardPack ReadJson(const engine::Json& json) { return RewardPack::ToReward(json.AsString()); }
    static engine::Json WriteJson(const std::optional<RewardPack>& pack);
};

struct RewardPackContainerStringJsonConverter {
    static RewardPackContainer ReadJson(const engine::Json& json) {
        return RewardPackContainer::ToContainer(json.AsString());
    }
    static engine::Json WriteJson(const std::optional<RewardPackContainer>& container);
};

struct RewardPackContainerJsonConverter {
    // Throws JsonError for anything but an array of rewards.
    static RewardPackContainer ReadJson(const engine::Json& json) {
        return RewardPackContainer::JsonArrayToContainer(json);
    }
    static engine::Json WriteJson(const std::optional<RewardPackContainer>& container);
};

} // namespace Qelm::RewardPacks

using Qelm::RewardPacks::RewardPack, Qelm::RewardPacks::RewardPackContainer;
