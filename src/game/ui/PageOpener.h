#pragma once

#include "game/ui/PageType.h"

// The way back from a page that fills the screen, such as the shop: to the city's page or to the map's.
class PageOpener {
public:
    // Notes where the player is, and puts the city's page away.
    static PageOpener Leave();

    bool IsCity() const { return page == PageType::MainCityPage; }
    void Return() const;

private:
    // None over a page that stays on show.
    PageType page = PageType::None;
};
