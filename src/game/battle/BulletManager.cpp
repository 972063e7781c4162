/*
 * Lends out projectiles by row id and ticks those in flight. GetBullet takes one from the queue of
 * its prefab or makes a new one, and RecoverBullet puts it back there, so a projectile is either
 * active or waiting.
 */
#include "game/battle/BulletManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "game/battle/Bullet.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/IslandManager.h"

const StaticReset BulletManager::reset(Lifetime::Scene, cacheBullets, activeBullets);

Ref<Bullet> BulletManager::GetBullet(int id)
{
    const BulletCfg* cfg = BulletCfgMgr::Instance().GetDataByID(id);
    if (cfg == nullptr) {
        Log::Error("子弹数据错误!" + ToText(id));
        return nullptr;
    }
    Ref<Bullet> bullet;
    if (auto& waiting = cacheBullets[cfg->resPrefab]; !waiting.empty()) {
        bullet = waiting.front();
        waiting.pop_front();
    } else {
        bullet = ResMgr::GetBullet(cfg->resPrefab).Make<Bullet>(Game::islandMgr->tranBulletRoot);
        // The node's name is the key under which RecoverBullet files it, so it must not be changed
        // later.
        bullet->node->SetName(cfg->resPrefab);
    }
    bullet->Init(*cfg);
    activeBullets.push_back(bullet);
    return bullet;
}

// Taken by value, because Clear passes an element of the list that the erase shortens. It must run
// once per flight, or the projectile would wait in the queue twice.
void BulletManager::RecoverBullet(Ref<Bullet> bullet)
{
    std::erase(activeBullets, bullet);
    bullet->Stop();
    bullet->node->SetActive(false);
    cacheBullets[bullet->node->Name()].push_back(bullet);
}

void BulletManager::Tick(float dt)
{
    // Runs backwards, so that a projectile that leaves the list during its own tick shifts only
    // entries already done.
    for (std::size_t i = activeBullets.size(); i-- > 0;)
        activeBullets[i]->Tick(dt);
}

void BulletManager::Clear()
{
    while (!activeBullets.empty())
        RecoverBullet(activeBullets.back());
}
