#pragma once

#include "engine/core/Args.h"
#include "engine/scene/Component.h"

// An element of a list or a grid. Lists reuse their items, and fill one anew whenever it stands for another entry.
class BaseItem : public Component {
public:
    // `data` is one entry, or the whole list as Args, as the item and its page agree. Read it with Unbox.
    virtual void UpdateItem(const std::any& /*data*/, int newIndex) { index = newIndex; }

    int Index() const { return index; }
    void SetIndex(int value) { index = value; }

private:
    int index = 0;
};

// A parameter that says nothing.
struct NullPram {};
