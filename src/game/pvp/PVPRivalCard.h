#pragma once

#include "engine/core/Ref.h"

class Image;
class Text;
struct PVPRankData;

// What every view of a ladder row shows: who it is, the trophies, and the size of the army.
struct PVPRivalCard {
    void Show(const PVPRankData& row) const;

    Ref<Image> face;
    Ref<Text> name;
    Ref<Text> trophies;
    Ref<Text> army;
    // Beside it; a rival's is drawn in its colours.
    Ref<Image> armyIcon;
};
