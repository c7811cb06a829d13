#pragma once
// Driving a product's dialog state the way a user does, for the product tests.
#include "data/en_query.h"
#include "illustration/illustration.h"
#include "products/catalogue.h"
#include "products/product_session.h"
#include "products/rate_keys.h"
#include "products/rate_lookup.h"

#include <QString>
#include <QVector>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>

using Inputs = QVector<std::pair<QString, QString>>;

// A combo item by its text, an edit's text typed key by key, a check box by "true"/"false".
inline void Enter(Products::ProductSession& s, const Inputs& inputs) {
    using Products::ControlKind;
    for (const auto& [name, value] : inputs) {
        const Products::ControlDecl* c = s.decl().control(name);
        ASSERT_NE(c, nullptr) << name.toStdString();
        if (c->kind == ControlKind::Combo) {
            const int i = s.state(name).items.indexOf(value);
            ASSERT_GE(i, 0) << value.toStdString();
            s.choose(name, i);
        } else if (c->kind == ControlKind::Edit) {
            s.replaceText(name, value);
        } else {
            s.toggle(name, value == "true");
        }
    }
}

// The lines the product's OK adds for this insured, as the picker would append them.
inline QList<TInsuRec> Bought(int company, const QString& picker, int age, const QString& sex, const Inputs& inputs) {
    const Products::ProductDecl* decl = Products::FindByPickerName(company, picker);
    if (!decl) throw std::logic_error(("no product " + picker).toStdString());
    Products::ProductSession s(*decl, age, sex, company);
    Enter(s, inputs);
    const Products::Outcome out = s.ok();
    EXPECT_FALSE(out.message) << picker.toStdString() << ": " << (out.message ? out.message->text.toStdString() : "");
    EXPECT_FALSE(out.lines.isEmpty()) << picker.toStdString();
    return out.lines;
}

// Benefit items as the pattern writes them: "<li>…</li>" each.
inline QString items(const QStringList& texts) {
    QString out;
    for (const QString& t : texts) out += Products::Li(t);
    return out;
}

// A product's own line as the pattern writes it (InsuChar "22"), premium aside or given.
inline TInsuRec line(const QString& name, const QString& amount, const QString& insuTerm, const QString& payTerm,
                     const QString& payMethod, const QString& benefit, double fee = 0.0) {
    TInsuRec r;
    r.InsuName = name;
    r.Amount = amount;
    r.InsuTerm = insuTerm;
    r.PayTerm = payTerm;
    r.PayMethod = payMethod;
    r.Benefit = benefit;
    r.Fee = fee;
    r.InsuChar = "22";
    return r;
}

// The line as the plan shows it: without the dialog class, inputs and flows it keeps for pricing
// again and for the illustration (whose figures are checked on their own).
inline TInsuRec Rendered(TInsuRec line) {
    line.DialogClass.clear();
    line.Inputs.clear();
    line.Flows.clear();
    return line;
}

// One OK that must add exactly `expected` (its Fee included) and close the picker.
inline void ExpectOneLine(const Products::Outcome& out, const TInsuRec& expected) {
    ASSERT_FALSE(out.message) << out.message->text.toStdString();
    ASSERT_EQ(out.lines.size(), 1);
    EXPECT_TRUE(out.closePicker);
    const TInsuRec got = Rendered(out.lines[0]);
    EXPECT_EQ(got.Benefit, expected.Benefit);
    EXPECT_EQ(got.Fee, expected.Fee);
    EXPECT_EQ(got, expected);
}

inline const Products::ProductDecl& Taikang(const QString& pickerName) {
    const Products::ProductDecl* d = Products::FindByPickerName(1, pickerName);
    if (!d) throw std::logic_error(("no Taikang product " + pickerName).toStdString());
    return *d;
}

// One stored rate of a declaration's table, the row named by its key values in the order of the
// table's columns (RateTable::columns): the tests reach rows through the declaration, so a table's
// name and shape are written in its catalogue alone.
inline QString RateUpdate(const Products::RateTable& t) {
    QStringList where;
    for (const Products::KeyColumn& c : t.columns) where << c.column + QStringLiteral("=?");
    return QStringLiteral("update %1 set %2=? where %3").arg(t.table, t.valueColumn, where.join(QStringLiteral(" and ")));
}

