/*
 * Throws the error for a box of the wrong type, naming both.
 */
#include "engine/core/Args.h"

#include "engine/core/Error.h"

void ThrowWrongType(const std::type_info& wanted, const std::type_info& found)
{
    throw Error("expected " + Demangle(wanted.name()) + " but was given " + Demangle(found.name()));
}
