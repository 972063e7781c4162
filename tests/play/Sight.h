#pragma once

#include "engine/scene/Node.h"

#include <iosfwd>
#include <optional>

// The scene as a player sees it, and the names by which scripts point at things. See docs/playtest.md.
namespace Sight {

// The visible nodes that a name such as "BankPage/collect" or "row[2]/text=Buy" stands for, in reading order.
std::vector<Ref<Node>> Find(std::string_view name);
// A short name that Find takes back.
std::string NameOf(const Ref<Node>& node);
// Why nothing of that name is visible.
std::string ExplainAbsence(std::string_view name);

bool IsVisible(const Node& node);
// What it covers of the screen, by its collider, else its sprite's picture, else its rectangle.
Rect ScreenRect(const Node& node);
// Why a finger on its centre would not reach it; nothing when it would.
std::optional<std::string> Obstacle(const Ref<Node>& node);
// The first of those that the name stands for that a finger reaches.
Ref<Node> FirstReachable(std::string_view name);

// The visible texts on it and below it, without colour tags, parted by spaces.
std::string TextOf(Node& node);
std::vector<Ref<Node>> OverflowingTexts();
// What covers what it should not, one line each: a text or icon that runs past the inset box it sits in, a banner or a
// tip over a title, a guide's tip over the texts of what it explains, a pop-up within a page that is not centred or
// has no close button, a fight at the screen's edge or under its bars and buttons, a unit that walks under a page's
// button outside fights, the strip that saving fails (shown or not) over a title or a figure.
std::vector<std::string> Coverings();
// What listens to fingers, or has a collider, and can be reached.
std::vector<Ref<Node>> Touchables();

// One line for each control, collider and text; `withPictures` adds the images and sprites.
void Dump(std::ostream& out, const Ref<Node>& root, bool withPictures);

} // namespace Sight
