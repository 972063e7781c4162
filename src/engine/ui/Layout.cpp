/*
 * Lays out nodes when a digest of what a layout goes by differs from the one last applied. Settle
 * repeats its passes until one changes nothing or the limit is reached, so a size set by one
 * layout reaches those that depend on it. Groups measure their children as a block and place them
 * through PlaceFor and Put; a SizeFitter sizes its own node from the group or graphic beside it.
 * What Apply reads and what can change must go into DescribeInputs, or the change goes unnoticed.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Binder.h"

#include <algorithm>
#include <ranges>
#include <utility>

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);
REGISTER_COMPONENT(SizeFitter);

namespace {

// Layouts that feed each other may never agree.
constexpr int kMostPasses = 12;

// Not owning: OnEnabled adds a layout and OnDisabled must remove it before it is gone.
std::vector<Layout*> activeLayouts;

// The shares of the spare room that lie left of and above the block.
Vec2 SharesOf(TextAlign alignment)
{
    // Alignments count row by row, three to a row: index 5 gives (2, 1) / 2 = (1, 0.5), at the
    // right and halfway down.
    const int index = static_cast<int>(alignment);
    return Vec2{static_cast<float>(index % 3), static_cast<float>(index / 3)} / 2;
}

Vec2 TotalOf(const Insets& insets)
{
    return {insets.left + insets.right, insets.top + insets.bottom};
}

} // namespace

void Layout::RefreshAll()
{
    Settle(activeLayouts);
}

void Layout::Rebuild(const Node& root)
{
    std::vector<Layout*> layouts;
    for (const Ref<Layout>& layout : root.GetAllInSubtree<Layout>()) {
        if (layout->IsEnabled()) {
            // Forgetting the last digest makes the first pass apply the layout even if nothing
            // changed.
            layout->applied = {};
            layouts.push_back(layout.Get());
        }
    }
    Settle(layouts);
}

// Backwards, since children mostly come after their parents and sizes mostly travel upwards.
void Layout::Settle(const std::vector<Layout*>& layouts)
{
    bool hasChanged = true;
    for (int pass = 0; hasChanged && pass < kMostPasses; ++pass) {
        hasChanged = false;
        for (Layout* layout : std::views::reverse(layouts)) {
            // Taken before Apply, so a layout that changes its own inputs runs once more. A fitter
            // that widens its node from 100 to 140 applies again in the second pass and rests in
            // the third.
            const Digest inputs = layout->Inputs();
            if (inputs == std::exchange(layout->applied, inputs))
                continue;
            layout->Apply();
            hasChanged = true;
        }
    }
}

Layout::Digest Layout::Inputs() const
{
    Digest digest;
    // A sum of 0 stays 0 through zero bytes, so inputs that are all zero would look like the empty
    // digest and be skipped; the address prevents that.
    digest.Add(this, node->Size());
    DescribeInputs(digest);
    return digest;
}

// FNV-1a.
void Layout::Digest::AddBytes(const void* bytes, std::size_t count)
{
    // Hashes the raw bytes, so add plain values without padding or contents held elsewhere.
    for (const unsigned char byte : std::span(static_cast<const unsigned char*>(bytes), count))
        sum = (sum ^ byte) * 0x100000001b3;
}

void Layout::OnEnabled()
{
    applied = {};
    activeLayouts.push_back(this);
}

void Layout::OnDisabled()
{
    std::erase(activeLayouts, this);
}

void LayoutGroup::Bind(Binder& bind)
{
    BIND_FIELDS(padding, alignChildren);
}

Vec2 LayoutGroup::PreferredSize() const
{
    return BlockSize() + TotalOf(padding);
}

void LayoutGroup::DescribeInputs(Digest& digest) const
{
    digest.Add(padding, alignChildren);
    for (const auto& child : node->OwnedChildren()) {
        // A new child may have the address of one that is gone, but it does not have its anchors yet.
        if (TakesPart(*child))
            digest.Add(child.get(), child->Size(), child->Pivot(), child->AnchorMin());
    }
}

bool LayoutGroup::TakesPart(const Node& child)
{
    // Looks at the child's own flag and not its parents', so Rebuild can lay out an inactive
    // subtree.
    return child.IsActiveItself();
}

Vec2 LayoutGroup::PlaceFor(Vec2 size) const
{
    // In a group of 300 by 100 with 10 of padding all round, a centred block of 100 by 20 has
    // (180, 60) to spare and goes to (100, 40). A block that is too large overhangs in the same
    // shares.
    return Vec2{padding.left, padding.top} + (node->Size() - TotalOf(padding) - size) * SharesOf(alignChildren);
}

void LayoutGroup::Put(Node& child, Vec2 place, Vec2 size)
{
    constexpr Vec2 kUpperLeft{0, 1};
    child.SetAnchors(kUpperLeft, kUpperLeft);
    child.SetSizeDelta(size);
    // The position is that of the pivot, with y up: a child of 100 by 40 with a central pivot, put
    // at (10, 20), gets (60, -40).
    child.SetAnchoredPosition(Vec2{place.x, -place.y} + size * (child.Pivot() - kUpperLeft));
}

void LineLayout::Bind(Binder& bind)
{
    LayoutGroup::Bind(bind);
    BIND_FIELDS(spacing);
}

void LineLayout::DescribeInputs(Digest& digest) const
{
    LayoutGroup::DescribeInputs(digest);
    digest.Add(spacing);
}

Vec2 LineLayout::BlockSize() const
{
    Vec2 block;
    float length = 0;
    float gap = 0;
    for (const auto& child : node->OwnedChildren()) {
        if (!TakesPart(*child))
            continue;
        const Vec2 size = child->Size();
        block = {std::max(block.x, size.x), std::max(block.y, size.y)};
        // The gap is 0 before the first child and the spacing after it: 50, 30 and 20 with a
        // spacing of 8 make 116.
        length += std::exchange(gap, spacing) + size.*along;
    }
    block.*along = length;
    return block;
}

void LineLayout::Apply()
{
    float next = PlaceFor(BlockSize()).*along;
    for (const auto& child : node->OwnedChildren()) {
        if (!TakesPart(*child))
            continue;
        const Vec2 size = child->Size();
        // Across the line each child is aligned by its own size; along it, the running position
        // replaces the result.
        Vec2 place = PlaceFor(size);
        place.*along = next;
        Put(*child, place, size);
        next += size.*along + spacing;
    }
}

void GridLayout::Bind(Binder& bind)
{
    LayoutGroup::Bind(bind);
    BIND_FIELDS(cellSize, spacing, columns, rows);
}

void GridLayout::DescribeInputs(Digest& digest) const
{
    LayoutGroup::DescribeInputs(digest);
    digest.Add(cellSize, spacing, columns, rows);
}

int GridLayout::CellCount() const
{
    return static_cast<int>(
        std::ranges::count_if(node->OwnedChildren(), [](auto& child) { return TakesPart(*child); }));
}

int GridLayout::ColumnCount() const
{
    constexpr float kTolerance = 0.001f;
    if (columns > 0)
        return columns;
    // Rounds up: 7 cells in 3 rows need 3 columns. A column count, when given, wins over the rows.
    if (rows > 0)
        return std::max((CellCount() + rows - 1) / rows, 1);
    // The last column has no gap after it, so one spacing is added: 460 holds four cells of 100
    // with gaps of 20, as 480 / 120 = 4. The tolerance keeps a rounding error from losing the
    // fourth.
    const float room = node->Size().x - TotalOf(padding).x + spacing.x + kTolerance;
    return std::max(Math::FloorInt(Math::Fraction(room, cellSize.x + spacing.x)), 1);
}

Vec2 GridLayout::BlockSize() const
{
    const int cells = CellCount();
    if (cells == 0)
        return {};
    // Fewer cells than columns make a narrower block, so that a short single row is still aligned
    // as a whole.
    const int across = std::min(ColumnCount(), cells);
    const int down = (cells + across - 1) / across;
    return (cellSize + spacing) * Vec2{static_cast<float>(across), static_cast<float>(down)} - spacing;
}

void GridLayout::Apply()
{
    const Vec2 corner = PlaceFor(BlockSize());
    const int across = ColumnCount();
    int index = 0;
    for (const auto& child : node->OwnedChildren()) {
        if (!TakesPart(*child))
            continue;
        const Vec2 cell{static_cast<float>(index % across), static_cast<float>(index / across)};
        Put(*child, corner + (cellSize + spacing) * cell, cellSize);
        ++index;
    }
}

void SizeFitter::Bind(Binder& bind)
{
    BIND_FIELDS(fitWidth, fitHeight, minSize, maxWidth);
}

void SizeFitter::DescribeInputs(Digest& digest) const
{
    // The result stands for its sources: a new text matters only if it changes the fitted size.
    digest.Add(FittedSize());
}

void SizeFitter::Apply()
{
    node->SetSize(FittedSize());
}

Vec2 SizeFitter::FittedSize() const
{
    Vec2 preferred;
    if (const Ref<LayoutGroup> group = Get<LayoutGroup>())
        preferred = group->PreferredSize();
    else if (const Ref<Graphic> graphic = Get<Graphic>())
        preferred = {graphic->PreferredWidth(), graphic->PreferredHeight()};
    if (maxWidth > 0)
        preferred.x = std::min(preferred.x, maxWidth);
    // The minimum comes after the maximum and wins over it. A side that is not fitted keeps its
    // present size.
    return {fitWidth ? std::max(preferred.x, minSize.x) : node->Size().x,
            fitHeight ? std::max(preferred.y, minSize.y) : node->Size().y};
}
