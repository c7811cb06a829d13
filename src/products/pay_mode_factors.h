#pragma once
// The pay-mode factors, written once: the product dialogs price other pay modes with them, and
// the sample data stores per-mode rates made with the same numbers.
#include <QString>

namespace Products {

// Rate tables hold annual rates; other pay modes multiply by the factor of their set.
struct FactorSet {
    double halfYear = 1.0;
    double quarter = 1.0;
    double month = 1.0;
};
inline constexpr FactorSet NoFactors{};
inline constexpr FactorSet F1{0.52, 1.0, 0.09};     // 半年交, 月交
inline constexpr FactorSet F2{0.52, 0.265, 0.09};   // 半年交, 季交, 月交
inline constexpr FactorSet F3{0.52, 1.0, 0.091};    // 半年交, 月交 at 0.091

// The set's factor for a cbPayMethod text; 1 for 年交, 趸交 and any mode the set has not.
double PayModeFactor(const FactorSet& set, const QString& payMethod);

}  // namespace Products
