/*
 * Shows the chosen option in a caption and, when tapped, opens a copy of the list on a backdrop
 * under the outermost canvas. A tap on an option or on the backdrop closes it by destroying the
 * backdrop with all that it holds. The original list stays as it was, ready for the next opening.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSpace.h"

#include <algorithm>

REGISTER_COMPONENT(Dropdown);

namespace {

void KeepInside(Node& child, const Node& parent)
{
    const Rect room = parent.LocalRect();
    const Rect taken = UiSpace::RelativeRect(parent, child);
    // The furthest corner at which the child still fits: in a room from 0 to 100, a width of 30
    // gives 70, so a child at 85 moves back by 15.
    const Vec2 last = room.Max() - taken.size;
    const Vec2 corner{Math::Clamp(taken.min.x, room.min.x, last.x), Math::Clamp(taken.min.y, room.min.y, last.y)};
    child.SetLocalPosition(child.LocalPosition() + corner - taken.min);
}

} // namespace

void Dropdown::Bind(Binder& bind)
{
    Control::Bind(bind);
    BIND_REQUIRED(caption, list);
    BIND_FIELDS(options, value, valueChanged);
}

void Dropdown::SetValue(int index)
{
    // The lower bound comes last, so that no options, which give -1, still end at 0.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnCreate()
{
    SetValue(value);
}

void Dropdown::OnDisabled()
{
    Close();
}

void Dropdown::OnTap(const PointerEvent&)
{
    if (interactable && !backdrop)
        Open();
}

void Dropdown::Open()
{
    backdrop = Node::Create("DropdownList", Canvas::Of(*node)->node);
    backdrop->SetAnchors({0, 0}, {1, 1});
    backdrop->Add<UIButton>()->click.Add(this, [this] { Close(); });

    const Ref<Node> openList = list->Clone(backdrop);
    openList->SetAnchors({}, {});
    openList->SetSize(list->Size());
    openList->SetPosition(list->Position());
    AddOptions(openList);
    openList->SetActive(true);
    // The size depends on the options just added, so the layout must run before the list is moved
    // inside.
    Layout::Rebuild(*openList);
    KeepInside(*openList, *backdrop);
}

void Dropdown::AddOptions(const Ref<Node>& openList)
{
    const Ref<Node> pattern = openList->Child(0);
    for (int index = 0; index < static_cast<int>(options.size()); ++index) {
        const Ref<Node> item = pattern->Clone(openList);
        item->SetName(options[index]);
        item->GetInSubtree<Text>()->SetText(options[index]);
        item->Add<UIButton>()->click.Add(this, [this, index] { Choose(index); });
    }
    // Hidden only after the copying, so that the copies are not taken from an inactive node.
    pattern->SetActive(false);
}

void Dropdown::Choose(int index)
{
    Close();
    if (index == value)
        return;
    SetValue(index);
    valueChanged(value);
}

void Dropdown::Close()
{
    if (backdrop)
        backdrop->Destroy();
}
