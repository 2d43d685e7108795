#pragma once

#include "engine/prelude.h"

namespace match3 {

class CollectionModel;
class Conveyor;

// Shows one piece of a conveyor belt.
class ConveyorView : public Component {
public:
    Shared<Conveyor> model;
    int form = 0; // Which of its two looks it shows.

    void ChangeForm() { form = 1 - form; }
};

// Shows a toy, an antique or a mouse.
class Collection : public Component {
public:
    Shared<CollectionModel> Model;
};

} // namespace match3
