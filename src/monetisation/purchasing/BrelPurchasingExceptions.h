/*
 * Gives the ways of misusing the purchase module their own exception types, so that a caller can
 * catch one case by its type, or all of them through the common base, which is a
 * std::runtime_error. The messages are put together in the constructors, and those about one
 * product go through an intermediate type that adds its id. Some are thrown straight at the
 * caller, while others reach it through the task that it awaits.
 */
#pragma once

#include <stdexcept>

#include "monetisation/purchasing/BrelProduct.h"

// The ways in which the purchase module can be misused.
namespace Orvane::Brel {

// Product stays null unless a derived type passes one on, so a handler has to check it before use.
struct BrelPurchasingException : std::runtime_error {
    explicit BrelPurchasingException(const std::string& message, ProductPointer product = nullptr)
        : std::runtime_error(message), Product(std::move(product)) {}

    ProductPointer Product;
};

/// One whose message ends with a product's id.
struct BrelPurchasingProductException : BrelPurchasingException {
    // The lead has to end inside an open parenthesis, for the quoted id and the closing
    // parenthesis are added here: the lead (id: with the id gem_10 ends as (id: "gem_10").
    BrelPurchasingProductException(const std::string& lead, const std::string& productId,
                                   ProductPointer product = nullptr)
        : BrelPurchasingException(lead + '"' + productId + "\")", std::move(product)), ProductId(productId) {}

    // Set even where Product is null, so a handler need not search the message for the id.
    std::string ProductId;
};

// Comes from BrelPurchasingContext::Store while there is no controller.
struct BrelPurchasingNotInitializedException : BrelPurchasingException {
    BrelPurchasingNotInitializedException()
        : BrelPurchasingException("BrelPurchase모듈이 초기화되지 않았습니다. Initialize 함수를 호출 해주세요.") {}
};

// Thrown when a second operation is constructed, by ThrowInProgress of the one that runs. It
// therefore tells what is running, not what was refused; the three other in-progress types work
// likewise.
struct BrelPurchasingInitializeIsInProgressException : BrelPurchasingException {
    BrelPurchasingInitializeIsInProgressException()
        : BrelPurchasingException("현재 초기화가 진행 중입니다. 초기화가 완료된 후 다시 시도해주세요.") {}
};

struct BrelPurchasingGetPendingPurchasesIsInProgressException : BrelPurchasingException {
    BrelPurchasingGetPendingPurchasesIsInProgressException()
        : BrelPurchasingException("보류된 구매 목록 조회가 진행 중 입니다.") {}
};

struct BrelPurchasingRestoreIsInProgressException : BrelPurchasingException {
    BrelPurchasingRestoreIsInProgressException() : BrelPurchasingException("구매 복원이 진행 중 입니다.") {}
};

struct BrelPurchasingProductIdIsNullException : BrelPurchasingException {
    BrelPurchasingProductIdIsNullException()
        : BrelPurchasingException("Purchase 함수에 전달된 상품 식별자(productId)가 null 입니다.") {}
};

struct BrelPurchasingProductIsNullException : BrelPurchasingException {
    BrelPurchasingProductIsNullException() : BrelPurchasingException("Confirm 함수에 전달된 product가 null 입니다.") {}
};

struct BrelPurchasingProductDefinitionsAreEmptyException : BrelPurchasingException {
    BrelPurchasingProductDefinitionsAreEmptyException()
        : BrelPurchasingException("상품 정의(productDefinitions)가 비었습니다.") {}
};

// Also the one reported when controller and provider are both null, as the controller is looked at
// first.
struct BrelPurchasingStoreControllerIsNullException : BrelPurchasingException {
    BrelPurchasingStoreControllerIsNullException()
        : BrelPurchasingException("Store 모듈 초기화 중 예외가 발생했습니다. (storeController가 null 입니다.)") {}
};

// Means that a controller did arrive, but without its extensions.
struct BrelPurchasingExtensionProviderIsNullException : BrelPurchasingException {
    BrelPurchasingExtensionProviderIsNullException()
        : BrelPurchasingException("Store 모듈 초기화 중 예외가 발생했습니다. (extensionProvider가 null 입니다.)") {}
};

// The id is that of the purchase already running, which need not be the one just asked for.
struct BrelPurchasingPurchaseIsInProgressException : BrelPurchasingProductException {
    explicit BrelPurchasingPurchaseIsInProgressException(const std::string& productId)
        : BrelPurchasingProductException("구매가 진행 중 입니다. (진행 중인 상품 식별자: ", productId) {}
};

// Carries the id alone, since the lookup gave no product to hand on.
struct BrelPurchasingNotFoundProductException : BrelPurchasingProductException {
    explicit BrelPurchasingNotFoundProductException(const std::string& productId)
        : BrelPurchasingProductException("해당 상품을 찾을 수 없습니다. (상품 식별자: ", productId) {}
};

// Tested before the store's own availability, so a product that is both disabled and unavailable
// ends here.
struct BrelPurchasingProductIsDisabledException : BrelPurchasingProductException {
    BrelPurchasingProductIsDisabledException(const std::string& productId, ProductPointer product)
        : BrelPurchasingProductException(
              "상품이 상품 정의에서 enabled: false 인데 구매 시도를 했습니다. (상품 식별자: ", productId,
              std::move(product)) {}
};

struct BrelPurchasingProductIsUnavailableException : BrelPurchasingProductException {
    BrelPurchasingProductIsUnavailableException(const std::string& productId, ProductPointer product)
        : BrelPurchasingProductException("해당 상품의 구매가 불가능 합니다. (상품 식별자: ", productId,
                                         std::move(product)) {}
};

}  // namespace Orvane::Brel
