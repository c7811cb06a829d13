// Checks every catalogue from its declarations alone: names, controls, rate tables and keys,
// and an OK with default inputs at an accepted age.
#include "data/en_query.h"
#include "data/insurers.h"
#include "illustration/illustration.h"
#include "products/rate_keys.h"
#include "products/rate_lookup.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cmath>

using namespace Products;

namespace {

class Catalogues : public DataTest, public ::testing::WithParamInterface<int> {};

QString where(const ProductDecl& d) { return d.dialogClass; }

// The first age and sex the declaration accepts with its default inputs, if any.
std::optional<std::pair<int, QString>> acceptedAge(const ProductDecl& d, int company) {
    for (int age = MinInsuredAge; age <= MaxInsuredAge; ++age)
        for (const QString& sex : {QStringLiteral("男"), QStringLiteral("女")}) {
            ProductSession s(d, age, sex, company);
            bool passes = true;
            for (const Check& check : d.checks) passes = passes && !check(s);
            if (passes) return std::make_pair(age, sex);
        }
    return std::nullopt;
}

// Default inputs, with a quantity where the product needs one.
void fillDefaults(ProductSession& s) {
    const ProductDecl& d = s.decl();
    if (!d.requiredControl.isEmpty() && s.text(d.requiredControl).trimmed().isEmpty())
        s.replaceText(d.requiredControl, QStringLiteral("10000"));
    if (d.source == RateSource::Typed && s.text(d.rateControl).trimmed().isEmpty())
        s.state(d.rateControl).text = QStringLiteral("1.5");
}

TEST_P(Catalogues, EveryPickerNameHasADialogOrIsDeliberatelyLeftOut) {
    const int company = GetParam();
    TEnQuery q(company);
    q.RunSQL("Select InsuName from D_InsuName");
    ASSERT_FALSE(q.Eof());
    for (; !q.Eof(); q.Next()) {
        const QString name = q.AsString("InsuName");
        const bool declared = FindByPickerName(company, name) != nullptr;
        const bool left = NotInThisVersion(company).contains(name);
        EXPECT_TRUE(declared != left) << name.toStdString() << (declared ? " is declared and left out" : " has no dialog");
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
