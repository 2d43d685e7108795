#pragma once

#include "platform/storage/stored_key.h"

// What the card album keeps in the store; the cloud backup carries all of it.
struct CardAlbumRecord {
    static const StoredInt CardCredits;
    static const StoredText CollectCard;
    static const StoredFlag FirstCardGuide;
};
