#pragma once

#include "engine/core/Callback.h"

struct Product;

// What covers the game in place of an advertiser's video or the store's payment sheet. Each operation answers
// false, and calls nothing back, when it cannot show its sheet.
class Overlays {
public:
    virtual ~Overlays() = default;

    // `onWatched` is called when the video has run for `seconds`, `onClosed` when the player closes it.
    virtual bool ShowVideo(float seconds, Action onWatched, Action onClosed) = 0;
    // `onAnswer` gets true for buy and false for cancel.
    virtual bool ShowPurchase(const Product& product, Callback<bool> onAnswer) = 0;
};
