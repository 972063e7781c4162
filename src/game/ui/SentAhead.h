#pragma once

#include "engine/scene/Component.h"
#include "game/ui/PageType.h"

#include <string>
#include <vector>

// What a template tells of the screens that follow it, so that their sheets are decoded before they show.

// The folders of sprites that its code sets as it shows, such as the faces of a page's rows: what is sent ahead for a
// screen about to be built takes them along with those that the template itself shows.
class ShowsAlso : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<std::string> folders;
};

// On a page's template, the pages that a tap on it opens: once it has shown for a while, theirs are sent ahead one
// after another, whenever nothing else is on its way, unless they have been opened before.
class Opens : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<PageType> pages;
};
