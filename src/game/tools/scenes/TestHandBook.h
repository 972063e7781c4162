#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

// A sheet of the unit table's rows, each with its art, name, level and skill. It runs without the game's root object.
class TestHandBook : public Component {
public:
    void Bind(Binder& bind) override;

    // Row ids, in the table's order.
    static std::vector<int> GetSoldiersIds();
    static std::vector<int> GetHeroIds();
    static std::vector<int> GetBossIds();
    static std::vector<int> GetMonsterIds();

private:
    struct Grid {
        int columns;
        Vec2 cell;
    };

    void OnCreate() override;
    void OnStart() override { OnClickSoldiers(); }

    void OnClickSoldiers() { OpenTab("soldier", GetSoldiersIds()); }
    void OnClickHero() { OpenTab("hero", GetHeroIds()); }
    void OnClickBoss() { OpenTab("boss", GetBossIds()); }
    void OnClickMonster() { OpenTab("monster", GetMonsterIds()); }

    void OpenTab(std::string type, const std::vector<int>& ids);
    Grid TabGrid() const;
    void InitItems(const std::vector<int>& ids);
    void InitItem(int id, int index);
    Ref<Node> GetItem() const { return item.Make(itemRoot); }
    void RemoveAllItems();

    // Its parent is the content of a scroll view.
    Ref<Node> itemRoot;
    // Its children are the picture and five texts.
    Prefab item;
    std::string _curType = "hero";
};
