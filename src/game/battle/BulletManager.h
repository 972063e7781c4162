#pragma once

#include "engine/core/Ref.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class Bullet;

// The pool of projectiles, and the list of those in flight. The battle's step ticks them.
class BulletManager {
public:
    // Ready to be placed and fired. An id without a row is logged and gives nothing.
    static Ref<Bullet> GetBullet(int id);
    static void RecoverBullet(Ref<Bullet> bullet);
    static void Tick(float dt);
    static int GetActiveCount() { return static_cast<int>(activeBullets.size()); }
    // Takes back all that are in flight; none of them hits.
    static void Clear();
    static void ClearCache() { cacheBullets.clear(); }

private:
    static inline std::map<std::string, std::deque<Ref<Bullet>>> cacheBullets;
    static inline std::vector<Ref<Bullet>> activeBullets;
    static const class StaticReset reset;
};
