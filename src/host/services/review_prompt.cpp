/*
 * Answers the game's "inAppReview" call by raising a card made from "host/review". A tap on a star
 * goes through Rate, which keeps the rating, the star pictures and the submit button in step.
 * Submitting or declining destroys the card.
 */
#include "host/services/review_prompt.h"

#include "engine/log.h"
#include "host/bridge.h"
#include "host/services/card_showing.h"

namespace host {

REGISTER_COMPONENT(ReviewCard);

void DefineReviewPrompt(Bridge& bridge) {
    bridge.Define("inAppReview", [] {
        // One card at a time: a second request while it shows is answered by the card already there.
        static Ref<ReviewCard> shown;
        if (shown)
            return;
        const Ref<SceneObject> card = Instantiate("host/review");
        card->KeepAcrossScenes();
        shown = card->GetComponent<ReviewCard>();
        ShowOnceRead(card);
    });
}

void ReviewCard::Describe(Fields& fields) {
    fields.Add("stars", stars);
    fields.Add("submit", submit);
    fields.Handler("OnSubmitTapped", this, &ReviewCard::OnSubmitTapped);
    fields.Handler("OnNotNowTapped", this, &ReviewCard::OnNotNowTapped);
}

void ReviewCard::OnStarted() {
    // Each handler keeps its own copy of the index, so a tap on the third star, index 2, gives a
    // rating of 3.
    for (int star = 0; star < std::ssize(stars); ++star)
        stars[star]->Clicked.Subscribe(this, [this, star] { Rate(star + 1); });
    Rate(0);
}

void ReviewCard::Rate(int rating) {
    m_rating = rating;
    // A rating of 3 fills indices 0 to 2 and empties the rest; 0 empties them all.
    for (int star = 0; star < std::ssize(stars); ++star) {
        if (const auto icon = stars[star]->Object()->Find("Icon")->GetComponent<engine::Image>())
            icon->SetPicture(star < rating ? "ui/icon_star" : "ui/icon_star_empty");
    }
    submit->interactable = rating > 0;
}

void ReviewCard::OnSubmitTapped() {
    if (m_rating == 0)
        return;
    engine::Log::Info("[host] the player rated the game {} of 5", m_rating);
    Destroy(Object());
}

void ReviewCard::OnNotNowTapped() {
    Destroy(Object());
}

} // namespace host
