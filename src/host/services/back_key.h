#pragma once

namespace host {

// Takes the back key from the game for a card of the host's that covers it, as a phone's own screens do: no panel
// under the card hears it. True in the frame that the key is let go, when the card closes.
bool TakeBackKey();

} // namespace host
