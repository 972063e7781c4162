/*
 * Reports a pay_click event for each tap on its node's purchase button, with the product id of
 * that moment.
 */
#include "game/services/shop/PayClickEvent.h"

#include "device/PurchaseButton.h"
#include "engine/scene/Binder.h"
#include "game/services/TrackingMgr.h"

REGISTER_COMPONENT(PayClickEvent);

void PayClickEvent::OnStart()
{
    payButton = Get<PurchaseButton>();
    payButton->tapped.Add(this, [this] { TrackingMgr::LogEvent("pay_click", "productId", payButton->productId); });
}
