/*
 * Fills one row of a unit's page, taking icon and title from the header's tables by row number,
 * and floats the gain above the value after an upgrade. InitItem sets index first, because the
 * later steps depend on it.
 */
#include "game/army/pages/SoldiersInfoItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Rows.h"
#include "game/frame/Localization.h"
#include "game/frame/ResMgr.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"

REGISTER_COMPONENT(SoldiersInfoItem);

namespace {

constexpr int kRowsPerLine = 2;
constexpr float kKindIconScale = 0.85f;

} // namespace

void SoldiersInfoItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBg01, tranBg02, imgIcon, textValue, textName);
}

void SoldiersInfoItem::InitItem(int id, int row, const std::string& value, bool showEffect)
{
    index = row;
    ShowIconAndTitle(id);
    // Two rows share a line: rows 0 and 1 are plain, 2 and 3 striped, 4 and 5 plain again.
    tranBg01->SetActive(index / kRowsPerLine % 2 == 1);
    // Read before the new text overwrites it; ShowUpgradeEffect compares the two.
    lastShowValue = textValue->GetText();
    textValue->SetText(value);
    if (showEffect)
        ShowUpgradeEffect();
}

void SoldiersInfoItem::ShowIconAndTitle(int id)
{
    std::string icon = strIconArr.at(index);
    std::string title = strTitleArr.at(index);
    if (index == Kind && BattleUnitTypeOf(id) == BattleUnitType::Hero) {
        icon = "iconTime";
        title = "SoldiersInfoPageDesc9";
    } else if (index == Kind) {
        // The type's number completes the icon name, so type 2 gives iconSoldiersType2.
        icon += ToText(static_cast<int>(Global::GetSoldiersCfg(id)->type));
    }
    imgIcon->SetSprite(ResMgr::GetCommonIcon(icon));
    imgIcon->node->SetScale(index == Kind ? kKindIconScale : 1);
    textName->SetText(Localization::Get(title));
}

void SoldiersInfoItem::ShowUpgradeEffect()
{
    if (index < Hp || index > Range)
        return;
    // Works on the shown texts: 120 followed by 135 floats "+15". A text that does not parse, or a
    // value that did not rise, floats nothing.
    const std::optional<int> before = ParseInt(lastShowValue);
    const std::optional<int> now = ParseInt(textValue->GetText());
    if (before && now && *now > *before)
        FlyEffectMgr::Instance()->ShowFlutteringTextEffect("+" + ToText(*now - *before), textValue->node->Position());
}