// Sets the rate of exactly one existing row.
inline void SetRate(int company, const Products::ProductDecl& d, const QVariantList& keys, const QVariant& rate) {
    ASSERT_TRUE(d.table.isSet()) << d.dialogClass.toStdString() << " reads no rate table";
    ASSERT_EQ(keys.size(), d.table.columns.size()) << d.table.table.toStdString();
    TEnQuery q(company);
    EXPECT_EQ(q.ExecuteSQL(RateUpdate(d.table), QVariantList{rate} + keys), 1) << RateUpdate(d.table).toStdString();
}
inline void SetRate(int company, const QString& picker, const QVariantList& keys, const QVariant& rate) {
    const Products::ProductDecl* d = Products::FindByPickerName(company, picker);
    ASSERT_NE(d, nullptr) << picker.toStdString();
    SetRate(company, *d, keys, rate);
}

// The stored rate of the row, as the dialog looks it up; empty when there is no row.
inline std::optional<double> StoredRate(int company, const QString& picker, const QVariantList& keys) {
    const Products::ProductDecl* d = Products::FindByPickerName(company, picker);
    if (!d) throw std::logic_error(("no product " + picker).toStdString());
    return Products::LookupRate(company, d->table, keys);
}

// The key values of the row an insured's composed key reaches, in the table's column order;
// columns read from other controls take `others` in their order.
inline QVariantList RowKeys(const Products::RateTable& t, int age, const QString& sex, const QString& key,
                            const QVariantList& others = {}) {
    using From = Products::KeyColumn::From;
    QVariantList values;
    int other = 0;
    for (const Products::KeyColumn& c : t.columns) {
        switch (c.from) {
        case From::Age: values << age; break;
        case From::Sex: values << sex; break;
        case From::ComposedKey: values << key; break;
        case From::ControlText:
        case From::ControlInt: values << others.value(other++); break;
        }
    }
    return values;
}

// What a line's illustration must show, worked out by hand from its benefit sentences.
struct IllustrationFacts {
    int issueAge = 0;  // the covered person's age at issue
    int coverYears = 0, payingYears = 0;
    QVector<std::pair<int, double>> paidToDate;     // policy year -> premiums paid by its end
    QVector<std::pair<int, double>> death;          // policy year -> death benefit in it
    QVector<std::pair<int, double>> survivalAtAge;  // age at the year's end -> payment to the insured alive
    double totalSurvival = 0.0;
};

inline void ExpectIllustration(const Illustration::LineIllustration& ill, const IllustrationFacts& f) {
    EXPECT_EQ(ill.issueAge, f.issueAge);
    ASSERT_EQ(ill.coverYears, f.coverYears);
    ASSERT_EQ(ill.rows.size(), f.coverYears);
    EXPECT_EQ(ill.payingYears, f.payingYears);
    for (const auto& [year, paid] : f.paidToDate) EXPECT_NEAR(ill.rows[year - 1].cumulativePremium, paid, 0.01) << "year " << year;
    for (const auto& [year, death] : f.death) EXPECT_NEAR(ill.rows[year - 1].deathBenefit, death, 0.01) << "year " << year;
    for (const auto& [age, payment] : f.survivalAtAge) {
        const int year = age - f.issueAge;
        ASSERT_TRUE(year >= 1 && year <= ill.rows.size()) << "age " << age;
        EXPECT_NEAR(ill.rows[year - 1].survival, payment, 0.01) << "age " << age;
    }
    EXPECT_NEAR(ill.rows.last().cumulativeSurvival, f.totalSurvival, 0.01);
    for (const Illustration::YearRow& r : ill.rows) {
        if (r.year > f.payingYears) {
            EXPECT_EQ(r.premium, 0.0) << "year " << r.year;
        }
        EXPECT_GE(r.cashValue, 0.0) << "year " << r.year;
    }
}

// A priced line and what its illustration must show: the product's inputs, the rate its row is
// set to (the rate, then the row's key values in the table's column order; empty: the table's
// own), which line of the OK, and the facts worked out by hand.
struct FigureCase {
    QString picker;
    int age;
    QString sex;
    Inputs inputs;
    QVariantList rateRow;
    int line;  // 0 the product's own, then the lines it brings
    int coverYears, payingYears;
    QVector<std::pair<int, double>> paidToDate;  // policy year -> premiums paid by its end
    QVector<std::pair<int, double>> death;       // policy year -> death benefit in it
    QVector<std::pair<int, double>> survival;    // age at the end of the year -> payment to the insured alive
    double totalSurvival;
    QStringList summary = {};  // where the rows do not show a benefit: the protection by risk
};

