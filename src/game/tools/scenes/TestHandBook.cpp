/*
 * Lists the unit table's rows by id and lays one group of them out as a grid under itemRoot.
 * OnCreate loads the tables that every tab reads. A tab's handler collects ids and passes them to
 * OpenTab, which stores the tab's name before InitItems runs, because TabGrid chooses the cells
 * from that name.
 */
#include "game/tools/scenes/TestHandBook.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Localization.h"
#include "game/frame/ResMgr.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/tools/ToolKit.h"

REGISTER_COMPONENT(TestHandBook);

namespace {

constexpr float kFirstRowDrop = 600;

std::vector<int> RowIdsWhere(bool (*isWanted)(int id))
{
    std::vector<int> ids = SoldiersCfgMgr::Instance().Dict().Keys();
    std::erase_if(ids, [isWanted](int id) { return !isWanted(id); });
    return ids;
}

} // namespace

void TestHandBook::Bind(Binder& bind)
{
    BIND_REQUIRED(itemRoot, item);
    BIND_HANDLERS(OnClickSoldiers, OnClickHero, OnClickBoss, OnClickMonster);
}

void TestHandBook::OnCreate()
{
    ToolKit::LoadTables();
}

std::vector<int> TestHandBook::GetSoldiersIds()
{
    // The type is looked up by the id without its last two digits. Of the rows 12'301 to 12'310,
    // those ending in 1, 5 and 0 can pass.
    return RowIdsWhere([](int id) {
        return Global::GetBattleUnitTypeById(id / 100) == BattleUnitType::Soldiers && (id % 10 == 1 || id % 5 == 0);
    });
}

std::vector<int> TestHandBook::GetHeroIds()
{
    return RowIdsWhere([](int id) { return id >= 10'000 && id <= 30'000 && id % 10 == 0; });
}

std::vector<int> TestHandBook::GetBossIds()
{
    return RowIdsWhere([](int id) { return id >= 400'000; });
}

std::vector<int> TestHandBook::GetMonsterIds()
{
    return RowIdsWhere([](int id) { return id >= 100'000 && id <= 400'000; });
}

void TestHandBook::OpenTab(std::string type, const std::vector<int>& ids)
{
    _curType = std::move(type);
    InitItems(ids);
}

TestHandBook::Grid TestHandBook::TabGrid() const
{
    constexpr Grid kLargeUnits{3, {500, 500}};
    constexpr Grid kSmallUnits{6, {320, 300}};
    return _curType == "hero" || _curType == "boss" ? kLargeUnits : kSmallUnits;
}

void TestHandBook::RemoveAllItems()
{
    // Hidden first, so that old entries cannot show beside the new ones should their destruction
    // take effect later.
    for (const Ref<Node>& entry : itemRoot->Children())
        entry->SetActive(false);
    itemRoot->DestroyChildren();
}

void TestHandBook::InitItems(const std::vector<int>& ids)
{
    RemoveAllItems();
    int index = 0;
    for (const int id : ids)
        InitItem(id, index++);

    const Grid grid = TabGrid();
    // Rounds up: 7 entries in 3 columns take (7 + 2) / 3 = 3 rows, and no entries take none.
    const int rows = (index + grid.columns - 1) / grid.columns;
    const Ref<Node> sheet = itemRoot->Parent();
    // Entries are placed in itemRoot's units but the sheet is measured in its parent's, hence the
    // scale. Three rows of 500 need 2100, or 1050 at half scale.
    sheet->SetHeight((kFirstRowDrop + grid.cell.y * static_cast<float>(rows)) * itemRoot->Scale().y);
    sheet->SetAnchoredPosition({});
}

void TestHandBook::InitItem(int id, int index)
{
    const Grid grid = TabGrid();
    const int row = index / grid.columns;
    const Ref<Node> entry = GetItem();
    // With 3 columns of 500, index 7 is in row 2, column 1, at (500, -1600).
    entry->SetLocalPosition({grid.cell.x * static_cast<float>(index % grid.columns),
                             -grid.cell.y * static_cast<float>(row) - kFirstRowDrop});

    const SoldiersCfg& unit = SoldiersCfgMgr::Instance().Dict().At(id);
    const auto picture = entry->Child(0)->Get<Image>();
    picture->SetSprite(ResMgr::LoadSprite(Global::strSoldiersPath + unit.res + "/idel_00"));
    // Needs the sprite to be set already, as the size comes from it.
    picture->SetNativeSize();

    const SkillCfg* skill = unit.skillId > 0 ? SkillCfgMgr::Instance().GetDataByID(unit.skillId) : nullptr;
    int child = 1;
    // Fills children 1 to 5 in this order. The level is the id's last digit, with 0 read as 10:
    // 12'303 is Lv 3, 12'310 is Lv 10.
    for (const std::string& text :
         {Localization::Get(unit.name) + "  Lv " + ToText(id % 10 == 0 ? 10 : id % 10), ToText(id), unit.res,
          skill ? Localization::Get(skill->name) : "", skill ? ToText(unit.skillId) : ""})
        entry->Child(child++)->Get<Text>()->SetText(text);
}
