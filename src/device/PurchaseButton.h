#pragma once

#include "device/PurchaseStore.h"
#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

class Text;

struct PurchaseFailure {
    Product product;
    PurchaseFailureReason reason;
};

// Sells one product of the store. A button's click is wired to its Purchase:
//     <use prefab="Kit/Button" colour="Gold" id="buy" click="PurchaseButton.Purchase">
//       <PurchaseButton productId="box1" priceText="@buy.label" completed="RechargeBoxItem.OnPaySuccess"/>
//     </use>
class PurchaseButton : public Component {
public:
    void Bind(Binder& bind) override;
    void Purchase();

    // The price is shown anew each time the button is enabled.
    std::string productId;
    Signal<> tapped;
    Signal<Product> completed;
    Signal<PurchaseFailure> failed;

private:
    void OnEnabled() override;

    Ref<Text> priceText;
};
