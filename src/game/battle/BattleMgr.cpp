#include "game/battle/BattleMgr.h"

#include "game/battle/BulletManager.h"

// TODO(#7): everything.
void BattleMgr::Tick(float /*dt*/) {}
void BattleMgr::Clear() {}
void BulletManager::Clear() {}
