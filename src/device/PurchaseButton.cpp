/*
 * Shows the product's price when the button is enabled and hands a click to the store, whose
 * answer comes back as the completed or failed signal.
 */
#include "device/PurchaseButton.h"

#include "device/Services.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(PurchaseButton);

void PurchaseButton::Bind(Binder& bind)
{
    BIND_FIELDS(productId, priceText, completed, failed);
    BIND_HANDLERS(Purchase);
}

void PurchaseButton::OnEnabled()
{
    const Product* product = Services::Store().FindProduct(productId);
    if (product && priceText)
        priceText->SetText(product->localizedPriceString);
}

void PurchaseButton::Purchase()
{
    tapped();
    // The store answers on a later frame, when the button may be gone; testing the Ref drops such
    // a late answer.
    const auto onCompleted = [self = Ref(this)](const Product& product) {
        if (self)
            self->completed(product);
    };
    const auto onFailed = [self = Ref(this)](const Product& product, PurchaseFailureReason reason) {
        if (self)
            self->failed({product, reason});
    };
    Services::Store().Purchase(productId, onCompleted, onFailed);
}
