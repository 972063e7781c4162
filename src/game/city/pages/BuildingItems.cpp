/*
 * Fills the parts that the building dialogs share: rows of figures with their increases, and a
 * strip of icons for what a level unlocks. InitItemGroup looks up the current and next
 * configuration rows, CollectRows picks the figures that earn a row, and ShowInfoItems stacks
 * them. The strip first decides whether it appears at all, then takes icons from two pools that
 * grow when needed and are reused later. Its scale factor has to be known before the first icon is
 * placed. A tap on a building icon shows a tip above it.
 */
#include "game/city/pages/BuildingItems.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersIconItem.h"
#include "game/city/MainCityDataMgr.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(BuildingInfoItem);
REGISTER_COMPONENT(BuildingInfoItemGroup);
REGISTER_COMPONENT(BuildingIconItem);
REGISTER_COMPONENT(BuildingUnLockHanlder);

void BuildingInfoItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBg01, textValue, textAddValue);
}

void BuildingInfoItem::InitItem(int row, int value, int addValue, const std::string& suffix)
{
    // Rows count from 0, so rows 1 and 3 have the backdrop while rows 0 and 2 go without.
    tranBg01->SetActive(row % 2 == 1);
    textValue->SetText(Utils::FormatUnit(value) + suffix);
    // The text is blanked when nothing is added, because a reused row may still hold the increase
    // of an earlier building.
    textAddValue->SetText(addValue == 0 ? "" : "+" + Utils::FormatUnit(addValue));
}

void BuildingInfoItemGroup::Bind(Binder& bind)
{
    BIND_REQUIRED(infoItemList);
}

void BuildingInfoItemGroup::InitItemGroup(BuildingType type, bool showsIncreases, PageType page)
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    buildingType = type;
    isShowAddValue = showsIncreases;
    fromPageType = page;
    cfg = city.GetBuildingCurLevelCfg(type);
    // At the top level nextCfg stays null, and CollectRows then falls back to the plain figures
    // even if increases were asked for.
    nextCfg = city.IsBuildingFullLevel(type) ? nullptr
                                             : city.GetBuildingCfg(type, Game::user->GetBuildingData(type).level + 1);
    ShowInfoItems();
}

std::vector<BuildingInfoItemData> BuildingInfoItemGroup::CollectRows() const
{
    const bool showsIncreases = nextCfg != nullptr && isShowAddValue;
    std::vector<BuildingInfoItemData> rows;
    std::size_t item = 0;
    // The order of these members must match infoItemList, since item counts through both. It also
    // advances past a skipped figure, so each figure keeps its own widget.
    for (const auto figure :
         {&BuildingCfg::hp, &BuildingCfg::population, &BuildingCfg::maxGold, &BuildingCfg::maxWood}) {
        const int increase = showsIncreases ? nextCfg->*figure - cfg->*figure : 0;
        // With increases, an unchanged figure gets no row: hit points going from 500 to 600 give
        // 500 and +100, while a population that stays at 10 is left out. Without increases, a
        // figure is left out when it is zero.
        if ((showsIncreases ? increase : cfg->*figure) > 0)
            rows.push_back({infoItemList.at(item), cfg->*figure, increase, ""});
        ++item;
    }
    // The hourly rates appear only in the plain view, with an increase of 0.
    if (showsIncreases)
        return rows;

    const BuildingProductionInfo hourly = MainCityDataMgr::Instance().GetProductionPreHourByBuildingType(buildingType);
    // Four figures came before, so gold per hour uses widget 4 and wood per hour widget 5.
    for (const int amount : {hourly.gold, hourly.wood}) {
        if (amount > 0)
            rows.push_back({infoItemList.at(item), amount, 0, "/h"});
        ++item;
    }
    return rows;
}

void BuildingInfoItemGroup::ShowInfoItems()
{
    constexpr float kRowHeight = 55;
    constexpr std::size_t kRowsOverTheUnlocks = 2;
    // Widgets that the last building used but this one does not would otherwise stay on screen.
    for (const Ref<BuildingInfoItem>& item : infoItemList)
        item->node->SetActive(false);

    std::vector<BuildingInfoItemData> rows = CollectRows();
    // The minimum matters: resizing a shorter list up to two would append rows with a null item,
    // which the loop below dereferences.
    if (buildingType == BuildingType::MainBuilding && fromPageType != PageType::BuildingInfoPage)
        rows.resize(std::min(rows.size(), kRowsOverTheUnlocks));
    int k = 0;
    for (const BuildingInfoItemData& row : rows) {
        row.item->node->SetActive(true);
        // The position follows the place among the shown rows and not the widget's index, so
        // skipped figures leave no gap. The third shown row sits at -110.
        row.item->node->SetLocalPosition({0, -kRowHeight * static_cast<float>(k)});
        row.item->InitItem(k++, row.value, row.addValue, row.strSuffix);
    }
}

void BuildingIconItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgIcon, imgIconShadow);
    BIND_HANDLERS(OnClickBuildingIconItem);
}

void BuildingIconItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    unLockId = Unbox<int>(data);
    // An id that stands for no building takes a picture named after the id itself, such as
    // "UnLockFunc_7". A building takes the picture of its first level.
    const BuildingType type = MainCityDataMgr::UnLockFuncIdChangeToBuildingType(unLockId);
    const Sprite sprite = ResMgr::GetMainCityBuilding(type == BuildingType::None
                                                          ? "UnLockFunc_" + ToText(unLockId)
                                                          : MainCityDataMgr::Instance().GetBuildingCfg(type, 1)->res);
    for (const Ref<Image>& image : {imgIcon, imgIconShadow}) {
        image->SetSprite(sprite);
        image->SetNativeSize();
    }
}

void BuildingIconItem::OnClickBuildingIconItem()
{
    constexpr Vec2 kAboveTheIcon{0, 40};
    Game::uiMgr->ShowUnLockTips(Localization::Get("unlockTip_title_" + ToText(unLockId)),
                                Localization::Get("unlockTip_info_" + ToText(unLockId)),
                                node->Position() + kAboveTheIcon);
}

void BuildingUnLockHanlder::Bind(Binder& bind)
{
    BIND_REQUIRED(templateSoldiersIconItem, templateBuildingIconItem, box);
}

void BuildingUnLockHanlder::Show(const BuildingCfg* row, const BuildingUpgradeParam& param)
{
    // The null test has to come before the id lists are read. Joining the three lists lets one
    // test cover them: a single id in any of them is enough to show the strip.
    const bool isShown = param.buildingType == BuildingType::MainBuilding && row != nullptr &&
                         param.upgradeLimitType != BuildingUpgradeLimitType::BuildingMaxLevel &&
                         !(row->unLockSoldiers + row->unLockHero + row->unLockFunc).empty();
    node->SetActive(isShown);
    if (isShown)
        ShowUnLockItems(*row);
}

namespace {

constexpr float kIconScale = 0.38f;
constexpr float kIconSpacing = 90;
constexpr Vec2 kFirstIcon{84, -45};

} // namespace

// Takes the oldest icon that is not in use, or makes one.
template <class Item>
Ref<Item> BuildingUnLockHanlder::PlaceIcon(std::vector<Ref<Item>>& made, const Prefab& prefab, int place)
{
    // An icon's own active flag marks it as taken. ShowUnLockItems clears that flag on both pools,
    // which is what makes the icons free again.
    const auto unused = std::ranges::find_if(made, [](const Ref<Item>& item) { return !item->node->IsActiveItself(); });
    const Ref<Item> icon = unused != made.end() ? *unused : made.emplace_back(prefab.Make<Item>(node));
    icon->node->SetActive(true);
    icon->node->SetScale(kIconScale * fit);
    // The first icon's slot keeps its left edge, and each slot is narrowed alike.
    const float slotLeft = kFirstIcon.x - kIconSpacing / 2;
    // At full size the slots start at 39 and are 90 wide, so the icons sit at 84, 174 and so on.
    // With fit at 0.5 a slot is 45 wide, and they sit at 61.5 and 106.5.
    const float slot = kIconSpacing * fit;
    icon->node->SetLocalPosition({slotLeft + slot * (static_cast<float>(place) + 0.5f), kFirstIcon.y});
    return icon;
}

void BuildingUnLockHanlder::ShowUnLockItems(const BuildingCfg& cfg)
{
    // Both pools are released before any icon is placed; otherwise PlaceIcon would make new ones
    // on each call.
    for (const Ref<SoldiersIconItem>& icon : soldiersIconItems)
        icon->node->SetActive(false);
    for (const Ref<BuildingIconItem>& icon : buildingIconItems)
        icon->node->SetActive(false);

    const auto count = static_cast<float>(MainCityDataMgr::IdsOf(cfg.unLockSoldiers).size() +
                                          MainCityDataMgr::IdsOf(cfg.unLockHero).size() +
                                          MainCityDataMgr::IdsOf(cfg.unLockFunc).size());
    // As much room on the right of the last slot as on the left of the first.
    const float slotLeft = kFirstIcon.x - kIconSpacing / 2;
    // The local position is that of the pivot, so the pivot's share of the width is taken off to
    // reach the left edge.
    const float boxLeft = box->LocalPosition().x - box->Pivot().x * box->Size().x;
    const float room = box->Size().x - 2 * (slotLeft - boxLeft);
    // With the box's left edge at 0 and a width of 528, the room is 450. Five icons fit at full
    // size, and six shrink to 450 / 540, about 0.83. The cap of 1 keeps a short row from growing,
    // and an empty row avoids a division by zero.
    fit = count > 0 ? std::min(1.0f, room / (kIconSpacing * count)) : 1;

    int place = 0;
    // The place runs on through both loops, so soldiers come first, then heroes, then features,
    // without a gap.
    for (const std::string& units : {cfg.unLockSoldiers, cfg.unLockHero}) {
        for (const int id : MainCityDataMgr::IdsOf(units)) {
            const Ref<SoldiersIconItem> icon = PlaceIcon(soldiersIconItems, templateSoldiersIconItem, place++);
            icon->InitSoldiersIconItem(id);
            icon->SetIsShowUnlockTips(true);
        }
    }
    for (const int id : MainCityDataMgr::IdsOf(cfg.unLockFunc)) {
        // Two arguments read the place here, so it is raised in a statement of its own.
        PlaceIcon(buildingIconItems, templateBuildingIconItem, place)->UpdateItem(id, place);
        ++place;
    }
}
