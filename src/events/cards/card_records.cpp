/*
 * Defines the stored keys for the credits, the album record and a guide flag.
 */
#include "events/cards/card_records.h"

const StoredInt CardAlbumRecord::CardCredits{"SaveKey_CardCredits", BackedUp{94}};
const StoredText CardAlbumRecord::CollectCard{"SaveKey_CollectCard", BackedUp{95}};
const StoredFlag CardAlbumRecord::FirstCardGuide{"_first_card_guide", BackedUp{96}};
