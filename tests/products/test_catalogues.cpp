// Checks every catalogue from its declarations alone: names, controls, rate tables and keys,
// and an OK with default inputs at an accepted age.
#include "data/en_query.h"
#include "data/insurers.h"
#include "illustration/illustration.h"
#include "plan/plan_logic.h"
#include "products/rate_keys.h"
#include "products/rate_lookup.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

using namespace Products;

namespace {

class Catalogues : public DataTest, public ::testing::WithParamInterface<int> {};

QString where(const ProductDecl& d) { return d.dialogClass; }

TEST_P(Catalogues, EveryPickerNameHasADialog) {
    const int company = GetParam();
    TEnQuery q(company);
    q.RunSQL("Select InsuName from D_InsuName");
    ASSERT_FALSE(q.Eof());
    for (; !q.Eof(); q.Next()) {
        const QString name = q.AsString("InsuName");
        EXPECT_NE(FindByPickerName(company, name), nullptr) << name.toStdString() << " has no dialog";
    }
}

// The other way round: every declaration is in the picker's list under one of its names (New
// China's accident dialog also answers to the name its product list once had), and each of its
// names opens that declaration and no other.
TEST_P(Catalogues, EveryDeclarationIsListedAndItsNamesOpenIt) {
    const int company = GetParam();
    QSet<QString> listed;
    TEnQuery q(company);
    for (q.RunSQL("Select InsuName from D_InsuName"); !q.Eof(); q.Next()) listed << q.AsString("InsuName");
    for (const ProductDecl& d : Catalogue(company)) {
        EXPECT_TRUE(std::any_of(d.pickerNames.begin(), d.pickerNames.end(), [&](const QString& n) { return listed.contains(n); }))
            << where(d).toStdString() << ": none of its names is in D_InsuName";
        for (const QString& name : d.pickerNames) {
            const ProductDecl* opened = FindByPickerName(company, name);
            ASSERT_NE(opened, nullptr) << name.toStdString();
            EXPECT_EQ(opened->dialogClass, d.dialogClass) << name.toStdString() << " opens another dialog";
        }
    }
}

// Names a declaration answers to that its insurer's list no longer shows (plans saved under them
// still open the dialog).
const QVector<std::pair<int, QString>> kUnlistedOldNames = {{5, QStringLiteral("人身意外伤害保险")}};

// Each name of each declaration is one row of the picker's list in the sample database, and the
// products the picker embeds first head their lists and open the dialogs it embeds for them.
TEST_P(Catalogues, EveryDeclaredNameIsOneRowOfItsListAndTheFirstProductsOpenTheirDialogs) {
    const int company = GetParam();
    QHash<QString, int> rows;
    QStringList byFlag[2];
    TEnQuery q(company);
    for (q.RunSQL("Select InsuName, Flag from D_InsuName order by ID"); !q.Eof(); q.Next()) {
        const QString name = q.AsString("InsuName");
        ++rows[name];
        const int flag = q.Value("Flag").toInt();
        ASSERT_TRUE(flag == 0 || flag == 1) << name.toStdString();
        byFlag[flag] << name;
    }
    for (const ProductDecl& d : Catalogue(company)) {
        for (const QString& name : d.pickerNames) {
            if (kUnlistedOldNames.contains({company, name})) {
                EXPECT_EQ(rows.value(name), 0) << name.toStdString() << " is listed again";
                continue;
            }
            EXPECT_EQ(rows.value(name), 1) << where(d).toStdString() << ": " << name.toStdString();
            const ProductDecl* opened = FindByPickerName(company, name);
            ASSERT_NE(opened, nullptr) << name.toStdString();
            EXPECT_EQ(opened->dialogClass, d.dialogClass) << name.toStdString();
        }
    }
    const Insurer* insurer = Insurers::withWizard(company);
    ASSERT_NE(insurer, nullptr);
    const std::pair<QString, QString> first[2] = {{insurer->firstMain, insurer->firstMainClass},
                                                  {insurer->firstRider, insurer->firstRiderClass}};
    for (const int flag : {0, 1}) {
        const auto& [name, dialogClass] = first[flag];
        ASSERT_FALSE(byFlag[flag].isEmpty()) << "flag " << flag;
        EXPECT_EQ(byFlag[flag].first(), name) << "flag " << flag;
        const ProductDecl* opened = FindByPickerName(company, name);
        ASSERT_NE(opened, nullptr) << name.toStdString();
        EXPECT_EQ(opened->dialogClass, dialogClass) << name.toStdString();
    }
}

TEST_P(Catalogues, DeclarationsNameOnlyTheirOwnControls) {
    const int company = GetParam();
    QSet<QString> classes;
    for (const ProductDecl& d : Catalogue(company)) {
        EXPECT_EQ(d.company, company) << where(d).toStdString();
        EXPECT_FALSE(classes.contains(d.dialogClass)) << "declared twice: " << where(d).toStdString();
        classes.insert(d.dialogClass);
        QStringList named = {d.requiredControl, d.rateControl, d.payout.link, d.payout.result};
        for (const KeyColumn& c : d.table.columns) named << c.control;
        if (!d.ratePreset.isEmpty()) named << "cbWorkType" << "edFee";
        if (d.partySwitch) named << "cbBuy" << "cbWorkType";
        if (d.freeBenefitSwitch) named << "cbyiwai";
        for (const QString& name : named) {
            if (!name.isEmpty()) {
                EXPECT_NE(d.control(name), nullptr) << where(d).toStdString() << " names " << name.toStdString();
            }
        }
        for (const ControlDecl& c : d.controls) {
            if (c.kind == ControlKind::Combo) {
                EXPECT_LT(c.defaultIndex, c.items.size()) << where(d).toStdString();
            }
        }
    }
}

TEST_P(Catalogues, EveryRateStatementPreparesAndEveryComposableKeyHasARow) {
    const int company = GetParam();
    for (const TableKeys& t : CatalogueTableKeys(company)) {
        const QString error = PrepareRateStatement(company, t.table);
        ASSERT_TRUE(error.isEmpty()) << t.table.statement().toStdString() << ": " << error.toStdString();
        EXPECT_FALSE(t.keys.isEmpty()) << t.table.table.toStdString();
        int missing = 0;
        for (const RateKey& k : t.keys) {
            if (LookupRate(company, t.table, k.values)) continue;  // a rate or a deliberate zero
            if (++missing <= 5)
                ADD_FAILURE() << t.table.table.toStdString() << " has no row for age " << k.age << " "
                              << k.sex.toStdString() << " " << k.key.toStdString();
        }
        EXPECT_EQ(missing, 0) << t.table.table.toStdString();
    }
}

// The schema holds each rate table in its declaration's shape: the key columns and the value
// column, nothing more (a key column the declaration does not name leaves its rows ambiguous).
TEST_P(Catalogues, EveryRateTableHasExactlyTheDeclaredColumns) {
    const int company = GetParam();
    for (const TableKeys& t : CatalogueTableKeys(company)) {
        QStringList declared{t.table.valueColumn.toLower()};
        for (const KeyColumn& c : t.table.columns) declared << c.column.toLower();
        TEnQuery q(company);
        q.RunSQL("select * from " + t.table.table + " where 1=0");
        QStringList stored;
        for (const QString& c : q.columns()) stored << c.toLower();
        declared.sort();
        stored.sort();
        EXPECT_EQ(stored, declared) << t.table.table.toStdString();
    }
}

TEST_P(Catalogues, OkWithDefaultInputsAtAnAcceptedAgeKeepsTheInputsItUsed) {
    const int company = GetParam();
    for (const ProductDecl& d : Catalogue(company)) {
        if (d.kind == DialogKind::Placeholder) continue;
        const auto accepted = acceptedAge(d, company);
        ASSERT_TRUE(accepted) << where(d).toStdString() << " accepts no age";
        ProductSession s(d, accepted->first, accepted->second, company);
        fillDefaults(s);
        Outcome out;
        ASSERT_NO_THROW(out = s.ok()) << where(d).toStdString();
        if (out.lines.isEmpty()) continue;  // a refusal or no row: the key test covers rows
        const TInsuRec& line = out.lines[0];
        EXPECT_EQ(line.DialogClass, d.dialogClass);
        const QJsonObject inputs = QJsonDocument::fromJson(line.Inputs.toUtf8()).object();
        for (const ControlDecl& c : d.controls) {
            if (c.kind == ControlKind::Combo || c.kind == ControlKind::Edit) {
                EXPECT_EQ(inputs.value(c.name).toString(), s.text(c.name)) << where(d).toStdString();
            }
        }

        // The kept inputs, entered into a fresh dialog, price the same line again.
        ProductSession again(d, accepted->first, accepted->second, company);
        for (auto it = inputs.begin(); it != inputs.end(); ++it) {
            const ControlDecl* c = d.control(it.key());
            ASSERT_NE(c, nullptr);
            if (c->kind == ControlKind::Combo) {
                const int i = again.state(it.key()).items.indexOf(it.value().toString());
                if (i >= 0) again.choose(it.key(), i);
            } else if (c->kind == ControlKind::Edit) {
                again.state(it.key()).text = it.value().toString();
            } else if (c->kind == ControlKind::Check) {
                again.toggle(it.key(), it.value().toBool());
            }
        }
        const Outcome repriced = again.ok();
        ASSERT_FALSE(repriced.lines.isEmpty()) << where(d).toStdString();
        EXPECT_EQ(repriced.lines[0], line) << where(d).toStdString();
    }
}

// Every line a dialog adds, the lines it brings along included, says what it costs and pays by
// year; the figures stay finite and the cover runs for at least a year.
TEST_P(Catalogues, EveryLineStatesItsFlows) {
    const int company = GetParam();
    for (const ProductDecl& d : Catalogue(company)) {
        if (d.kind == DialogKind::Placeholder) continue;
        EXPECT_TRUE(static_cast<bool>(d.flows)) << where(d).toStdString() << " states no flows";
        const auto accepted = acceptedAge(d, company);
        if (!accepted) continue;
        ProductSession s(d, accepted->first, accepted->second, company);
        fillDefaults(s);
        const Outcome out = s.ok();
        for (const TInsuRec& line : out.lines) {
            const std::string name = (where(d) + " / " + line.InsuName).toStdString();
            ASSERT_FALSE(line.Flows.isEmpty()) << name;
            const std::optional<Illustration::LineFlows> f = Illustration::FlowsOf(line);
            ASSERT_TRUE(f) << name;
            EXPECT_FALSE(f->estimated) << name;
            const Illustration::LineIllustration ill =
                Illustration::IllustrateLine(line, accepted->first, accepted->second, Illustration::SampleBasis());
            EXPECT_GE(ill.coverYears, 1) << name;
            for (const Illustration::YearRow& r : ill.rows) {
                ASSERT_TRUE(std::isfinite(r.cashValue) && std::isfinite(r.deathBenefit) && std::isfinite(r.survival))
                    << name << " year " << r.year;
                EXPECT_GE(r.cashValue, 0.0) << name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllInsurers, Catalogues, ::testing::Range(Insurers::First, Insurers::LastWithWizard + 1));

}  // namespace

namespace {

// Every way a product's own benefit sentences tie its rows, checked on one illustrated line.
// The sentences are read as the insurer prints them; each rule names what it found wrong.
void ExpectRowsKeepTheText(const TInsuRec& line, const Illustration::LineIllustration& ill, const std::string& name) {
    using Illustration::Risk;
    const QString text = line.Benefit;
    const auto& rows = ill.rows;
    ASSERT_FALSE(rows.isEmpty()) << name;
    auto pension = [](const Illustration::YearRow& r) { return r.payments[static_cast<int>(Risk::Pension)]; };

    // The record and the rows tell the same cover and the same yearly premium.
    if (const auto cover = Illustration::CoverFromTerm(line.InsuTerm)) {
        const int stated = cover->years(ill.issueAge);
        // Past the term only a pension the term leads to is paid (an endowment's payout phase).
        for (const auto& r : rows)
            if (r.year > stated) {
                EXPECT_GT(r.survival, 0.0) << name << ": rows run past the recorded term " << line.InsuTerm.toStdString();
            }
        const bool matures = std::any_of(rows.begin(), rows.end(), [](const Illustration::YearRow& r) {
            return r.payments[static_cast<int>(Risk::Maturity)] > 0;
        });
        if (!matures && ill.coverYears <= stated) {
            EXPECT_EQ(ill.coverYears, stated) << name << ": cover differs from " << line.InsuTerm.toStdString();
        }
    }
    EXPECT_LE(ill.payingYears, ill.coverYears) << name;
    const bool single = line.PayMethod.contains(QStringLiteral("趸")) || line.PayMethod.contains(QStringLiteral("一次"));
    const bool everyThird = line.PayMethod.contains(QStringLiteral("每3年"));
    if (!single && line.Fee > 0) {
        EXPECT_NEAR(rows[0].premium, line.Fee * PaymentsPerYear(line.PayMethod), 0.006) << name << ": first year's premium";
    }
    if (everyThird)
        for (const auto& r : rows)
            if (r.year <= ill.payingYears) {
                EXPECT_EQ(r.premium > 0, (r.year - 1) % 3 == 0) << name << " year " << r.year;
            }

    // A line that has paid its maturity has ended.
    for (int i = 0; i + 1 < rows.size(); ++i) {
        EXPECT_EQ(rows[i].payments[static_cast<int>(Risk::Maturity)], 0.0) << name << ": cover goes on after the maturity, year " << rows[i].year;
    }
    // A whole-life line's value does not vanish at the end of the table.
    if (rows.last().age == Illustration::kLastAge && rows.last().deathBenefit > 0 && line.InsuTerm.contains(QStringLiteral("终身"))) {
        EXPECT_GT(rows.last().cashValue, 0.0) << name << ": whole life worth nothing at " << Illustration::kLastAge;
    }
    // Accident lines build no value to surrender.
    if (line.InsuName.contains(QStringLiteral("意外")))
        for (const auto& r : rows) {
            EXPECT_EQ(r.cashValue, 0.0) << name << " year " << r.year;
        }

    // "A元+所交保费(一年内)；B元(一年后…)".
    static const QRegularExpression firstYear(QStringLiteral("([0-9]+)元\\+所交保费\\(一年内\\)；([0-9]+)元\\(一年后"));
    if (const auto m = firstYear.match(text); m.hasMatch()) {
        EXPECT_GE(rows[0].deathBenefit, m.captured(1).toDouble() + rows[0].premium - 0.006) << name << ": first year";
        if (rows.size() > 1) {
            EXPECT_GE(rows[1].deathBenefit, m.captured(2).toDouble() - 0.006) << name << ": second year";
        }
    }
    // "身故金=现金价值", "领取保证现金价值(N岁前)": the cash value itself.
    static const QRegularExpression cashBefore(QStringLiteral("保证现金价值\\(([0-9]+)岁前\\)"));
    const auto cashUntil = cashBefore.match(text);
    if (text.contains(QStringLiteral("身故金=现金价值")) || cashUntil.hasMatch())
        for (const auto& r : rows)
            if (!cashUntil.hasMatch() || r.age <= cashUntil.captured(1).toInt()) {
                EXPECT_NEAR(r.deathBenefit, r.cashValue, 0.006) << name << " year " << r.year;
            }
    // "按所交保费和现金价值两者中较大的给付", possibly "(N岁前)".
    static const QRegularExpression larger(QStringLiteral("所交保费和现金价值两者中较大的给付(\\(([0-9]+)岁前\\))?"));
    if (const auto m = larger.match(text); m.hasMatch())
        for (const auto& r : rows)
            if (m.captured(2).isEmpty() || r.age <= m.captured(2).toInt()) {
                EXPECT_GE(r.deathBenefit, r.cumulativePremium - 0.006) << name << " year " << r.year;
                EXPECT_GE(r.deathBenefit, r.cashValue - 0.006) << name << " year " << r.year;
            }
    // Premiums returned with growth or interest: more than the premiums from the second year.
    if (text.contains(QStringLiteral("年增长率增值")) || text.contains(QStringLiteral("2.5%利息")) ||
        text.contains(QStringLiteral("2.5%的利息"))) {
        ASSERT_GT(rows.size(), 1) << name;
        EXPECT_GT(rows[1].deathBenefit + rows[1].jointDeath, rows[1].cumulativePremium) << name << ": no growth";
    }
    // "若未领满10年身故则其受益人继续领满10年的养老金": the rest of ten years on a death once paying.
    if (text.contains(QStringLiteral("继续领满10年")))
        for (int i = 0; i + 1 < rows.size(); ++i)
            if (pension(rows[i]) > 0) {
                EXPECT_GE(rows[i + 1].deathBenefit, 9 * pension(rows[i]) - 0.006) << name << " year " << rows[i + 1].year;
                break;
            }
}

}  // namespace

// Each product, at a few ages and every pay mode, illustrated alone: its rows keep what its own
// benefit sentences promise, and the protection summary says something for every line.
TEST_P(Catalogues, EveryLineKeepsWhatItsTextPromises) {
    const int company = GetParam();
    int checked = 0;
    for (const SampleCase& c : SampleCases(company)) {
        const Outcome out = RunSampleCase(c, company);
        for (const TInsuRec& line : out.lines) {
            const std::string name = (where(*c.decl) + " / " + line.InsuName + " / " + c.payModeText).toStdString() +
                                     " / age " + std::to_string(c.age);
            const auto ill = Illustration::IllustrateLine(line, c.age, c.sex, Illustration::SampleBasis());
            ASSERT_FALSE(ill.leftOut) << name;
            ExpectRowsKeepTheText(line, ill, name);
            if (!line.Benefit.isEmpty()) {  // a line that prints no benefit has none to sum up
                EXPECT_FALSE(Illustration::ProtectionSummary({line}, c.age, c.sex).isEmpty()) << name << ": the summary says nothing";
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}
