#pragma once

// Where a live event stands.
enum class ActivityState { None, Playing, Error, Closed, Preview, ShowLastReward, Downloading };

// The event is under way and open to the player.
template <class Activity>
bool RunsForThePlayer(const Activity& activity) {
    return activity.ActivityState_ == ActivityState::Playing && activity.IsUnlock();
}

// Where the download of its assets stands.
enum class RemoteAssetState { None, Downloading, Ready, Fail };

// How far a lasting activity has come with its start.
enum class ActivityModuleState { None, Success, Error, Closed, NeedRefresh, Initializing };
