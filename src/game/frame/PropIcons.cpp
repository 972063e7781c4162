/*
 * Finds an icon in two steps: the reward kind gives a position, and the icon type gives the list
 * to read at that position.
 */
#include "game/frame/PropIcons.h"

#include "engine/core/OrderedMap.h"

Sprite PropIcons::GetIcon(int propId, PropIconType iconType) const
{
    static const OrderedMap<int, int> dict{
        {PropType::Gold, 0},         {PropType::Wood, 1},     {PropType::Diamond, 2}, {PropType::DoubleGoldCard, 3},
        {PropType::SoldiersChip, 4}, {PropType::HeroChip, 5}, {PropType::Chip, 6},    {PropType::Medal, 7},
    };
    // All four lists must keep this order and length, as at() throws past the end: Medal with Shop
    // reads imgs3.at(7).
    const int position = dict.Get(propId, 0);
    switch (iconType) {
    case PropIconType::Shop:
        return imgs3.at(position);
    case PropIconType::Max:
        return imgs2.at(position);
    case PropIconType::More:
        return imgs1.at(position);
    default:
        return imgs.at(position);
    }
}
