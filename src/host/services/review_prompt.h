#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

namespace host {

class Bridge;

// The desktop has no store to review the game in, so the host asks on a card of its own over the game, as a phone's
// review prompt does: five stars to choose from, and a button to send the rating or to leave it. As on a phone, the
// game hears nothing back; the rating goes only to the log.
void DefineReviewPrompt(Bridge& bridge);

class ReviewCard : public Component {
public:
    void Describe(Fields& fields) override;
    int Rating() const { return m_rating; }

private:
    void OnStarted() override;
    void Rate(int rating);
    void OnSubmitTapped();
    void OnNotNowTapped();

    std::vector<Ref<engine::Button>> stars;
    Ref<engine::Button> submit;
    int m_rating = 0;
};

} // namespace host
