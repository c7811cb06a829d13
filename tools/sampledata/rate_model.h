#pragma once
// Sample rates: generated, not real. Every rate table of the sample databases is computed by
// this net-premium model so that rates rise with age, differ by sex, term and pay mode in the
// usual directions, and are the same on every build. Real tables replace them by import.
//
// The model
// - Mortality: Gompertz-Makeham force of mortality mu(x) = A + B * C^x with A = 0.0005,
//   B = 0.00003, C = 1.1 for men; women are set back four years (mu(x - 4)). The yearly death
//   probability is q(x) = 1 - exp(-integral of mu over the year); q = 1 from age 105 (the
//   table's end).
// - Critical illness incidence: i(x) = 0.0002 + 1.2 * q(x). Total disability: d(x) = 0.001 +
//   0.8 * q(x). Hospital stays: h(x) = 0.02 + 0.0009 * x a year for men, 10 % more for women.
// - Interest 2.5 % a year (v = 1 / 1.025). Premiums are paid at the start of each policy year,
//   death and illness benefits at the end of the year in which they fall due, survival benefits
//   at the start of the year to those alive.
// - Gross premium = net premium / (1 - loading), loading 8 % on regular premiums and 3 % on
//   single premiums. Benefits that return the premiums paid are priced inside the equation.
// - Half-yearly and monthly rates, where a table stores them, are the annual rate times the
//   dialogs' own factors (StoredModeFactors). Rates are stored rounded to two decimals.
// - A combination the insurer would not sell (too few payments, cover beyond the age limit)
//   is stored with rate 0, so the dialogs refuse it.
#include "products/pay_mode_factors.h"
#include "products/rate_keys.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <vector>

namespace RateModel {

// The basis's interest and loadings (Illustration::SampleBasis), named as the model uses them.
extern const double Interest;
extern const double RegularLoading;
extern const double SingleLoading;
constexpr int TableEndAge = 105;
// A table that stores each pay mode's rate holds the rate the dialogs would otherwise work out.
inline constexpr const Products::FactorSet& StoredModeFactors = Products::F1;

enum class Sex { Male, Female };
Sex SexOf(const QString& text);  // "男" / "女"
// The sex a composed key was priced for (the first the dialog accepts when its table has no
// Sex column).
inline Sex SexOf(const Products::RateKey& key) { return SexOf(key.sex); }

double Mortality(int age, Sex sex);
double CriticalIllness(int age, Sex sex);
double Disability(int age, Sex sex);
double HospitalStay(int age, Sex sex);

// What a policy pays, by policy year t (0 = the first year after issue).
struct Cover {
    int years = 0;                           // policy years covered
    std::function<double(int t)> onDeath;    // paid at the end of year t on death in year t
    bool illnessEndsCover = false;           // critical illness pays onDeath and ends the cover
    bool disabilityEndsCover = false;        // total disability pays onDeath and ends the cover
    std::function<double(int t)> onSurvival; // paid at time t (1..years) to the insured alive then
    double returnsPremiums = 0.0;            // death also returns this many times the premiums paid
};

// Gross premium of one payment for the cover, paid `payments` times yearly (1: single premium).
double GrossPremium(int age, Sex sex, const Cover& cover, int payments);

// Present value at issue of 1 a year, paid at the start of each of `years` years while the
// cover lasts.
double PremiumAnnuity(int age, Sex sex, const Cover& cover, int years);
// Present value at issue of the cover's benefits, without any premium return.
double BenefitValue(int age, Sex sex, const Cover& cover);
// Present value of returning, on death, the premiums paid to date (per unit of premium, for
// `payments` yearly payments).
double ReturnedPremiumValue(int age, Sex sex, const Cover& cover, int payments);

double Round2(double value);

// Present value of 1 due in `years` years.
double Discount(int years);
// Cover up to endAge: `death` on death in any year, `maturity` to the survivor at endAge
// (no years at all once endAge has passed).
Cover CoverToAge(int age, int endAge, double death, double maturity);
// One year of hospital cover: the expected claims of the year, discounted and loaded.
double HospitalPremium(int age, Sex sex, double expectedPerStay);

// What a composed PayMethod key says about the payments: "10年年交" (10 years, 年交),
// "年交到55岁" / "年交至17岁" (to age 55 / 17), "趸交" / "一次交" (single), "10年半年交", "年交".
struct PayKey {
    int years = 0;    // leading number of years, 0 when none
    int toAge = 0;    // paid up to this age, 0 when by years
    bool single = false;
    QString mode;     // 年交, 半年交, 季交, 月交, 趸交, 一次交
};
PayKey ParsePayKey(const QString& key);

// "一档" -> 1 … "五档" -> 5; 0 for anything else.
int GradeNumber(const QString& grade);

// Writes rows into a table with one prepared statement; throws std::runtime_error on failure.
void InsertRows(QSqlDatabase& db, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows);

}  // namespace RateModel
