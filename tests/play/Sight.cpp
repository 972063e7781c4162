/*
 * Looks at the live scene as a player would: it finds nodes by name, gives nodes names that find
 * them again, tells whether they can be touched, and reports what overflows or lies over something
 * else. Nearly all of it rests on CollectVisible, which walks the tree downwards and turns back at
 * hidden branches, and on ScreenRect, which brings interface and world nodes to the same screen
 * coordinates. Find and NameOf are two sides of one syntax, with Step reading its pieces.
 * Coverings runs a row of separate checks that append sentences to one list. Nothing is kept
 * between calls, so each answer holds for the current frame only.
 */
#include "play/Sight.h"

#include "engine/core/Strings.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSpace.h"
#include "game/army/pages/BattlePage.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BattleUnit.h"
#include "game/battle/BattleUnitView.h"
#include "game/battle/Door.h"
#include "game/city/BuildingCompletedPrompt.h"
#include "game/city/MainCityUnit.h"
#include "game/frame/Game.h"
#include "game/frame/SaveNotice.h"
#include "game/guide/GuideMgr.h"
#include "game/guide/GuideStepData.h"
#include "game/guide/GuideTypeRegister.h"
#include "game/home/HubPage.h"
#include "game/map/Platform.h"
#include "game/rules/Global.h"
#include "game/ui/BasePage.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>

namespace {

using Nodes = std::vector<Ref<Node>>;

constexpr std::string_view kByText = "text=";
constexpr float kFaintestAlpha = 0.01f;
// Things whose centres lie within one such band are read from left to right.
constexpr float kLineHeight = 16;

// Rectangles that merely touch meet too, and so does one without any size. Cover below is
// stricter.
bool Meet(const Rect& a, const Rect& b)
{
    return a.min.x <= b.Max().x && b.min.x <= a.Max().x && a.min.y <= b.Max().y && b.min.y <= a.Max().y;
}

std::string WithoutTags(const Text& label)
{
    std::string text = label.richText ? ReplaceAll(label.GetText(), "</color>", "") : label.GetText();
    // Each pass removes one opening tag, so the loop ends. A tag that is never closed by '>' takes
    // the rest of the text with it. "<color=red>Buy</color> now" becomes "Buy now"; other tags
    // stay.
    for (std::size_t at = 0; label.richText && (at = text.find("<color=")) != std::string::npos;)
        text.erase(at, std::min(text.find('>', at), text.size()) - at + 1);
    return ReplaceAll(text, "\n", " ");
}

// Whether the node itself shows, whatever its children do.
bool ShowsItself(const Node& node)
{
    // A faint graphic that is a touch target still counts, because it can be touched. A node with
    // neither graphic nor sprite is judged by its rectangle alone, so a plain container can show
    // itself.
    if (const Ref<Graphic> graphic = node.Get<Graphic>();
        graphic && (!graphic->IsEnabled() || (graphic->Alpha() < kFaintestAlpha && !graphic->touchTarget)))
        return false;
    // A live collider makes the sprite's state irrelevant: the node counts as something to touch
    // even while its picture is off or faint.
    if (const Ref<SpriteRenderer> sprite = node.Get<SpriteRenderer>();
        sprite && !LiveOn<Collider>(node) && (!sprite->IsEnabled() || sprite->Alpha() < kFaintestAlpha))
        return false;

    const Rect rect = Sight::ScreenRect(node);
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (LiveOn<RectMask>(*above) && !Meet(rect, Sight::ScreenRect(*above)))
            return false;
    }
    return Meet(rect, Screen::SafeArea());
}

bool HidesSubtree(const Node& node)
{
    // These hide the children too, whereas a faint graphic hides only its own node. Just this node
    // is looked at: callers that start in the middle of the tree must check what is above, as
    // IsVisible does.
    const auto* group = LiveOn<CanvasGroup>(node);
    return !node.IsActiveItself() || node.Scale().x == 0 || node.Scale().y == 0 ||
           (group != nullptr && group->Alpha() < kFaintestAlpha);
}

