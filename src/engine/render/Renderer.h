#pragma once

#include "engine/scene/Component.h"

#include <compare>

class Painter;
struct FieldText;

// One of the layers that assets/settings/sorting-layers.txt lists from back to front.
struct SortingLayer {
    // Throws when there is none of that name.
    static SortingLayer Named(std::string_view name);

    // Counted from the layer "Default".
    int rank = 0;
};

void ParseField(SortingLayer& field, const FieldText& text);

// Something that cameras draw. Renderers are sorted by layer, then by order, then with the lower world y in front;
// where all three are equal, the later one in the tree is in front.
class Renderer : public Component {
public:
    // The greater is in front.
    struct Depth {
        int layer;
        int order;
        float nearness;

        auto operator<=>(const Depth&) const = default;
    };

    void Bind(Binder& bind) override;

    void SetSortingLayer(std::string_view name) { sortingLayer = SortingLayer::Named(name); }
    void SetSortingOrder(int value) { order = value; }
    Depth SortingDepth() const;

    virtual void Draw(Painter& painter) = 0;
    // It draws its node's whole subtree, which then takes no part in the sorting around it.
    virtual bool DrawsSubtree() const { return false; }
    // No camera draws it: it lies over them all, in screen positions.
    virtual bool IsOverlay() const { return false; }

private:
    SortingLayer sortingLayer;
    int order = 0;
};

// Sorts the renderers of its subtree among themselves, and as one thing among the others: a unit with its shadow and
// its bar, say. They then go by this node's y, whatever their own.
class SortedTogether : public Renderer {
public:
    void Draw(Painter& painter) override;
    bool DrawsSubtree() const override { return IsEnabled(); }
};
