#include "game/fx/TrailEffect.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(TrailEffect);

namespace {

constexpr float kGhostAlpha = 0.7f;
constexpr float kGhostSeconds = 0.2f;

} // namespace

void TrailEffect::Bind(Binder& bind)
{
    BIND_REQUIRED(sprite);
    BIND_FIELDS(order, interval);
}

void TrailEffect::Update()
{
    totalTime += Time::Delta();
    if (totalTime >= interval)
        SpawnTrail();
}

Ref<SpriteRenderer> TrailEffect::GetTrail()
{
    if (!poolStack.empty()) {
        const Ref<SpriteRenderer> ghost = poolStack.back();
        poolStack.pop_back();
        return ghost;
    }
    const auto ghost = Node::Create(node->Name() + "_trail")->Add<SpriteRenderer>();
    ghost->SetSprite(sprite);
    ghost->SetSortingOrder(order);
    return ghost;
}

void TrailEffect::SpawnTrail()
{
    const Ref<SpriteRenderer> ghost = GetTrail();
    const Ref<Node> model = node->Child(0);
    ghost->node->SetActive(true);
    ghost->node->SetParentKeepingLocal(node->Parent());
    ghost->node->SetPosition(model->Position());
    ghost->node->SetScale(model->Scale());
    ghost->node->SetRotation(model->Rotation());
    ghost->SetColor(Color::White().WithAlpha(kGhostAlpha));
    Tweens::ToAlpha(ghost, 0, kGhostSeconds).SetOwner(this).OnDone([this, ghost] {
        poolStack.push_back(ghost);
        ghost->node->SetActive(false);
    });
}
