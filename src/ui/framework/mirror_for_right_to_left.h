#pragma once

#include "engine/prelude.h"

// Put on a panel, or on a part that is made on its own and placed in one (a row of a list, a card): in a right-to-left
// language it lays out everything below it from the right as it is made, so that rows, tracks and bars read from
// the right. Its object's own place is its parent's to turn. With `keep`, what lies below keeps its sides: a picture
// made of parts, whose pieces must stay where the picture has them. With `flip`, the object is a picture of a
// direction (an arrow), and is shown the other way round.
class MirrorForRightToLeft : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnCreated() override;

private:
    bool keep = false;
    bool flip = false;
};
