/*
 * Plays the part of a phone's store, with prices from a JSON catalogue and ownership kept in a
 * ledger. Initialize must come first, since it sets the catalogue and the listener that the other
 * calls use. A purchase runs through Sell, which enters it in the ledger, then Deliver, which
 * hands it to the listener, and ends with ConfirmPendingPurchase. An entry left unconfirmed is
 * delivered again at the next Connect, while Restore repeats the confirmed ones. The product list
 * is derived from catalogue and ledger, and has to be refreshed after the ledger changes.
 */
#include "platform/desktop/LocalStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Wait.h"
#include "engine/render/Translation.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/desktop/Panels.h"
#include "platform/desktop/Switchboard.h"

namespace Orvane::Platform {
namespace {

constexpr std::string_view CatalogueFile = "settings/store.json";
constexpr std::int64_t MicrosPerCent = 10'000;
constexpr std::string_view Unreachable = "The store cannot be reached.";

std::string TextOf(const Json& key) {
    return key.IsString() ? Translation::Translate(key.AsString()) : std::string();
}

}  // namespace

LocalStore::LocalStore(const DeviceInfo& device, IFiles& files, Switchboard& switches)
    : _device(device), _switches(switches), _ledger(files) {}

void LocalStore::Initialize(IStoreListener& listener, std::vector<StoreProductDefinition> definitions) {
    _catalogue = Json::Parse(Assets::Read(CatalogueFile));
    _listener = &listener;
    Connect(std::move(definitions)).Detach();
}

Task<> LocalStore::Connect(std::vector<StoreProductDefinition> definitions) {
    // As on a phone, the catalogue and the ledger are at hand without the network; only paying needs it.
    _switches.records.Write("store connect");
    co_await _switches.Reach(Facility::Store);
    // The result of the wait above is dropped on purpose: only the Failing condition stops the
    // connection, so being offline does not.
    if (_switches.Get(Facility::Store) == Condition::Failing) {
        _listener->OnInitializeFailed(StoreInitializationFailure::PurchasingUnavailable, std::string(Unreachable));
        co_return;
    }

    _products.clear();
    for (const StoreProductDefinition& definition : definitions) _products.push_back(Describe(definition));
    // Also true of an empty list, so a game that defines no products gets this failure too.
    if (std::ranges::none_of(_products, &StoreProduct::availableToPurchase)) {
        _listener->OnInitializeFailed(StoreInitializationFailure::NoProductsAvailable, "No product is on sale.");
        co_return;
    }
    // The listener receives its controller before any purchase, so that it can confirm what the
    // loop below delivers.
    _listener->OnInitialized(this, this);
    for (const StoreProduct& product : Held(false)) Deliver(product);
}

void LocalStore::InitiatePurchase(std::string_view productId) {
    Purchase(std::string(productId)).Detach();
}

Task<> LocalStore::Purchase(std::string productId) {
    _switches.records.Write("store buy " + productId);
    // Puts the answer in a later frame than the request, so the listener is not called from inside
    // InitiatePurchase.
    co_await NextFrame();
    const StoreProduct* known = Find(productId);
    // An unknown id still gets a product that carries it, so that the failure can name what was
    // asked for.
    const StoreProduct product = known ? Describe(known->definition) : StoreProduct{.definition = {.id = productId}};
    std::optional<Refusal> refusal;
    try {
        refusal = co_await Sell(product);
    } catch (const std::runtime_error& error) {
        // The game waits for an answer, whatever went wrong with the sheet or the ledger.
        Log::Exception();
        refusal = Refusal{StorePurchaseFailure::Unknown, error.what()};
    }
    _switches.records.Write(fmt::format("store {} {}", refusal ? "refuses" : "sells", productId));
    if (refusal) {
        _listener->OnPurchaseFailed(product, refusal->reason, refusal->message);
    } else {
        RefreshProducts();
        // Described anew because `product` was copied before the sale and lacks the token and
        // receipt that the ledger entry now provides.
        Deliver(Describe(product.definition));
    }
}

Task<std::optional<LocalStore::Refusal>> LocalStore::Sell(StoreProduct product) {
    using enum StorePurchaseFailure;
    if (!product.availableToPurchase) co_return Refusal{ProductUnavailable, "The product is not on sale."};
    if (_selling) co_return Refusal{ExistingPurchasePending, "Another purchase is under way."};
    if (!_switches.online) co_return Refusal{PurchasingUnavailable, std::string(Unreachable)};
    if (_ledger.Find(product.definition.storeSpecificId))
        co_return Refusal{DuplicateTransaction, "The product is already owned."};

    // There is no wait between the test of this flag and its setting, so two purchases cannot both
    // pass. The scope guard clears it on refusal, success and exception alike.
    _selling = true;
    const ScopeExit done([this] { _selling = false; });
    bool accepted = _switches.panelAnswer == PanelAnswer::Accept;
    if (_switches.panelAnswer == PanelAnswer::Player) {
        _askingPlayer = true;
        // Ends with this block, so IsAwaitingPlayer is true only while the sheet is open and not
        // during the payment that follows.
        const ScopeExit asked([this] { _askingPlayer = false; });
        accepted =
            co_await Panels::OfferPurchase(product.metadata.localizedTitle, product.metadata.localizedPriceString);
    }
    if (!accepted) co_return Refusal{UserCancelled, "The purchase was cancelled."};
    if (!co_await _switches.Reach(Facility::Payment)) co_return Refusal{PaymentDeclined, "The payment was declined."};

    // Written last, so a cancelled or declined purchase leaves no entry behind that would make the
    // next attempt a duplicate.
    _ledger.Add(product.definition.storeSpecificId, product.definition.type == StoreProductType::Consumable);
    co_return std::nullopt;
}

void LocalStore::Deliver(StoreProduct product) {
    Guarded([&] {
        // Any other answer leaves the entry unconfirmed until the game itself calls
        // ConfirmPendingPurchase.
        if (_listener->ProcessPurchase(product) == PurchaseProcessing::Complete) ConfirmPendingPurchase(product);
    });
}

void LocalStore::ConfirmPendingPurchase(const StoreProduct& product) {
    try {
        _ledger.Confirm(product.transactionId);
        _switches.records.Write("store confirm " + product.definition.id);
        // Comes last because `product` may be an element of _products, which this overwrites.
        RefreshProducts();
    } catch (const FileError&) {
        // It stays unconfirmed, and so is delivered again.
        Log::Exception();
    }
}

void LocalStore::RestoreTransactions(RestoreCallback done) {
    Restore(std::move(done)).Detach();
}

Task<> LocalStore::Restore(RestoreCallback done) {
    _switches.records.Write("store restore");
    if (!co_await _switches.Reach(Facility::Store)) co_return done(false, std::string(Unreachable));
    // Held returns copies, so marking them as restored leaves _products alone, and a refresh set
    // off by Deliver does not disturb the loop.
    for (StoreProduct product : Held(true)) {
        product.isRestored = true;
        product.originalTransactionId = product.transactionId;
        Deliver(std::move(product));
    }
    done(true, {});
}

std::vector<StoreProduct> LocalStore::Held(bool confirmed) const {
    std::vector<StoreProduct> held;
    for (const StoreProduct& product : _products) {
        const StorePurchase* purchase = _ledger.Find(product.definition.storeSpecificId);
        if (purchase && purchase->confirmed == confirmed) held.push_back(product);
    }
    return held;
}

void LocalStore::RefreshProducts() {
    for (StoreProduct& product : _products) product = Describe(product.definition);
}

// Builds a product from its definition, the catalogue and the ledger. One that the catalogue does
// not list gets no price and is not put on sale, but still receives its token and receipt if the
// ledger holds it.
StoreProduct LocalStore::Describe(const StoreProductDefinition& definition) const {
    StoreProduct product{.definition = definition};
    if (const Json* entry = _catalogue.At("products").Find(definition.storeSpecificId)) {
        const std::int64_t cents = entry->At("cents").AsLong();
        product.availableToPurchase = true;
        // The cents are padded to two digits: 1005 becomes 10.05 after the symbol, and 10,050,000
        // micros.
        product.metadata = {.localizedPriceString =
                                fmt::format("{}{}.{:02}", _catalogue.At("symbol").AsString(), cents / 100, cents % 100),
                            .localizedTitle = TextOf((*entry)["title"]),
                            .localizedDescription = TextOf((*entry)["description"]),
                            .isoCurrencyCode = _catalogue.At("currency").AsString(),
                            .priceMicros = cents * MicrosPerCent};
    }
    if (const StorePurchase* purchase = _ledger.Find(definition.storeSpecificId)) {
        product.transactionId = purchase->token;
        // Needs the metadata filled in above, because the receipt repeats the title and price.
        product.receipt = Receipt(product, *purchase);
    }
    return product;
}

std::string LocalStore::Receipt(const StoreProduct& product, const StorePurchase& purchase) const {
    constexpr int Purchased = 0;
    const Json order = Json::Object({{"orderId", purchase.orderId},
                                     {"packageName", _device.appIdentifier},
                                     {"productId", purchase.productId},
                                     {"purchaseTime", purchase.unixMilliseconds},
                                     {"purchaseState", Purchased},
                                     {"purchaseToken", purchase.token},
                                     {"acknowledged", purchase.confirmed}});
    const Json details = Json::Object({{"productId", purchase.productId},
                                       {"title", product.metadata.localizedTitle},
                                       {"price", product.metadata.localizedPriceString},
                                       {"price_amount_micros", product.metadata.priceMicros},
                                       {"price_currency_code", product.metadata.isoCurrencyCode}});
    // Each level holds the next as text.
    const Json payload = Json::Object({{"json", order.Dump()}, {"skuDetails", Json::Array({Json(details.Dump())})}});
    // Reading an order back takes three parses: this text, then Payload, then json or the single
    // entry of skuDetails.
    return Json::Object({{"Store", "Local"}, {"TransactionID", purchase.token}, {"Payload", payload.Dump()}}).Dump();
}

}  // namespace Orvane::Platform