bool ShowsAnything(const Node& node)
{
    // A holder whose own rectangle is off the screen still shows when something below it does.
    return !HidesSubtree(node) &&
           (ShowsItself(node) || std::ranges::any_of(node.OwnedChildren(), [](auto& c) { return ShowsAnything(*c); }));
}

// In the order of the tree, the root included.
template <class Predicate>
void CollectVisible(Node& root, const Predicate& isWanted, Nodes& found)
{
    if (HidesSubtree(root))
        return;
    // The search for duplicates is needed because FindBelow calls this for several parents into
    // one list: when one parent lies inside another, the same node is reached twice.
    if (isWanted(root) && ShowsAnything(root) && std::ranges::count(found, Ref(&root)) == 0)
        found.push_back(&root);
    // The walk goes on below a node that was taken, so nested matches are all found.
    for (const auto& child : root.OwnedChildren())
        CollectVisible(*child, isWanted, found);
}

template <class Predicate>
Nodes AllVisible(Node& root, const Predicate& isWanted)
{
    Nodes found;
    CollectVisible(root, isWanted, found);
    return found;
}

// One piece of a name: "row", "row[2]" or "text=Buy".
struct Step {
    // A view into the caller's name, whose characters must outlive the step.
    std::string_view wanted;
    // Counted from 1 in reading order.
    std::optional<int> ordinal;

    static Step Take(std::string_view& name)
    {
        // A text runs to the end of the name, slashes included, so it can only be the last piece:
        // "shop/row[2]/text=1/3" splits into "shop", "row[2]" and "text=1/3".
        const std::size_t end = name.starts_with(kByText) ? name.size() : std::min(name.find('/'), name.size());
        Step step{name.substr(0, end), {}};
        // Drops the piece and its slash. After the last piece there is no slash, and the limit
        // leaves the name empty, which ends the loops that call this.
        name.remove_prefix(std::min(end + 1, name.size()));
        if (const std::size_t open = step.wanted.rfind('['); open != std::string::npos && step.wanted.ends_with(']')) {
            // In "row[2]" the bracket is at 3 and the size is 6, so one character from position 4
            // is parsed. If no number stands there, as in "row[x]", the brackets remain part of
            // the name.
            step.ordinal = ParseInt(step.wanted.substr(open + 1, step.wanted.size() - open - 2));
            step.wanted = step.ordinal ? step.wanted.substr(0, open) : step.wanted;
        }
        return step;
    }

    bool Matches(const Node& node) const
    {
        if (!wanted.starts_with(kByText))
            return node.Name() == wanted;
        const Ref<Text> label = node.Get<Text>();
        return label && WithoutTags(*label) == wanted.substr(kByText.size());
    }

    Nodes FindBelow(const Nodes& parents) const
    {
        Nodes found;
        for (const Ref<Node>& parent : parents) {
            // A text may be that of the named node itself.
            const auto isWanted = [&](const Node& node) {
                // A plain name must lie below its parent, so "row/row" asks for a row inside
                // another row.
                return Matches(node) && (&node != parent.Get() || wanted.starts_with(kByText));
            };
            CollectVisible(*parent, isWanted, found);
        }
        std::ranges::stable_sort(found, {}, [](const Ref<Node>& node) {
            const Vec2 centre = Sight::ScreenRect(*node).Center();
            // The minus puts the greater y first. Centres at y 194 and 198 both round to band 12
            // and are ordered by x; one at 170 falls into band 11 and comes later. The bands are a
            // fixed grid, so 199 and 201 are parted although they are close.
            return std::pair(-Math::RoundInt(centre.y / kLineHeight), centre.x);
        });
        if (!ordinal)
            return found;
        // The ordinal counts through the matches of all parents together: with two lists,
        // "list/row[2]" is the second row on the screen, not the second of each list. An ordinal
        // out of range finds nothing.
        return *ordinal >= 1 && *ordinal <= std::ssize(found) ? Nodes{found[*ordinal - 1]} : Nodes{};
    }
};

