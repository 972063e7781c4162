/*
 * Turns one art file into a plan of atlases, sprites and clip files. PlanSheet takes a file whose
 * root has data-unit as a unit with its looks, and any other as a sheet of symbols. Both run
 * through ForEachVariant, which builds a scope for each variant, and make a Figure of it. The
 * Figure must be drawn first, because its bounds, clips and frames all come from the drawing at
 * rest that Draw stores.
 */
#include "bake/art/SheetPlan.h"

#include "bake/art/Outline.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace fs = std::filesystem;

namespace bake {
namespace {

// The density of a sprite whose drawing sets no data-density.
constexpr float kDensity = 1.5f;
constexpr float kLine = 3;

constexpr float kUnitsPerWorldUnit = 100;
constexpr float kUnitScale = 0.5f; // units are drawn twice as large as they are shown
constexpr float kUnitLine = 2.6f;
constexpr float kUnitSilhouette = 1.8f;
constexpr float kIconSize = 128;
constexpr float kPortraitSize = 256;

// One variant of a symbol or unit. What the element does not set, it takes from the root of its file.
class Figure {
public:
    // Keeps references to the library and the scope, so a Figure must not outlive the visit that
    // made it.
    Figure(ArtLibrary& library, Element element, const Scope& scope) : library(library), element(element), scope(scope)
    {
    }

    // Presence is enough, on the element or on the root of its file, so data-repeat="" switches
    // repeating on.
    bool Has(const char* name) const { return !Attribute(name).empty(); }
    std::string Text(const char* name) const { return scope.Substitute(Attribute(name).value()); }

    std::vector<float> Numbers(const char* name, size_t count) const
    {
        std::vector<float> numbers = ParseNumbers(Text(name));
        if (numbers.size() != count)
            throw Error(fmt::format("{} takes {} numbers", name, count));
        return numbers;
    }

    // The fallback serves only when the attribute is absent. One that is there must hold exactly
    // one number.
    float Number(const char* name, float fallback) const { return Has(name) ? Numbers(name, 1)[0] : fallback; }
    Vec2 Point(const char* name) const { return {Numbers(name, 2)[0], Numbers(name, 2)[1]}; }

    // Draws it at rest, and gives a sprite of that to build on.
    SpritePlan Draw(Vec2 pivot, float size, float line, float silhouette)
    {
        // Meant to be called once per Figure: Expand draws into the first child of the frame,
        // which is the group added here.
        pugi::xml_node outer = frame.append_child("g");
        Set(outer, "transform", fmt::format("scale({})", size));
        Set(outer, "data-ink", scope.Substitute("$ink"));
        Set(outer, "data-line", ToText(line));
        // The defaults above are replaced by what the element or its file sets, and the scope
        // fills in names in them.
        for (const char* name : {"data-ink", "data-line", "data-depth", "data-shine"}) {
            if (Has(name))
                Set(outer, name, Text(name));
        }
        const pugi::xml_node root = outer.append_child("g");
        Set(root, "id", "root");
        // The joint lies inside the scaled group, while the sprite gets the pivot unscaled. The
        // two agree because PlanSymbol passes a size of 1 and PlanLook a pivot at the origin.
        Set(root, "data-joint", fmt::format("{} {}", pivot.x, pivot.y));

        const Scope moment(scope, {{"clip", "rest"}, {"frame", "0"}, {"t", "0"}});
        rest = Expand(moment);
        // Asked after Expand, when the scope knows whether the drawing read clip, frame or t. If
        // it read none of them, one SVG serves all frames.
        changesWithTime = moment.WasRead();
        return {.svg = rest.svg,
                .silhouette = Number("data-silhouette", silhouette),
                .pivot = pivot,
                .density = Number("data-density", kDensity),
                .place = element.source->Place(element.node)};
    }

    Rect Bounds() const { return rest.bounds; }

    std::vector<Clip> Clips() const
    {
        // Without data-clips all clips are taken; with it, just those named, in the order named.
        if (!Has("data-clips"))
            return rest.clips;
        std::vector<Clip> chosen;
        for (const std::string& name : SplitWords(Text("data-clips"))) {
            const auto clip = std::ranges::find(rest.clips, name, &Clip::name);
            if (clip == rest.clips.end())
                throw Error("there is no clip " + name);
            chosen.push_back(*clip);
        }
        return chosen;
    }

