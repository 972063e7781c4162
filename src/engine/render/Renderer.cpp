/*
 * Gives renderers the key they are sorted by, and turns layer names into ranks that compare as
 * numbers. Names from code and from field text both go through FindLayer and differ only in how
 * they fail.
 */
#include "engine/render/Renderer.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(SortedTogether);

namespace {

std::optional<SortingLayer> FindLayer(std::string_view name)
{
    static const std::vector<std::string> names =
        SplitWords(Resources::Read("Settings/sorting-layers", ".txt").value_or("Default"));
    const auto found = std::ranges::find(names, name);
    if (found == names.end())
        return std::nullopt;
    // With the words "Back Default Front", Back gets -1, Default 0 and Front 1.
    return SortingLayer{static_cast<int>(found - std::ranges::find(names, "Default"))};
}

} // namespace

SortingLayer SortingLayer::Named(std::string_view name)
{
    if (const std::optional<SortingLayer> layer = FindLayer(name))
        return *layer;
    throw Error("there is no sorting layer \"" + std::string(name) + "\"");
}

void ParseField(SortingLayer& field, const FieldText& text)
{
    const std::optional<SortingLayer> layer = FindLayer(text.value);
    if (!layer)
        text.Fail("is no sorting layer");
    field = *layer;
}

void Renderer::Bind(Binder& bind)
{
    BIND_FIELDS(sortingLayer, order);
}

Renderer::Depth Renderer::SortingDepth() const
{
    const float y = node->Position().y;
    // Negated because the greater depth is in front: y 2 gives -2, behind y -1 with 1. A NaN would
    // compare with nothing and upset the sorting, so it counts as 0.
    return {sortingLayer.rank, order, IsOverlay() || std::isnan(y) ? 0 : -y};
}

void SortedTogether::Draw(Painter& painter)
{
    painter.DrawSorted(*node, this);
}
