#include "game/services/shop/PayClickEvent.h"

#include "engine/scene/Binder.h"
#include "game/services/TrackingMgr.h"
#include "platform/PurchaseButton.h"

REGISTER_COMPONENT(PayClickEvent);

void PayClickEvent::OnStart()
{
    payButton = GetComponent<PurchaseButton>();
    payButton->tapped.Add(this, [this] { TrackingMgr::LogEvent("pay_click", "productId", payButton->productId); });
}