    // Adds a sprite like `model` for each frame, and a file for each clip, all in `folder`.
    void AddClips(const SpritePlan& model, const std::string& folder, AtlasPlan& atlas, Outputs& files) const
    {
        for (const Clip& clip : Clips()) {
            const std::string path = folder + "/" + clip.name;
            std::string xml = fmt::format("<FrameAnimationClip loopType=\"{}\">\n", clip.loopType);
            for (size_t index = 0; index < clip.frames.size(); ++index) {
                const Frame& frame = clip.frames[index];
                // Copies the model for each frame. The model must not itself lie in this atlas,
                // since growing the list could move it.
                SpritePlan& sprite = atlas.sprites.emplace_back(model);
                sprite.paths = {fmt::format("{}_{:02}", path, index)};
                sprite.svg = SvgAt(clip, index);
                sprite.pose = frame.pose;
                sprite.strip = path;
                xml += fmt::format("  <frames sprite=\"{}\" duration=\"{:.4f}\"{}/>\n", sprite.paths[0],
                                   frame.seconds + 0.00002f,
                                   frame.event.empty() ? "" : " eventType=\"" + frame.event + "\"");
            }
            files.push_back({path + ".xml", xml + "</FrameAnimationClip>\n"});
        }
    }

private:
    pugi::xml_attribute Attribute(const char* name) const
    {
        // The element's own attribute wins, even when it is empty, so a symbol can blank out what
        // its file sets.
        const pugi::xml_attribute own = element.node.attribute(name);
        return own ? own : element.source->Root().attribute(name);
    }

    Drawing Expand(const Scope& moment) const
    {
        return ExpandDrawing(library, element, moment, frame.first_child(), Text("data-rig"));
    }

    std::shared_ptr<const std::string> SvgAt(const Clip& clip, size_t index) const
    {
        // Frames that differ only in their pose share the string of the drawing at rest.
        if (!changesWithTime)
            return rest.svg;
        return Expand(
                   Scope(scope, {{"clip", clip.name}, {"frame", ToText(index)}, {"t", ToText(clip.Progress(index))}}))
            .svg;
    }

