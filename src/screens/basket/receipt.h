#pragma once

#include "shell/shell.h"
#include "widgets/piece.h"

/// What the receipts of the basket and of a placed order have in common. The note and the stars are their owners'.
class Receipt final : public Component {
public:
    Ref<ScrollView> scrollRect;
    Ref<Text> receiptCode;
    Ref<Text> receiptNo;
    Ref<Text> restaurantInfo;
    Ref<Text> userInfo;
    Ref<SceneObject> foodsContainer;
    Ref<Text> price;
    Ref<Text> notes;
    std::array<Ref<ProceduralAnimator>, 3> paymentMethods;
    Ref<Text> reward;

    /// `lines` are the data for the template `linePath`.
    void Print(const Order& order, const QString& linePath, const QStringList& lines);
    /// The stars that the order costs or earns, before the string table's text for that case. Hidden without either.
    void PrintStars(const Order& order, const QString& spentCode, const QString& earnedCode);
};

/// Where the two receipts differ.
struct ReceiptLook {
    std::vector<Piece> head; ///< under the restaurant's name
    std::vector<Piece> tail; ///< under the stars
    Piece button;
    /// With it, the payment methods take taps.
    std::function<void(int)> onPaymentMethod;
};

/// Below a screen's close button: the paper, which scrolls, and the main button.
Piece ReceiptPage(Receipt& receipt, const ReceiptLook& look);
