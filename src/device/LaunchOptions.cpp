/*
 * Hands out one shared, changeable set of options, registered for Lifetime::Run reset.
 */
#include "device/LaunchOptions.h"

#include "engine/core/Statics.h"

namespace {

LaunchOptions current;
const StaticReset reset(Lifetime::Run, current);

} // namespace

LaunchOptions& LaunchOptions::Current()
{
    return current;
}
