/*
 * Builds the tooltip's text for a counter and fits the background to it. ShowAction takes a fixed
 * text for soldiers and medals, while DescribeResource composes one for gold and wood from blocks
 * that AddBlock makes. The text has to be set before its height is measured, and both come before
 * the tween starts.
 */
#include "game/home/TopBarTips.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainCityDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/ui/behaviours/BhvTweenTips.h"

REGISTER_COMPONENT(TopBarTips);

namespace {

constexpr float kTextTop = -26;
constexpr float kResourceTextTop = -32;
constexpr float kBottomMargin = 28;

// A total under its heading, then the share of each building that has one.
template <class ShareOf>
void AddBlock(std::vector<std::string>& paragraphs, const char* headingKey, std::int64_t total, ShareOf shareOf)
{
    paragraphs.push_back(Localization::Get(headingKey) + "\n" + ToText(total));
    for (const BuildingType type : MainCityDataMgr::Instance().GetBuildingAllTypes()) {
        // A building at level 0 counts as 0 without asking shareOf, and a share of 0 gets no
        // paragraph.
        if (const int share = Game::user->GetBuildingData(type).level > 0 ? shareOf(type) : 0; share > 0)
            paragraphs.push_back(
                Format("    {0}\n    {1}", Localization::Get("BuildingName" + ToText(static_cast<int>(type))), share));
    }
}

std::string DescribeResource(int propType)
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    const bool isGold = propType == PropType::Gold;
    // A pointer to the member to read, so one code path serves both resources.
    const auto income = isGold ? &BuildingProductionInfo::gold : &BuildingProductionInfo::wood;

    std::vector<std::string> paragraphs{Localization::Get(isGold ? "common_prop_101" : "common_prop_103")};
    // Without any income the hourly block is left out, heading included; the capacity block below
    // is added even when its total is 0.
    if (const int hourly = city.GetAllProductionPreHour().*income; hourly > 0)
        AddBlock(paragraphs, "Bank_Desc1", hourly,
                 [&](BuildingType type) { return city.GetProductionPreHourByBuildingType(type).*income; });
    AddBlock(paragraphs, "TopbarTipsDesc1", isGold ? city.maxGold : city.maxWood, [&](BuildingType type) {
        return isGold ? city.GetGoldCapacityByBuildingType(type) : city.GetWoodCapacityByBuildingType(type);
    });
    return Join(paragraphs, "\n\n");
}

} // namespace

void TopBarTips::Bind(Binder& bind)
{
    BIND_REQUIRED(tweenTips, imgTipsBg, textDesc);
}

void TopBarTips::ShowAction(int propType, float x)
{
    node->SetLocalPosition({x, node->LocalPosition().y});
    const bool isResource = propType == PropType::Gold || propType == PropType::Wood;
    const char* key = propType == PropType::Soldiers ? "TopbarTipsDesc3"
                      : propType == PropType::Medal  ? "TopbarTipsDesc4"
                                                     : "";
    const float top = isResource ? kResourceTextTop : kTextTop;
    textDesc->align = TextAlign::TopLeft;
    textDesc->node->SetLocalPosition({0, top});
    textDesc->SetText(isResource ? DescribeResource(propType) : Localization::Get(key));
    // The top is negative, so subtracting it adds the space above the text: a text 200 high at -32
    // gives 200 + 32 + 28 = 260.
    imgTipsBg->node->SetHeight(textDesc->PreferredHeight() - top + kBottomMargin);
    tweenTips->ShowAction();
}

void TopBarTips::HideAction()
{
    tweenTips->HideAction([this] { node->SetActive(false); });
}
