/*
 * Gives each Object a slot whose generation tells a Ref whether its target still lives.
 * Destruction raises the generation, so older Refs test false, and puts the slot on a free list
 * for the next Object.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"
#include "engine/core/Statics.h"

#include <deque>
#include <memory>

namespace {

std::size_t liveCount = 0;
std::unique_ptr<Object> runOwner;
const StaticReset resetRunOwner(Lifetime::Run, [] { runOwner.reset(); });

} // namespace

Object::Object()
{
    // Never freed: handles in statics may look at their slots until the process ends.
    static auto* slots = new std::deque<Slot>;
    slot = firstFreeSlot != nullptr ? firstFreeSlot : &slots->emplace_back();
    firstFreeSlot = slot->nextFree;
    ++liveCount;
}

Object::~Object()
{
    ++slot->generation;
    slot->nextFree = firstFreeSlot;
    firstFreeSlot = slot;
    --liveCount;
}

std::size_t Object::LiveCount()
{
    return liveCount;
}

void Object::ThrowDeadRef(const std::type_info& pointerType, bool wasSet)
{
    std::string type = Demangle(pointerType.name());
    // Drops the "*" that ends the name of a pointer type.
    type.pop_back();
    throw Error("followed a Ref<" + type + (wasSet ? "> whose object is gone" : "> that is not set"));
}

Owner RunOwner()
{
    // After a run's reset the next call makes a new owner, and Refs to the former one stay dead.
    if (!runOwner)
        runOwner = std::make_unique<Object>();
    return runOwner.get();
}
