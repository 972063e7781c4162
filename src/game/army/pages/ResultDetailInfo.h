#pragma once

#include "engine/scene/Component.h"
#include "game/rules/BattleUnitType.h"

class SoldiersIconItem;

// The result page's panel with the losses of both sides, two kinds to a row.
class ResultDetailInfo : public Component {
public:
    using Items = std::vector<Ref<SoldiersIconItem>>;

    void Bind(Binder& bind) override;
    // Adds rows as they are needed.
    void UpdateItems(Items& items, const std::vector<SoliderData>& losses);

    // At least two rows each.
    Items mySoldiersIconItems;
    Items otherSoliderIconItems;

private:
    void OnEnabled() override;
};
