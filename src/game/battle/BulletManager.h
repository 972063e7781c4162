#pragma once

// The pool of projectiles.
// TODO(#7): everything.
class BulletManager {
public:
    static void Clear() {}
};
