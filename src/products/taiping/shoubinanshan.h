#pragma once
// 寿比南山附加养老两全保险(分红型): premiums up to the end age, then a pension by year, by month
// or at once, worked out from the sum insured and told in the benefit text.
#include "products/product_decl.h"

namespace Products {
namespace Shoubinanshan {

// getMethod: 0 年领, 1 月领, 2 趸领; getTerm: 0 5年 … 4 25年. One instalment, or the lump sum.
double Pension(qint64 sumInsured, int getMethod, int getTerm);

ProductDecl Declaration();

}  // namespace Shoubinanshan
}  // namespace Products
