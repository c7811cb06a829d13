#include "rate_model.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <stdexcept>

namespace RateModel {

namespace {
constexpr double kA = 0.0005;
constexpr double kB = 0.00003;
constexpr double kC = 1.1;
constexpr int kFemaleSetBack = 4;

double v(int years) { return std::pow(1.0 + Interest, -years); }

// Probability that the cover ends in year t of a policy issued at `age`.
double decrement(int age, Sex sex, const Cover& cover, int t) {
    const int x = age + t;
    double q = Mortality(x, sex);
    if (cover.illnessEndsCover) q += CriticalIllness(x, sex);
    if (cover.disabilityEndsCover) q += Disability(x, sex);
    return std::min(q, 1.0);
}
}  // namespace

Sex SexOf(const QString& text) { return text == QStringLiteral("女") ? Sex::Female : Sex::Male; }

double Mortality(int age, Sex sex) {
    if (age >= TableEndAge) return 1.0;
    const double x = sex == Sex::Female ? age - kFemaleSetBack : age;
    // Integral of A + B C^s over [x, x+1].
    const double integral = kA + kB * std::pow(kC, x) * (kC - 1.0) / std::log(kC);
    return 1.0 - std::exp(-integral);
}

double CriticalIllness(int age, Sex sex) { return 0.0002 + 1.2 * Mortality(age, sex); }

double Disability(int age, Sex sex) { return 0.001 + 0.8 * Mortality(age, sex); }

double HospitalStay(int age, Sex sex) {
    const double h = 0.02 + 0.0009 * age;
    return sex == Sex::Female ? h * 1.1 : h;
}

double PremiumAnnuity(int age, Sex sex, const Cover& cover, int years) {
    double alive = 1.0, value = 0.0;
    for (int t = 0; t < years; ++t) {
        value += v(t) * alive;
        alive *= 1.0 - decrement(age, sex, cover, t);
    }
    return value;
}

double BenefitValue(int age, Sex sex, const Cover& cover) {
    double alive = 1.0, value = 0.0;
    for (int t = 0; t < cover.years; ++t) {
        const double q = decrement(age, sex, cover, t);
        if (cover.onDeath) value += v(t + 1) * alive * q * cover.onDeath(t);
        alive *= 1.0 - q;
        if (cover.onSurvival) value += v(t + 1) * alive * cover.onSurvival(t + 1);
    }
    return value;
}

double ReturnedPremiumValue(int age, Sex sex, const Cover& cover, int payments) {
    double alive = 1.0, value = 0.0;
    for (int t = 0; t < cover.years; ++t) {
        const double q = decrement(age, sex, cover, t);
        value += v(t + 1) * alive * q * std::min(t + 1, payments);
        alive *= 1.0 - q;
    }
    return value;
}

double GrossPremium(int age, Sex sex, const Cover& cover, int payments) {
    const double loading = payments == 1 ? SingleLoading : RegularLoading;
    const double annuity = PremiumAnnuity(age, sex, cover, payments);
    const double returned =
        cover.returnsPremiums == 0.0 ? 0.0 : cover.returnsPremiums * ReturnedPremiumValue(age, sex, cover, payments);
    return BenefitValue(age, sex, cover) / ((1.0 - loading) * annuity - returned);
}

double Round2(double value) { return std::floor(value * 100.0 + 0.5) / 100.0; }

void InsertRows(QSqlDatabase& db, const QString& table, const QStringList& columns,
                const std::vector<QVariantList>& rows) {
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
    QSqlQuery q(db);
    if (!q.prepare(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)").arg(table, columns.join(','), marks.join(','))))
        throw std::runtime_error(q.lastError().text().toStdString());
    for (const QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i) q.bindValue(i, row[i]);
        if (!q.exec()) throw std::runtime_error((table + ": " + q.lastError().text()).toStdString());
    }
}

}  // namespace RateModel
