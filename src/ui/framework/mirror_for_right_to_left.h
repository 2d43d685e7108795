#pragma once

#include "engine/prelude.h"

// Put on a panel, or on a part that is made on its own and placed in one (a row of a list, a card): in a right-to-left
// language it lays out everything below it from the right, so that rows, tracks and bars read from the right. Its
// object's own place is its parent's to turn. With `keep`, what lies below keeps its sides: a picture made of parts,
// whose pieces must stay where the picture has them. With `flip`, the object is a picture of a direction (an arrow),
// and is shown the other way round.
//
// The direction follows the language: it is set as the object is made, again whenever the language changes while the
// object is shown, and again when it is shown after a change, as a panel or a row taken back from a pool is.
class MirrorForRightToLeft : public Component {
public:
    void Describe(Fields& fields) override;

    // Whether what lies below is laid out from the right now.
    bool IsMirrored() const { return mirrored; }
    // Whether `object` is laid out from the right now, by the nearest of these on it or above it: for code that places
    // a part after its panel or card was made.
    static bool IsMirroredAt(const SceneObject& object);

protected:
    // A copy of a turned object is turned already.
    void OnCopiedFrom(const Component& source) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Turns the layout to the language's direction, when it is not that way already.
    void FollowLanguage();

    bool keep = false;
    bool flip = false;
    bool mirrored = false;
};