    ArtLibrary& library;
    Element element;
    const Scope& scope;
    pugi::xml_document frame;
    Drawing rest;
    bool changesWithTime = false;
};

// Calls `visit` with the scope of each variant that the element's data-for, data-set and data-if give.
void ForEachVariant(Element element, const Scope& outer, const std::function<void(const Scope&)>& visit)
{
    At(element, [&] {
        // These attributes are read off the node itself and not through Figure, so a symbol does
        // not repeat the data-for of its file's root. Without data-for there is one empty
        // combination, and so one variant.
        for (Scope::Values& values : outer.Combinations(element.node.attribute("data-for").value())) {
            Scope scope(outer, values);
            // Runs in a scope that already has the values of data-for, so that data-set can
            // compute with them.
            scope.Assign(element.node.attribute("data-set").value());
            // What data-for gives holds over a default for the same name.
            const Scope variant(scope, std::move(values));
            // Without data-if the variant is kept. The scope lives only for the length of the
            // visit.
            if (variant.IsTrue(element.node.attribute("data-if").as_string("1")))
                visit(variant);
        }
    });
}

Rect Square(Vec2 centre, float halfWidth)
{
    // The side is twice the half width: a half width of 20 gives a square of 40.
    return {centre - Vec2::All(halfWidth), Vec2::All(2 * halfWidth)};
}

AtlasPlan& AtlasNamed(SheetPlan& plan, const std::string& name)
{
    // Atlases stay in the order in which they were first asked for. Callers finish with one before
    // they ask for the next, which may grow the list.
    const auto found = std::ranges::find(plan.atlases, name, &AtlasPlan::name);
    return found != plan.atlases.end() ? *found : plan.atlases.emplace_back(AtlasPlan{name});
}

void PlanSymbol(Figure& symbol, const std::string& sheetName, SheetPlan& plan)
{
    const std::string folder = symbol.Text("data-folder");
    // An empty data-folder on a symbol keeps it out of the plan even if its file sets a folder.
    if (folder.empty())
        return;
    const std::string path = folder + "/" + symbol.Text("id");
    const std::vector<float> box = symbol.Numbers("viewBox", 4);
    const Rect view{{box[0], box[1]}, {box[2], box[3]}};

    // A symbol without a pivot of its own turns about the centre of its view.
    SpritePlan sprite = symbol.Draw(symbol.Has("data-pivot") ? symbol.Point("data-pivot") : view.Center(), 1, kLine, 0);
    sprite.view = view;
    sprite.scale = symbol.Number("data-scale", 1);
    sprite.repeat = symbol.Has("data-repeat");
    sprite.isBlended = symbol.Has("data-blended");
    if (symbol.Has("data-border")) {
        const std::vector<float> border = symbol.Numbers("data-border", 4);
        sprite.border = {border[0], border[1], border[2], border[3]};
    }

    AtlasPlan& atlas =
        AtlasNamed(plan, symbol.Has("data-atlas") ? sheetName + "-" + symbol.Text("data-atlas") : sheetName);
    // The atlas may already hold other symbols, so the position of this one's first sprite is kept
    // for the steps below.
    const size_t first = atlas.sprites.size();
    symbol.AddClips(sprite, path, atlas, plan.files);
    // No frames were added, so the drawing at rest becomes the single sprite.
    if (atlas.sprites.size() == first) {
        sprite.strip = path;
        atlas.sprites.push_back(sprite);
    }
    std::vector<std::string>& paths = atlas.sprites[first].paths;
    // The plain path and the aliases all lead to the first sprite, which for an animated symbol is
    // the first frame of its first clip.
    paths.push_back(path);
    for (const std::string& alias : SplitWords(symbol.Text("data-alias")))
        paths.push_back(alias.ends_with('/') ? alias + symbol.Text("id") : alias);
}

void PlanSymbols(ArtLibrary& library, const XmlSource& source, SheetPlan& plan)
{
    // The path below the art folder without its extension, so trees/oak.svg there gives the name
    // trees/oak.
    const std::string name = fs::path(source.Path()).lexically_relative(kArtFolder).replace_extension();
    // The variants of the sheet enclose those of each symbol: two of the sheet and three of a
    // symbol plan it six times. All of them share the sheet's atlas unless data-atlas parts them.
    ForEachVariant({&source, source.Root()}, library.Palette(), [&](const Scope& sheet) {
        for (const pugi::xml_node node : source.Root().children("symbol")) {
            // A symbol with a folder neither on itself nor on the root is not planned as a sprite.
            if (!node.attribute("data-folder") && !source.Root().attribute("data-folder"))
                continue;
            ForEachVariant({&source, node}, sheet, [&](const Scope& scope) {
                Figure symbol(library, {&source, node}, scope);
                PlanSymbol(symbol, name, plan);
            });
        }
    });
}

// The fight waits for these events, so a unit without them would stand for ever.
void CheckEvents(const Clip& clip)
{
    // Clips with other names have no event to check and pass.
    const std::string wanted = clip.name == "att" ? "Attack" : clip.name == "skill" ? "Skill" : "";
    if (!wanted.empty() && std::ranges::count(clip.frames, wanted, &Frame::event) != 1)
        throw Error(fmt::format("the clip {} needs exactly one {} event", clip.name, wanted));
}

std::string RolePropXml(const Figure& unit, float size)
{
    // At size 1 a drawn unit is 0.5 / 100 = 0.005 of a world unit, so a head 120 above the origin
    // is written as 0.6.
    const float toWorld = size * kUnitScale / kUnitsPerWorldUnit;
    const auto text = [&](Vec2 point) {
        // Adding 0.0f turns the minus zero that a change of sign makes of 0 into a plain zero.
        return fmt::format("{:.4f} {:.4f}", point.x * toWorld + 0.0f, point.y * toWorld + 0.0f);
    };
    // Drawings have y down, so the head and the emit point change the sign of y. The shadow's
    // place changes both signs, as it is mirrored too.
    const Vec2 up{1, -1};
    // The view takes the shadow's place as that of a unit facing left.
    const Vec2 shadow = unit.Has("data-shadow-at") ? -unit.Point("data-shadow-at") : Vec2{};
    return fmt::format("<RoleProp headPos=\"{}\" emitPos=\"{}\" shadowPos=\"{}\" shadowScale=\"{}\"/>\n",
                       text(unit.Point("data-head") * up), text(unit.Point("data-emit") * up), text(shadow),
                       text(unit.Point("data-shadow")));
}

// A square of the figure at rest, shown `size` units wide.
SpritePlan CutOut(SpritePlan sprite, const Rect& square, float size, std::vector<std::string> paths)
{
    sprite.view = square;
    sprite.pivot = square.Center();
    // A square 64 wide shown at 128 gets a scale of 2.
    sprite.scale = size / square.size.x;
    // Has to be read before the paths are moved away in the next step. There must be at least one
    // path.
    sprite.strip = paths.front();
    sprite.paths = std::move(paths);
    return sprite;
}

// Which rendition of a unit is planned; it decides both the name and which extra pictures are
// made.
struct Look {
    int number = 1;
    bool isRival = false;
    bool isAlternate = false;
};

void PlanLook(Figure& unit, Look look, SheetPlan& plan)
{
    const std::string base = unit.Text("data-unit");
    // For a base of knight, the alternate of the rival's second look is knight_l2_rival_1. The
    // first look gets no number.
    const std::string res = base + (look.number > 1 ? fmt::format("_l{}", look.number) : "") +
                            (look.isRival ? "_rival" : "") + (look.isAlternate ? "_1" : "");
    const std::string folder = "BattleUnit/" + res;
    const float size = unit.Number("data-size", 1);
    const SpritePlan atRest = unit.Draw({}, size, kUnitLine, kUnitSilhouette);
    // Checked before anything is added to the plan, and only for the clips that data-clips leaves
    // in.
    std::ranges::for_each(unit.Clips(), CheckEvents);

    // Room for any swing or jump; what stays empty is trimmed.
    const Rect bounds = unit.Bounds();
    const float extent = std::max(bounds.size.x, bounds.size.y);
    SpritePlan frame = atRest;
    // The half width is rounded up to a multiple of 8. With the centre 50 from the origin, an
    // extent of 120 and size 1, 210 becomes 216. The square is centred on the origin, which is
    // also the pivot.
    frame.view = Square({}, 8 * std::ceil((bounds.Center().Length() + extent + 40 * size) / 8));
    frame.scale = kUnitScale;
    frame.boxIsTrimmed = true;
    AtlasPlan& frames = AtlasNamed(plan, "units/" + res);
    unit.AddClips(frame, folder, frames, plan.files);
    // Finds the first sprite of that strip, which is the clip's first frame. The spelling must
    // match the clip's name in the art.
    const auto idle = std::ranges::find(frames.sprites, folder + "/idel", &SpritePlan::strip);
    if (idle == frames.sprites.end())
        throw Error("a unit needs the clip idel");
    idle->paths.push_back("Textures/Animasions/" + idle->paths.front());
    // An alternate has its frames only. A rival also gets an icon but no portrait.
    if (look.isAlternate)
        return;
    // Written once for the unit's plain first look, and not again for the others.
    if (look.number == 1 && !look.isRival)
        plan.files.push_back({folder + "/RoleProp.xml", RolePropXml(unit, size)});

    // Apart from the frames, so that a page of cards does not load every flipbook.
    const std::vector<float> icon = unit.Numbers("data-icon", 3);
    // The icon's centre and half width are given in the unit's own coordinates, so they are
    // multiplied by the size it was drawn at. All looks of a unit share this atlas, while each
    // portrait has its own.
    AtlasNamed(plan, "icons/" + base)
        .sprites.push_back(CutOut(atRest, Square(Vec2{icon[0], icon[1]} * size, icon[2] * size), kIconSize,
                                  {"IconsUI/Soldiers/" + res, "Textures/UI/Soldiers/" + res}));
    if (look.isRival)
        return;
    constexpr float kMargin = 8;
    // Half the longer side plus the margin, so the figure at rest fits with 8 to spare on its
    // longer side.
    AtlasNamed(plan, "portraits/" + res)
        .sprites.push_back(
            CutOut(atRest, Square(bounds.Center(), extent / 2 + kMargin), kPortraitSize, {"IconsUI/Portraits/" + res}));
}

void PlanUnit(ArtLibrary& library, Element root, SheetPlan& plan)
{
    const int looks = root.node.attribute("data-looks").as_int(1);
    // Presence decides here too, whatever the value.
    const int skins = root.node.attribute("data-alternate") ? 2 : 1;
    const int sides = root.node.attribute("data-rival") ? 2 : 1;
    // The islanders' blue is the player's colour, and red the rival's.
    const std::string rivalColour = library.Palette().Substitute("$red");
    // Three looks with a rival and an alternate give 3 * 2 * 2 = 12 renditions, each in all the
    // variants of the root.
    for (int look = 1; look <= looks; ++look) {
        for (int rival = 0; rival < sides; ++rival) {
            for (int alternate = 0; alternate < skins; ++alternate) {
                Scope::Values values{
                    {"look", ToText(look)}, {"rival", ToText(rival)}, {"alternate", ToText(alternate)}};
                if (rival == 1)
                    values.emplace("blue", rivalColour);
                const Scope outer(library.Palette(), std::move(values));
                ForEachVariant(root, outer, [&](const Scope& scope) {
                    Figure unit(library, root, scope);
                    PlanLook(unit, {look, rival == 1, alternate == 1}, plan);
                });
            }
        }
    }
}

} // namespace

SheetPlan PlanSheet(ArtLibrary& library, const std::string& source)
{
    SheetPlan plan;
    const XmlSource& file = library.Load(source);
    // The attribute only has to be there; its text is read later, once for each look.
    if (file.Root().attribute("data-unit"))
        PlanUnit(library, {&file, file.Root()}, plan);
    else
        PlanSymbols(library, file, plan);
    return plan;
}

} // namespace bake
