#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

// The tutorial's speaker.
// TODO(#10): everything.
class WomenMsg : public Component {
public:
    static inline Ref<WomenMsg> Instance;

    Action OnShowEnd;
};
