/*
 * Adds ReportPurchase to the store's purchase event when the component is created, so that a
 * purchase reaches both analytics services and the user's running totals.
 */
#include "game/services/PurchaseListener.h"

#include "device/PurchaseStore.h"
#include "device/Services.h"
#include "engine/scene/Binder.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"

REGISTER_COMPONENT(PurchaseListener);

namespace {

void ReportPurchase(const Product& product)
{
    AnalyticsMgr::LogEvent("pay_success", "id", product.id);
    TrackingMgr::LogEvent("pay_success", {{"productId", product.id},
                                          {"localizedPrice", product.localizedPrice},
                                          {"isoCurrencyCode", product.isoCurrencyCode}});
    TrackingMgr::UserAdd("total_pay_count", 1);
    TrackingMgr::UserSet("isoCurrencyCode", product.isoCurrencyCode);
    // The price is added as a plain number, without conversion; its currency is in the property
    // set above.
    TrackingMgr::UserAdd("total_pay_amount", static_cast<float>(product.localizedPrice));
}

} // namespace

void PurchaseListener::OnCreate()
{
    Services::Store().onPurchased.Add(this, &ReportPurchase);
}