inline void ExpectFigures(const FigureCase& c, const Products::ProductDecl& decl, int company) {
    SCOPED_TRACE(c.picker.toStdString());
    if (!c.rateRow.isEmpty()) SetRate(company, decl, c.rateRow.mid(1), c.rateRow.first());
    if (::testing::Test::HasFatalFailure()) return;
    Products::ProductSession s(decl, c.age, c.sex, company);
    Enter(s, c.inputs);
    const Products::Outcome out = s.ok();
    ASSERT_GT(out.lines.size(), c.line) << (out.message ? out.message->text.toStdString() : "");
    const TInsuRec& line = out.lines[c.line];
    ExpectIllustration(Illustration::IllustrateLine(line, c.age, c.sex, Illustration::SampleBasis()),
                       {c.age, c.coverYears, c.payingYears, c.paidToDate, c.death, c.survival, c.totalSurvival});
    if (!c.summary.isEmpty()) {
        QStringList summary;
        for (const auto& item : Illustration::ProtectionSummary({line}, c.age)) summary << item.text;
        EXPECT_EQ(summary.join(QLatin1Char('|')).toStdString(), c.summary.join(QLatin1Char('|')).toStdString());
    }
}

// The first age and sex the declaration accepts with its default inputs, if any.
inline std::optional<std::pair<int, QString>> acceptedAge(const Products::ProductDecl& d, int company) {
    for (int age = Products::MinInsuredAge; age <= Products::MaxInsuredAge; ++age)
        for (const QString& sex : {QStringLiteral("男"), QStringLiteral("女")}) {
            Products::ProductSession s(d, age, sex, company);
            bool passes = true;
            for (const Products::Check& check : d.checks) passes = passes && !check(s);
            if (passes) return std::make_pair(age, sex);
        }
    return std::nullopt;
}

// Default inputs, with a quantity where the product needs one.
inline void fillDefaults(Products::ProductSession& s) {
    const Products::ProductDecl& d = s.decl();
    if (!d.requiredControl.isEmpty() && s.text(d.requiredControl).trimmed().isEmpty())
        s.replaceText(d.requiredControl, QStringLiteral("10000"));
    if (d.source == Products::RateSource::Typed && s.text(d.rateControl).trimmed().isEmpty())
        s.state(d.rateControl).text = QStringLiteral("1.5");
}

// The products' sample cases: each product at its first accepted age, 30 and 50 where it
// accepts them, with every pay mode it offers and default inputs otherwise.
struct SampleCase {
    const Products::ProductDecl* decl = nullptr;
    int age = 0;
    QString sex;
    int payMode = -1;  // the cbPayMethod item, -1 where the dialog has none
    QString payModeText;
};
inline QVector<SampleCase> SampleCases(int company) {
    QVector<SampleCase> cases;
    for (const Products::ProductDecl& d : Products::Catalogue(company)) {
        if (d.kind == Products::DialogKind::Placeholder) continue;
        const auto first = acceptedAge(d, company);
        if (!first) continue;
        QVector<int> ages = {first->first};
        for (int age : {30, 50})
            if (!ages.contains(age)) ages << age;
        for (const int age : ages) {
            Products::ProductSession probe(d, age, first->second, company);
            bool passes = true;
            for (const Products::Check& check : d.checks) passes = passes && !check(probe);
            if (!passes) continue;
            const QStringList modes = probe.has("cbPayMethod") ? probe.state("cbPayMethod").items : QStringList();
            if (modes.isEmpty()) cases.append({&d, age, first->second, -1, QString()});
            for (int m = 0; m < modes.size(); ++m) cases.append({&d, age, first->second, m, modes[m]});
        }
    }
    return cases;
}

// The lines a sample case's OK makes, and its message if any.
inline Products::Outcome RunSampleCase(const SampleCase& c, int company) {
    Products::ProductSession s(*c.decl, c.age, c.sex, company);
    if (c.payMode >= 0) s.choose("cbPayMethod", c.payMode);
    fillDefaults(s);
    return s.ok();
}

// Names a product case of a parameterised table by its dialog class and the insured's age, and
// its place in the table, which keeps cases of one product apart: "TzhongdajibingFm_30_4". The
// test framework takes ASCII names only, so the picker name itself cannot serve.
template <int Company>
struct ProductCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        const Products::ProductDecl* d = Products::FindByPickerName(Company, info.param.picker);
        const QString product = d ? d->dialogClass : QStringLiteral("Unknown");
        return QStringLiteral("%1_%2_%3").arg(product).arg(info.param.age).arg(info.index).toStdString();
    }
};

// A product case prints as its product and age, so a test's full name stays the same from build
// to build (the raw bytes of the case otherwise). One for tables of this header's kind, one for
// those a test file keeps in its own unnamed namespace.
template <typename Case, typename = decltype(std::declval<const Case&>().picker)>
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.picker.toStdString() << ' ' << c.age;
}
namespace {
template <typename Case, typename = decltype(std::declval<const Case&>().picker)>
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.picker.toStdString() << ' ' << c.age;
}
}  // namespace