bool IsNamedAnywhere(const Node& node, const Step& step)
{
    // Visibility and ordinal are ignored on purpose: ExplainAbsence uses this to tell a name that
    // does not exist from one that is hidden.
    return step.Matches(node) ||
           std::ranges::any_of(node.OwnedChildren(), [&](auto& child) { return IsNamedAnywhere(*child, step); });
}

bool IsControl(const Node& node)
{
    // A collider that is only a sensor does not make a control; a listener does, whatever the
    // collider.
    const auto* collider = LiveOn<Collider>(node);
    return LiveOn<PointerListener>(node) || LiveOn<DragListener>(node) || (collider != nullptr && !collider->isSensor);
}

bool HasText(const Node& node)
{
    const Ref<Text> label = node.Get<Text>();
    return label && !label->GetText().empty() && ShowsItself(node);
}

std::string PictureOf(const Node& node)
{
    if (const auto* image = LiveOn<Image>(node))
        return image->GetSprite().Path();
    const auto* sprite = LiveOn<SpriteRenderer>(node);
    return sprite != nullptr ? sprite->GetSprite().Path() : "";
}

// The label of a small control goes on the control's line.
bool IsLabelledControl(Node& node)
{
    constexpr std::size_t kMostLabels = 2;
    // Something larger that listens for touches, such as a panel full of texts, has more labels
    // than this, and its texts then get lines of their own.
    return LiveOn<PointerListener>(node) && AllVisible(node, HasText).size() <= kMostLabels;
}

bool IsLabelOfControl(Node& node)
{
    const Ref<Node> control = Pointers::ReceiverOf(&node);
    return control && IsLabelledControl(*control);
}

std::string Describe(const Ref<Node>& node, bool withPictures)
{
    const Rect rect = Sight::ScreenRect(*node);
    // The position is that of the centre, so a line can read: shop/buy 640,80 200x60 touch "Buy".
    std::string line = fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f}", Sight::NameOf(node), rect.Center().x,
                                   rect.Center().y, rect.size.x, rect.size.y);
    if (IsControl(*node))
        line += Sight::Obstacle(node) ? " blocked" : " touch";
    // For other holders the text is left out, since it would gather the texts of everything below
    // them.
    if (const std::string text = Sight::TextOf(*node); !text.empty() && (HasText(*node) || IsLabelledControl(*node)))
        line += " \"" + text + "\"";
    if (withPictures && !PictureOf(*node).empty())
        line += " " + PictureOf(*node);
    return line;
}

} // namespace

Nodes Sight::Find(std::string_view name)
{
    Nodes found{&World::Root()};
    // The matches of one piece are the parents for the next, at any depth and not just among
    // direct children: "shop/buy" finds each visible buy somewhere below a shop. Once a piece
    // finds nothing, the result stays empty.
    do
        found = Step::Take(name).FindBelow(found);
    while (!name.empty());
    return found;
}

std::string Sight::NameOf(const Ref<Node>& node)
{
    const Ref<BasePage> page = node->GetInParents<BasePage>();
    std::string name = (page && page->node != node ? page->node->Name() + "/" : "") + node->Name();
    // The short form, page and name, is tried first, and the parents are spelled out only if it is
    // ambiguous. With two rows in the list of a page shop, each with a buy, "shop/buy" matches
    // twice; the second row is itself named "shop/list/row[2]", so its button becomes
    // "shop/list/row[2]/buy".
    if (Find(name).size() > 1 && node->Parent())
        name = NameOf(node->Parent()) + "/" + node->Name();
    const Nodes namesakes = Find(name);
    // None at all is possible as well, for a node that is not visible; it keeps its name without
    // an ordinal.
    if (namesakes.size() <= 1)
        return name;
    return fmt::format("{}[{}]", name, std::ranges::find(namesakes, node) - namesakes.begin() + 1);
}

std::string Sight::ExplainAbsence(std::string_view name)
{
    for (std::string_view rest = name; !rest.empty();) {
        const Step step = Step::Take(rest);
        // Each piece is looked for in the whole scene, regardless of the pieces before it. If all
        // exist somewhere but not one within the other, the answer is the one below.
        if (!IsNamedAnywhere(World::Root(), step))
            return fmt::format("nothing in the scene is called {}", step.wanted);
    }
    return fmt::format("{} is not visible", name);
}

