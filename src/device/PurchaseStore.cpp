/*
 * Builds a catalogue from the settings and sells from it, one purchase at a time. Purchase checks
 * the request, lets the overlay ask the player, and posts the outcome to the mailbox, so no
 * callback runs inside the caller's own call.
 */
#include "device/PurchaseStore.h"

#include <algorithm>

#include <fmt/core.h>

#include "device/AppSettings.h"
#include "device/Mailbox.h"
#include "device/Overlays.h"

PurchaseStore::PurchaseStore(const AppSettings& settings, const std::unique_ptr<Overlays>& overlays, Mailbox& mailbox)
    : overlays(overlays), mailbox(mailbox)
{
    for (const std::string& id : settings.KeysOf("products")) {
        const double price = settings.Number("products." + id);
        // A price of 4.5 with the sign "$" is shown as "$4.50".
        catalogue.push_back({id, price, fmt::format("{}{:.2f}", settings.Text("store.currencySign"), price),
                             settings.Text("store.currencyCode")});
    }
}

const Product* PurchaseStore::FindProduct(const std::string& id) const
{
    const auto found = std::ranges::find(catalogue, id, &Product::id);
    return found == catalogue.end() ? nullptr : &*found;
}

void PurchaseStore::Purchase(const std::string& productId, OnCompleted onCompleted, OnFailed onFailed)
{
    const Product* listed = FindProduct(productId);
    // The callbacks keep this copy; for an unknown id it carries the id alone, so the failure
    // still names what was asked for.
    const Product product = listed ? *listed : Product{productId};
    const auto fail = [this, product, onFailed](PurchaseFailureReason reason) {
        mailbox.Post([=] { onFailed(product, reason); });
    };
    if (!listed)
        return fail(PurchaseFailureReason::ProductUnavailable);
    if (isAsking)
        return fail(PurchaseFailureReason::ExistingPurchasePending);

    const auto onAnswer = [this, product, onCompleted, fail](bool buys) {
        // Cleared before the outcome is posted, so that a callback may start the next purchase.
        isAsking = false;
        if (!buys)
            return fail(PurchaseFailureReason::UserCancelled);
        mailbox.Post([this, product, onCompleted] {
            onCompleted(product);
            onPurchased(product);
        });
    };
    isAsking = overlays->ShowPurchase(product, onAnswer);
    if (!isAsking)
        fail(PurchaseFailureReason::PurchasingUnavailable);
}
