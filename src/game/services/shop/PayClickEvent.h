#pragma once

#include "engine/scene/Component.h"

class PurchaseButton;

// Reports each tap on the store's button of its node.
class PayClickEvent : public Component {
private:
    void OnStart() override;

    Ref<PurchaseButton> payButton;
};
