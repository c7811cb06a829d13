#pragma once
// 无事意外伤害保险: the insured on one tab sheet, the insured's immediate family on another,
// priced together on one line.
#include "products/product_decl.h"

namespace Products {
namespace Wushiyiwai {

// Rate per thousand: payMethod 0 年交 / 1 趸交, payTerm 0 10年 / 1 15年, workType 0..5.
double InsuredRate(int payMethod, int payTerm, int workType);
double FamilyRate(int payMethod, int payTerm, int workType);

ProductDecl Declaration();

}  // namespace Wushiyiwai
}  // namespace Products