bool Sight::IsVisible(const Node& node)
{
    // ShowsAnything looks only downwards, so a hidden ancestor has to be ruled out here.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        if (HidesSubtree(*above))
            return false;
    }
    return ShowsAnything(node);
}

Rect Sight::ScreenRect(const Node& node)
{
    // A live collider comes before the picture, so the rectangle is that of the part to touch. It
    // lies in world units and needs the main camera; without one the node is measured by its
    // sprite or layout instead.
    if (const auto* collider = LiveOn<Collider>(node); collider != nullptr && Camera::Main()) {
        const Rect bounds = collider->WorldOutline().Bounds();
        return Rect::FromCorners(Camera::Main()->WorldToScreen(bounds.min),
                                 Camera::Main()->WorldToScreen(bounds.Max()));
    }
    const auto* sprite = LiveOn<SpriteRenderer>(node);
    const Rect local = sprite != nullptr ? sprite->DrawnBounds() : node.LocalRect();
    // All four corners are included because a turned node can have its extremes at any of them;
    // the result is the upright box around it.
    return Rect{UiSpace::LocalToScreen(node, local.min), {}}
        .Including(UiSpace::LocalToScreen(node, local.Max()))
        .Including(UiSpace::LocalToScreen(node, {local.min.x, local.Max().y}))
        .Including(UiSpace::LocalToScreen(node, {local.Max().x, local.min.y}));
}

std::optional<std::string> Sight::Obstacle(const Ref<Node>& node)
{
    // Only the centre is tested, the point where a finger would go. No value means that nothing
    // stands in the way.
    const Vec2 centre = ScreenRect(*node).Center();
    if (!Screen::SafeArea().Contains(centre))
        return fmt::format("is off the screen, at {:.0f},{:.0f}", centre.x, centre.y);

    const Hit hit = Hit::At(centre);
    // No interface lies at that point. For a node on a canvas this means that it does not react
    // itself; for one in the world it means that the way is free.
    if (!hit.isUi)
        return Canvas::Of(*node) ? std::optional<std::string>("takes no touches") : std::nullopt;
    const Ref<Node> receiver = Pointers::ReceiverOf(node);
    const bool isBehindIt = node->IsWithin(*hit.node);
    // Free if the hit is part of the node, such as the label on a button, or if both hand the
    // touch to the same receiver. Where neither has a receiver, the two empty results are equal as
    // well, so the hit must then contain the node, like the panel behind a plain text.
    if (hit.node->IsWithin(*node) || (receiver == Pointers::ReceiverOf(hit.node) && (receiver || isBehindIt)))
        return std::nullopt;
    return (isBehindIt ? "lets touches through to " : "is covered by ") + hit.node->Path();
}

Ref<Node> Sight::FirstReachable(std::string_view name)
{
    // Find sorts, so among several matches the first in reading order that is free wins. Null
    // means that none is, or that the name matches nothing.
    for (const Ref<Node>& node : Find(name)) {
        if (!Obstacle(node))
            return node;
    }
    return nullptr;
}

std::string Sight::TextOf(Node& node)
{
    // A field answers with its content even when that is empty, instead of with the labels inside
    // it.
    if (const Ref<InputField> field = node.Get<InputField>())
        return field->GetText();
    std::vector<std::string> texts;
    for (const Ref<Node>& holder : AllVisible(node, HasText))
        texts.push_back(WithoutTags(*holder->Get<Text>()));
    return Join(texts, " ");
}

Nodes Sight::OverflowingTexts()
{
    return AllVisible(World::Root(), [](const Node& node) { return HasText(node) && node.Get<Text>()->Overflows(); });
}

