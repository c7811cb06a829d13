#pragma once
// 松鹤延年两全保险(分红型): units at a fixed premium, the sum insured of one unit from the rate
// table, and the maturity amount turned into an annuity told in the benefit text.
#include "products/product_decl.h"

namespace Products {
class ProductSession;

namespace Songheyannian {

// Premium of one unit per payment and the number of payments.
struct PremiumPlan {
    double perUnit;
    int payments;
};
PremiumPlan Plan(bool single, int payTermIndex);

// getMethod: 0 年领, 1 月领, 2 一次性; getTerm: 0 10年, 1 20年, 2 30年.
double Payout(double sumInsured, double totalPremiums, int getMethod, int getTerm);

ProductDecl Declaration();

}  // namespace Songheyannian
}  // namespace Products
