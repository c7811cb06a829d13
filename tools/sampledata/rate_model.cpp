#include "rate_model.h"

#include "illustration/sample_basis.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <stdexcept>

namespace RateModel {

namespace {
// The rates and the illustration's cash values stand on one basis.
const Illustration::SampleBasis& basis() {
    static const Illustration::SampleBasis b;
    return b;
}

}  // namespace

const double Interest = basis().interest;
const double RegularLoading = basis().regularLoading;
const double SingleLoading = basis().singleLoading;

namespace {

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

double Mortality(int age, Sex sex) { return basis().mortality(age, sex == Sex::Female); }

double CriticalIllness(int age, Sex sex) { return basis().illness(age, sex == Sex::Female); }

double Disability(int age, Sex sex) { return basis().disability(age, sex == Sex::Female); }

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

PayKey ParsePayKey(const QString& key) {
    PayKey p;
    int i = 0;
    while (i < key.size() && key[i].isDigit()) p.years = p.years * 10 + key[i++].digitValue();
    QString rest = key.mid(i);
    if (p.years > 0 && rest.startsWith(QStringLiteral("年"))) rest = rest.mid(1);
    for (const QString& to : {QStringLiteral("到"), QStringLiteral("至")}) {
        const int at = rest.indexOf(to);
        if (at < 0) continue;
        int n = 0;
        for (int j = at + 1; j < rest.size() && rest[j].isDigit(); ++j) n = n * 10 + rest[j].digitValue();
        p.toAge = n;
        rest = rest.left(at);
    }
    p.mode = rest;
    p.single = rest == QStringLiteral("趸交") || rest == QStringLiteral("一次交");
    return p;
}

int GradeNumber(const QString& grade) {
    static const QStringList grades = {QStringLiteral("一档"), QStringLiteral("二档"), QStringLiteral("三档"),
                                       QStringLiteral("四档"), QStringLiteral("五档")};
    return grades.indexOf(grade) + 1;
}

double Discount(int years) { return v(years); }

Cover CoverToAge(int age, int endAge, double death, double maturity) {
    Cover c;
    c.years = std::max(endAge - age, 0);
    c.onDeath = [death](int) { return death; };
    c.onSurvival = [years = c.years, maturity](int t) { return t == years ? maturity : 0.0; };
    return c;
}

double HospitalPremium(int age, Sex sex, double expectedPerStay) {
    return HospitalStay(age, sex) * expectedPerStay * v(1) / (1.0 - RegularLoading);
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