namespace {

// Slack for edges drawn on the same line, in canvas pixels.
constexpr float kEdgeSlack = 2;

Rect Overlap(const Rect& a, const Rect& b)
{
    const Vec2 low{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)};
    const Vec2 high{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    // Rectangles that lie apart give a size of zero, never a negative one: for x from 0 to 10 and
    // from 20 to 30, low is 20 and high is raised from 10 to 20.
    return Rect::FromCorners(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

bool IsWithin(const Rect& inner, const Rect& outer)
{
    return inner.min.x >= outer.min.x - kEdgeSlack && inner.min.y >= outer.min.y - kEdgeSlack &&
           inner.Max().x <= outer.Max().x + kEdgeSlack && inner.Max().y <= outer.Max().y + kEdgeSlack;
}

bool Cover(const Rect& a, const Rect& b)
{
    const Rect both = Overlap(a, b);
    // More than the slack in both directions, so neighbours that share an edge do not count as
    // covering.
    return both.size.x > kEdgeSlack && both.size.y > kEdgeSlack;
}

bool ShowsPicture(const Node& node, std::string_view sprite)
{
    const auto* image = LiveOn<Image>(node);
    return image != nullptr && image->GetSprite().Path().ends_with(sprite) && ShowsItself(node);
}

// What shows of it, within the masks above it.
Rect ShownRect(const Node& node)
{
    Rect rect = Sight::ScreenRect(node);
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        // Each mask on the way up cuts off more; if nothing is left, the size is zero and Cover is
        // false for it.
        if (LiveOn<RectMask>(*above))
            rect = Overlap(rect, Sight::ScreenRect(*above));
    }
    return rect;
}

// Texts and icons that sit in an inset box, among its siblings or below it, lie wholly inside it.
void FindPastBoxes(std::vector<std::string>& found)
{
    for (const Ref<Node>& box :
         AllVisible(World::Root(), [](const Node& n) { return ShowsPicture(n, "panelInset"); })) {
        const Rect boxRect = Sight::ScreenRect(*box);
        // A group of its own below the box's holder fades in or out: a flash, not content.
        const auto isFlash = [&](const Node& node) {
            // The climb starts at the node itself and stops before the box's parent, so a group on
            // the holder, which fades the box along with its content, does not count.
            for (const Node* above = &node; above != nullptr && above != box->Parent().Get();
                 above = above->Parent().Get()) {
                if (LiveOn<CanvasGroup>(*above))
                    return true;
            }
            return false;
        };
        const auto isContent = [&](const Node& node) {
            // Besides the box itself, whatever contains the box is left out, as it is no content
            // of it.
            return &node != box.Get() && !box->IsWithin(node) && (HasText(node) || !PictureOf(node).empty()) &&
                   ShowsItself(node) && !isFlash(node);
        };
        for (const Ref<Node>& content : AllVisible(*box->Parent(), isContent)) {
            const Rect rect = ShownRect(*content);
            // For a box from 0 to 100 across, a text from 90 to 130 inside its height is reported.
            // An icon from 105 to 120 only stands beside it, and a picture that encloses the whole
            // box is its background.
            if (Cover(rect, boxRect) && !IsWithin(rect, boxRect) && !IsWithin(boxRect, rect))
                found.push_back(Sight::NameOf(content) + " runs past its box " + Sight::NameOf(box));
        }
    }
}

bool IsTitle(const Node& node)
{
    return node.Name() == "title" && HasText(node);
}

// A banner or a guide's tip that lies over the title of a page.
void FindCoveredTitles(std::vector<std::string>& found)
{
    const auto isBanner = [](const Node& node) {
        return (node.Name() == "banner" && node.Parent() && node.Parent()->Parent() &&
                LiveOn<BuildingCompletedPrompt>(*node.Parent()->Parent())) ||
               (node.Name() == "tip" && node.Parent() && node.Parent()->Name() == "overlay");
    };
    const Nodes titles = AllVisible(World::Root(), IsTitle);
    for (const Ref<Node>& banner : AllVisible(World::Root(), isBanner)) {
        // The drawn parts are compared rather than the banner's own rectangle, which may span more
        // than what is seen.
        const Nodes parts = AllVisible(*banner, [](const Node& n) { return ShowsItself(n) && LiveOn<Graphic>(n); });
        for (const Ref<Node>& title : titles) {
            const Rect titleRect = ShownRect(*title);
            if (std::ranges::any_of(parts, [&](const Ref<Node>& part) { return Cover(ShownRect(*part), titleRect); }))
                found.push_back(Sight::NameOf(banner) + " covers the title " + Sight::NameOf(title));
        }
    }
}

// Where a text's letters lie, not the box they are set in.
Rect LettersRect(const Node& text)
{
    const Rect drawn = text.Get<Text>()->DrawnBounds();
    return Rect{UiSpace::LocalToScreen(text, drawn.min), {}}.Including(UiSpace::LocalToScreen(text, drawn.Max()));
}

// The strip that tells that progress cannot be saved can show over any page at any time: wherever it lies, shown or
// not, it covers no title and no count or figure on the screen's own layers.
void FindCoveredBySaveNotice(std::vector<std::string>& found)
{
    const Ref<SaveNotice> notice = World::Root().GetInSubtree<SaveNotice>();
    const Ref<Node> band = notice ? notice->node->Find("saveBand") : nullptr;
    if (!band)
        return;
    const Rect bandRect = Sight::ScreenRect(*band);
    const auto isTitleOrFigure = [&](const Node& node) {
        const Ref<Canvas> canvas = Canvas::Of(node);
        // A text counts as a figure when it holds a digit once the color tags are gone, so that
        // digits in a tag do not matter. Texts on canvases that are not overlays are left out.
        return HasText(node) && canvas && canvas->IsOverlay() && !node.IsWithin(*band) &&
               (IsTitle(node) ||
                std::ranges::any_of(WithoutTags(*node.Get<Text>()), [](char c) { return c >= '0' && c <= '9'; }));
    };
    for (const Ref<Node>& text : AllVisible(World::Root(), isTitleOrFigure)) {
        // Both must be covered: the first leaves out what a mask cuts off, the second the blank
        // part of a box wider than its letters.
        if (Cover(ShownRect(*text), bandRect) && Cover(LettersRect(*text), bandRect))
            found.push_back("the strip that saving fails would cover " + Sight::NameOf(text));
    }
}

// A guide's tip that lies over the texts of what it explains, such as the counter that it speaks of.
void FindCoveredTargets(std::vector<std::string>& found)
{
    const std::shared_ptr<const GuideStepData> step = GuideMgr::IsOnGuide() ? GuideMgr::CurrentStep() : nullptr;
    const Ref<GuideTypeRegister> target =
        step ? GuideTypeRegister::GetTypeRegister(step->type, step->subTypeId) : nullptr;
    // Outside a guide there is no step and so no target, and the check has nothing to compare.
    if (!target || !target->IsLive())
        return;
    const auto isTip = [](const Node& node) {
        return node.Name() == "tip" && node.Parent() && node.Parent()->Name() == "overlay";
    };
    for (const Ref<Node>& tip : AllVisible(World::Root(), isTip)) {
        const Nodes parts = AllVisible(*tip, [](const Node& n) { return ShowsItself(n) && LiveOn<Graphic>(n); });
        // Only what lies below the target is searched, so a tip may cover other texts without a
        // report from here.
        for (const Ref<Node>& text : AllVisible(*target->node, HasText)) {
            const Rect textRect = LettersRect(*text);
            if (std::ranges::any_of(parts, [&](const Ref<Node>& part) { return Cover(ShownRect(*part), textRect); }))
                found.push_back(Sight::NameOf(tip) + " covers " + Sight::NameOf(text) + ", which it explains");
        }
    }
}

// The gate where a fight is fought lies clear of the fight's bars and buttons and of the screen's edges.
void FindHiddenFight(std::vector<std::string>& found)
{
    // A fight spreads about its gate: it needs this much room to the screen's edges, and this much to the bars.
    constexpr float kRoom = 150;
    constexpr float kClearance = 60;
    if (Global::GameStatus != GAMESTATUS::FIGHTING || !Game::battleMgr || !Game::battleMgr->battleDoor ||
        !Camera::Main())
        return;
    const Vec2 gate = Camera::Main()->WorldToScreen(Game::battleMgr->battleDoor->node->Position());
    const Rect safe = Screen::SafeArea();
    // On a safe area of 1334x750 from 0,0 the gate has to lie between 150,150 and 1184,600.
    const Rect inner{safe.min + Vec2{kRoom, kRoom}, safe.size - Vec2{kRoom, kRoom} * 2};
    if (!inner.Contains(gate)) {
        found.push_back(fmt::format("the fight at {:.0f},{:.0f} is at the screen's edge", gate.x, gate.y));
        return;
    }
    const auto isHud = [](const Node& node) {
        return ShowsItself(node) && LiveOn<Graphic>(node) && node.GetInParents<BattlePage>();
    };
    for (const Ref<Node>& part : AllVisible(World::Root(), isHud)) {
        const Rect rect = Sight::ScreenRect(*part);
        // Growing the part by the clearance on each side lets the gate be tested as a single
        // point.
        const Rect grown{rect.min - Vec2{kClearance, kClearance}, rect.size + Vec2{kClearance, kClearance} * 2};
        if (grown.Contains(gate)) {
            found.push_back(fmt::format("the fight at {:.0f},{:.0f} is under {}", gate.x, gate.y, Sight::NameOf(part)));
            // One finding is enough for a fight, even if several parts lie too near.
            return;
        }
    }
}

// The islands that the units stand on, by their figures.
std::map<const Node*, Ref<Platform>> IslandsOfUnits()
{
    std::map<const Node*, Ref<Platform>> islands;
    for (const Ref<Node>& node :
         AllVisible(World::Root(), [](const Node& n) { return LiveOn<Platform>(n) != nullptr; })) {
        const Ref<Platform> island = node->Get<Platform>();
        for (const UnitPtr& unit : island->BattleUnits()) {
            // The key is the node of the unit's figure, which is what FindWalkersUnderButtons has
            // in hand. Units without a view have nothing to be hidden and get no entry.
            if (unit->View())
                islands[unit->View()->node.Get()] = island;
        }
    }
    return islands;
}

// While the map or the city takes touches, no soldier, monster or hero that walks on an island in view, or in the
// city, is hidden under a button of the page over it, a quarter of its figure or more. An island is in view while its
// middle lies well inside the screen; of one nearer the edge the buttons may hide what walks on its rim, and the player
// drags it into view.
void FindWalkersUnderButtons(std::vector<std::string>& found)
{
    // In a fight the gate has its own check above, and under an open dialog the map takes no
    // touches.
    if (Global::GameStatus == GAMESTATUS::FIGHTING || !Game::uiMgr || Game::uiMgr->GetDialogShowCount() > 0 ||
        !Camera::Main())
        return;
    const auto isWalker = [](const Node& node) {
        return (LiveOn<BattleUnitView>(node) || LiveOn<MainCityUnitView>(node)) && ShowsAnything(node);
    };
    const auto isButton = [](const Node& node) {
        return (LiveOn<UIButton>(node) || LiveOn<ButtonExpand>(node)) && ShowsItself(node) &&
               node.GetInParents<HubPage>();
    };
    const Nodes buttons = AllVisible(World::Root(), isButton);
    // A garrison spreads about its island's middle: this much of the screen around that lies within the island.
    constexpr float kRoom = 150;
    // A figure that only grazes a button, such as a plume over the rounded corner of its frame, is not hidden.
    constexpr float kHiddenShare = 0.25f;
    const Rect safe = Screen::SafeArea();
    const Rect inView{safe.min + Vec2{kRoom, kRoom}, safe.size - Vec2{kRoom, kRoom} * 2};
    const std::map<const Node*, Ref<Platform>> islands = IslandsOfUnits();
    for (const Ref<Node>& walker : AllVisible(World::Root(), isWalker)) {
        const auto island = islands.find(walker.Get());
        // A walker without an entry, such as one in the city, skips this test and is always
        // compared with the buttons.
        if (island != islands.end() &&
            !inView.Contains(Camera::Main()->WorldToScreen(island->second->node->Position())))
            continue;
        const Ref<SpriteRenderer> figure = walker->Get<WalkerView>()->showSp;
        if (!figure || !Sight::IsVisible(*figure->node))
            continue;
        const Rect rect = Sight::ScreenRect(*figure->node);
        for (const Ref<Node>& button : buttons) {
            const Rect hidden = Overlap(rect, ShownRect(*button));
            // A figure of 40x80 has an area of 3200, so 20x40 = 800 hidden is reported and 20x39 =
            // 780 is not. Without the tests for a size above zero, a figure of no size would pass
            // as hidden, since 0 >= 0. Shares under different buttons are not added up.
            if (hidden.size.x > 0 && hidden.size.y > 0 &&
                hidden.size.x * hidden.size.y >= kHiddenShare * rect.size.x * rect.size.y) {
                found.push_back(fmt::format("{} walks under {}", Sight::NameOf(walker), Sight::NameOf(button)));
                // One button is enough to report a walker.
                break;
            }
        }
    }
}

bool IsCloseButton(const Node& node)
{
    return (node.Name() == "close" || ShowsPicture(node, "buttonClose")) && ShowsAnything(node);
}

// A panel that a page shows over another of its panels is centred across the screen and has a close button.
void FindLostPopUps(std::vector<std::string>& found)
{
    // The path must end this way, so inset panels, whose path goes on after "panel", are not among
    // them.
    const Nodes panels = AllVisible(World::Root(), [](const Node& n) { return ShowsPicture(n, "UI/Kit/panel"); });
    for (std::size_t over = 0; over < panels.size(); ++over) {
        const Ref<BasePage> page = panels[over]->GetInParents<BasePage>();
        const Rect rect = Sight::ScreenRect(*panels[over]);
        // The list is in the order of the tree, so only earlier panels can lie under this one, and
        // the first is never a pop-up. A panel set inside another is part of it and does not count
        // as lying over it.
        const bool isPopUp = page && std::ranges::any_of(panels.begin(), panels.begin() + over, [&](auto& under) {
                                 return under->template GetInParents<BasePage>() == page &&
                                        !panels[over]->IsWithin(*under) && Cover(rect, Sight::ScreenRect(*under));
                             });
        if (!isPopUp)
            continue;
        // Positive when the panel is too far to the right. Only the distance across is judged, not
        // the height.
        const float offCentre = rect.Center().x - Screen::SafeArea().Center().x;
        if (std::abs(offCentre) > kEdgeSlack)
            found.push_back(fmt::format("{} is {:.0f} off the centre", Sight::NameOf(panels[over]), offCentre));
        if (AllVisible(*panels[over], IsCloseButton).empty())
            found.push_back(Sight::NameOf(panels[over]) + " has no close button");
    }
}

} // namespace

std::vector<std::string> Sight::Coverings()
{
    // One sentence for each finding; TakePicture adds their number to that of the overflowing
    // texts, so a single one makes a shots line fail.
    std::vector<std::string> found;
    FindPastBoxes(found);
    FindCoveredTitles(found);
    FindCoveredTargets(found);
    FindCoveredBySaveNotice(found);
    FindHiddenFight(found);
    FindWalkersUnderButtons(found);
    FindLostPopUps(found);
    return found;
}

Nodes Sight::Touchables()
{
    return AllVisible(World::Root(), [](Node& node) { return IsControl(node) && !Obstacle(&node); });
}

void Sight::Dump(std::ostream& out, const Ref<Node>& root, bool withPictures)
{
    const auto isListed = [&](Node& node) {
        // Without pictures, the label of a small control is left out, because Describe already
        // puts its text on the control's line. With pictures, each text and picture gets its own
        // line.
        return IsControl(node) || (HasText(node) && (withPictures || !IsLabelOfControl(node))) ||
               (withPictures && !PictureOf(node).empty());
    };
    for (const Ref<Node>& node : AllVisible(*root, isListed))
        out << "  " << Describe(node, withPictures) << "\n";
}
