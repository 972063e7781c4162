#pragma once

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/fx/PanicEffect.h"

#include <memory>
#include <optional>

class Farmer;

// The house on an island's adornment and its three farmers, who work for show and hide from a fight.
class Farm : public Component {
public:
    void Bind(Binder& bind) override;

    void ReInitFarm(bool isPlayers);
    void Clear();

    bool IsFighting() const { return isFighting; }
    void SetIsFighting(bool fights);
    void EndFight() { ReInitFarm(isPlayer); }
    // The island has been taken.
    void ChangeToPlayer();

    void FarmerGotoWork(Farmer& farmer, float delay);
    static void ShakeAtcion(Ref<Node> spot, bool isFellingWood);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override { Clear(); }
    void Update() override;

    void ShowOwnersHouse();
    void StartFight();
    void CloseDoorIfAllInside();
    void CloseDoor();

    static constexpr int farmerCount = 3;

    Ref<SpriteRenderer> sprHouse;
    Ref<SpriteRenderer> sprPanic;
    // The goods that are carried home.
    Sprite sprTree;
    Sprite sprGold;
    std::vector<Ref<Node>> trees;
    std::vector<Ref<Node>> golds;

    Sprite spDoorOpen;
    Sprite spDoorClose;
    std::vector<std::shared_ptr<Farmer>> farmers;
    bool isFighting = false;
    bool isPlayer = false;
    std::optional<PanicEffect> panicEffect;
    // The farmers' waits end inside the steps of a fight, whose course must not hang on their choices.
    std::optional<RandomSource> dice;
};

// The bubble over the city's farmhouse.
class FarmerHouseInfo : public Component {
public:
    void Bind(Binder& bind) override;

    // Shrinks it away when it is shown.
    void ShowAction();
    void HideAction();
    void Hide() { node->SetActive(false); }

private:
    Tween tweenScale;
};
