/*
 * Matches an element's tag against the readable name of a C++ type.
 */
#include "engine/assets/DataAsset.h"

#include "engine/core/Error.h"

bool DataAsset::IsElementOf(const Element& element, const std::type_info& type)
{
    return element.tag == Demangle(type.name());
}
