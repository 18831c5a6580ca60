/*
 * Copies a store product into a snapshot and opens its receipt as JSON. The Google queries read
 * the parsed receipt, and IsPendingOnGoogle combines them with the product type and the running
 * platform.
 */
#include "monetisation/purchasing/BrelProduct.h"

#include "engine/core/Service.h"
#include "engine/core/Strings.h"
#include "platform/Device.h"

namespace Orvane::Brel {
namespace {

using Platform::RuntimePlatform;

RuntimePlatform RunningOn() {
    return Service<Platform::IDevice>::Get().Info().platform;
}

// No receipt, or a platform other than Android and iOS, gives an empty object. An iOS receipt is
// parsed at the outer level only, an Android one level by level.
Json ParseReceipt(std::string_view rawReceipt) {
    if (rawReceipt.empty() || RunningOn() == RuntimePlatform::Other) return Json::Object();
    Json receipt = Json::Parse(rawReceipt);
    if (RunningOn() == RuntimePlatform::IOS) return receipt;

    // Each level holds the next as text.
    Json payload = Json::Parse(receipt.At("Payload").AsString());
    // The text is replaced by its parsed object, so that the queries below can index straight
    // through Payload and json.
    payload["json"] = Json::Parse(payload.At("json").AsString());
    if (const Json* texts = payload.Find("skuDetails")) {
        Json details = Json::Array();
        for (const Json& text : texts->Elements()) details.Add(Json::Parse(text.AsString()));
        payload["skuDetails"] = std::move(details);
    }
    receipt["Payload"] = std::move(payload);
    return receipt;
}

}  // namespace

BrelProductDefinition::BrelProductDefinition(std::string_view id, std::string_view storeSpecificId,
                                             BrelProductType type, bool enabled)
    : id(Strings::Trim(id)),
      storeSpecificId(storeSpecificId.empty() ? std::string(id) : Strings::Trim(storeSpecificId)),
      type(type),
      enabled(enabled) {}

BrelProductDefinition::BrelProductDefinition(const Platform::StoreProductDefinition& definition)
    : id(definition.id),
      storeSpecificId(definition.storeSpecificId),
      type(definition.type),
      enabled(definition.enabled) {}

// The order of the members matters: product is copied first and the others read from that copy,
// and receiptJson comes last because it parses receipt.
BrelProduct::BrelProduct(const Platform::StoreProduct& storeProduct)
    : product(storeProduct),
      definition(product.definition),
      metadata(product.metadata),
      availableToPurchase(product.availableToPurchase),
      transactionID(product.transactionId),
      appleOriginalTransactionID(product.originalTransactionId),
      appleProductIsRestored(product.isRestored),
      receipt(product.receipt),
      receiptJson(ParseReceipt(receipt)) {}

std::optional<BrelGooglePurchaseState> BrelProduct::PurchaseStateOnGoogle() const {
    const Json& state = receiptJson["Payload"]["json"]["purchaseState"];
    return state.IsNull() ? std::nullopt : std::optional(static_cast<BrelGooglePurchaseState>(state.AsInt()));
}

std::optional<bool> BrelProduct::IsAcknowledgedOnGoogle() const {
    const Json& acknowledged = receiptJson["Payload"]["json"]["acknowledged"];
    return acknowledged.IsNull() ? std::nullopt : std::optional(acknowledged.AsBool());
}

bool BrelProduct::IsPendingOnGoogle() const {
    using enum BrelGooglePurchaseState;
    // A missing state counts as Purchased. Deferred, cancelled and refunded purchases are not
    // pending here.
    if (RunningOn() != RuntimePlatform::Android || PurchaseStateOnGoogle().value_or(Purchased) != Purchased)
        return false;
    // Google Play keeps a consumable until it is consumed, so acknowledgement does not matter for
    // it. With state 0 and acknowledged true, a consumable gives true and any other type false.
    return definition.type == BrelProductType::Consumable || !IsAcknowledgedOnGoogle().value_or(false);
}

}  // namespace Orvane::Brel
