#pragma once

#include "engine/scene/Component.h"

#include <array>

class Image;
class Text;

// One figure of a unit's page: its icon, its title and its value.
class SoldiersInfoItem : public Component {
public:
    enum Row { Level, Kind, Hp, Defence, Attack, Range, Interval, KnockBack, RowCount };

    static constexpr std::array<const char*, RowCount> strIconArr{"iconLevel",       "iconSoldiersType", "iconHp",
                                                                  "iconDef",         "iconAtk",          "iconAtkRange",
                                                                  "iconAtkInverval", "iconBreakMove"};
    static constexpr std::array<const char*, RowCount> strTitleArr{
        "SoldiersInfoPageDesc1", "SoldiersInfoPageDesc2", "SoldiersInfoPageDesc3", "SoldiersInfoPageDesc4",
        "SoldiersInfoPageDesc5", "SoldiersInfoPageDesc6", "SoldiersInfoPageDesc7", "SoldiersInfoPageDesc8"};
    // A range is shown as so many times its length on the map.
    static constexpr float kRangeScale = 10;

    void Bind(Binder& bind) override;
    void InitItem(int id, int row, const std::string& value, bool showEffect);

private:
    void ShowIconAndTitle(int id);
    void ShowUpgradeEffect();

    // The stripe of every other line, and the plate of all.
    Ref<Node> tranBg01;
    Ref<Node> tranBg02;
    Ref<Image> imgIcon;
    Ref<Text> textValue;
    Ref<Text> textName;

    int index = 0;
    std::string lastShowValue;
};
