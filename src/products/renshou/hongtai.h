#pragma once
// 鸿泰两全保险(分红型): the premium goes in, the sum insured comes out of a factor table the
// product carries (sum insured per 1000 yuan a year or single, per 100 yuan a month).
#include "products/product_decl.h"

namespace Products::Hongtai {

// The factor for an insurance term item (0 5年 … 3 20年), a pay method item (0 年交, 1 趸交,
// 2 月交) and the insured's age; 0 where the combination is not sold or the age is past 60.
double Factor(int termIndex, int payMethodIndex, int age);

ProductDecl Declaration();

}  // namespace Products::Hongtai
