#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

// On a template, the folders of sprites that its code sets as it shows, such as the faces of a page's rows: what is
// sent ahead for a screen about to be built takes them along with those that the template itself shows.
class ShowsAlso : public Component {
public:
    void Bind(Binder& bind) override;

    std::vector<std::string> folders;
};
