#pragma once

// What creatures call out.
class Shouts {
public:
    static void LoadShouts();
};
