#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

class AppSettings;
class Mailbox;
class Overlays;

struct Product {
    std::string id;
    double localizedPrice = 0;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
};

enum class PurchaseFailureReason { PurchasingUnavailable, ProductUnavailable, ExistingPurchasePending, UserCancelled };

// The in-app purchase store. Its catalogue is the [products] section of the settings, and it charges no money.
class PurchaseStore {
public:
    using OnCompleted = Callback<const Product&>;
    using OnFailed = Callback<const Product&, PurchaseFailureReason>;

    PurchaseStore(const AppSettings& settings, const std::unique_ptr<Overlays>& overlays, Mailbox& mailbox);

    // Null when the store does not sell it.
    const Product* FindProduct(const std::string& id) const;
    // Asks the player, and calls one of the two on a later frame.
    void Purchase(const std::string& productId, OnCompleted onCompleted, OnFailed onFailed);

    // Raised for every completed purchase, after its own `onCompleted`.
    Event<const Product&> onPurchased;

private:
    const std::unique_ptr<Overlays>& overlays;
    Mailbox& mailbox;
    std::vector<Product> catalogue;
    bool isAsking = false;
};
