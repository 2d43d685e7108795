#pragma once

#include "core/globals/bundle_item.h"
#include "platform/common/event_bus.h"
#include "services/cloud/server_message.h"

// Carries out the orders that the server pushes to a running game: gems, coins, a purchase or board objects.
class Snap_Message : public ServerMessage {
public:
    static constexpr const char* CollectionName = "messages";

    static Shared<Snap_Message> Instance() { return GetMessage<Snap_Message>(CollectionName); }

    // Starts listening to the pushes, once.
    void SnapShotFirestore();
    static void HandlePlayerEvent(const GrpcEvent& grpcEvent) { SnapData(grpcEvent.Name, grpcEvent.Params); }
    // An order that is unknown or malformed does nothing.
    static void SnapData(Text action, const engine::Json& Data);
    // Drops each object now when the player is where it belongs, and otherwise saves it for then.
    static Task<> DropItems(std::vector<BundleItem> BundleItems);

    std::string GetMessageName() const override { return CollectionName; }
    std::string LocalDataToJson() override;

private:
    static inline bool isRegister = false;
};
