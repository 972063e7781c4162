#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include <cstdint>

// Places or sizes nodes by a rule. It does so again only when something that it goes by has changed, so code may
// move a laid-out node meanwhile.
class Layout : public Component {
public:
    // Brings all active layouts up to date. The engine does this before it draws and before it looks for touches.
    static void RefreshAll();
    // Lays out the subtree now, whether or not it is active and whether or not anything has changed.
    static void Rebuild(const Node& root);

protected:
    // Sums up what a layout goes by.
    class Digest {
    public:
        template <class... Plain>
        void Add(const Plain&... values)
        {
            (AddBytes(&values, sizeof(values)), ...);
        }

        bool operator==(const Digest&) const = default;

    private:
        void AddBytes(const void* bytes, std::size_t count);

        std::uint64_t sum = 0;
    };

    virtual void DescribeInputs(Digest& digest) const = 0;
    virtual void Apply() = 0;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    static void Settle(const std::vector<Layout*>& layouts);
    Digest Inputs() const;

    Digest applied;
};

// Places the active children of its node, as one block, inside its rectangle.
class LayoutGroup : public Layout {
public:
    void Bind(Binder& bind) override;

    // The block with the padding around it.
    Vec2 PreferredSize() const;

    Insets padding;
    TextAlign alignChildren = TextAlign::TopLeft;

protected:
    void DescribeInputs(Digest& digest) const override;
    virtual Vec2 BlockSize() const = 0;

    static bool TakesPart(const Node& child);
    // The children's places are measured from the group's upper left corner, with y down.
    Vec2 PlaceFor(Vec2 size) const;
    static void Put(Node& child, Vec2 place, Vec2 size);
};

// A row or a column of children, which keep their sizes: <HorizontalLayout spacing="8" alignChildren="Center"/>.
class LineLayout : public LayoutGroup {
public:
    void Bind(Binder& bind) override;

    float spacing = 0;

protected:
    explicit LineLayout(float Vec2::*along) : along(along) {}

private:
    void DescribeInputs(Digest& digest) const override;
    Vec2 BlockSize() const override;
    void Apply() override;

    float Vec2::*along;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(&Vec2::x) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(&Vec2::y) {}
};

// Gives all children the cell's size and fills row after row: <GridLayout cellSize="120 150" columns="4"/>.
class GridLayout final : public LayoutGroup {
public:
    void Bind(Binder& bind) override;

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    // With neither, there are as many columns as fit.
    int columns = 0;
    int rows = 0;

private:
    void DescribeInputs(Digest& digest) const override;
    Vec2 BlockSize() const override;
    void Apply() override;

    int CellCount() const;
    int ColumnCount() const;
};

// Gives its node the preferred size of the node's layout group, else of its graphic. A background that fits a text
// is an image with a line layout and a fitter, around a text with a fitter.
class SizeFitter final : public Layout {
public:
    void Bind(Binder& bind) override;

    bool fitWidth = true;
    bool fitHeight = true;
    Vec2 minSize;
    // A text wraps there; none when 0.
    float maxWidth = 0;

private:
    void DescribeInputs(Digest& digest) const override;
    void Apply() override;

    Vec2 FittedSize() const;
};
