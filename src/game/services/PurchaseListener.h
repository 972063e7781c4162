#pragma once

#include "engine/scene/Component.h"

// The purchase-store object, which lives from the loading scene on: it reports every completed purchase to analytics,
// once its goods have been granted.
class PurchaseListener : public Component {
private:
    void OnCreate() override;
};
