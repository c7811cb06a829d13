// tovanel-cli illustrate --plan PLAN.json [--format json|csv] [--data DIR]: the plan's benefit
// illustration by policy year and its protection by risk, on the insurer's sample basis.
#include "cli/commands.h"
#include "illustration/illustration.h"
#include "plan/money_text.h"
#include "plan/plan_draft.h"
#include "plan/plan_storage_json.h"
#include "wizard/plan_controller.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

using namespace Illustration;

QString money(double v) { return IllustrationMoney(v); }

QJsonObject rowJson(const YearRow& r, const PlanIllustration& plan) {
    QJsonObject o{{"year", r.year},
                  {"age", r.age},
                  {"premium", money(r.premium)},
                  {"cumulativePremium", money(r.cumulativePremium)},
                  {"deathBenefit", money(r.deathBenefit)},
                  {"survival", money(r.survival)},
                  {"cumulativeSurvival", money(r.cumulativeSurvival)},
                  {"cashValue", money(r.cashValue)}};
    if (plan.anyParticipating) {
        QJsonArray dividends;
        for (int k = 0; k < kDividendScales; ++k)
            dividends.append(QJsonObject{{"scale", DividendScaleName(k)},
                                         {"rate", plan.dividendRates[k]},
                                         {"dividend", money(r.dividend[k])},
                                         {"cumulativeDividend", money(r.cumulativeDividend[k])},
                                         {"totalDeathBenefit", money(r.deathBenefit + r.cumulativeDividend[k])}});
        o.insert("dividends", dividends);
    }
    return o;
}

}  // namespace

int runIllustrate(const QStringList& args) {
    const QString wrong = Cli::unexpectedArgument(args, {{"--plan", "--format", "--data"}});
    if (!wrong.isEmpty()) return Cli::fail(wrong, 2);
    const QString planPath = Cli::option(args, "--plan");
    const QString format = Cli::option(args, "--format", "json");
    if (planPath.isEmpty()) return Cli::fail("illustrate needs --plan PLAN.json");
    if (format != "json" && format != "csv") return Cli::fail("--format must be json or csv", 2);
    PlanFile plan;
    QString error;
    if (!PlanJson::readFile(planPath, plan, &error)) return Cli::fail(error);
    PlanController illustrated(plan.company);
    if (!PlanController::fromPlanFile(plan, illustrated, &error)) return Cli::fail(error);
    const PlanDraft& draft = illustrated.draft;
    int age = 0;
    if (!PlanDraft::ageValue(draft.InsurantAge, &age) || age > kLastAge)
        return Cli::fail("\"header\".\"InsurantAge\" must be the insured's age, 0 to 105");
    const DraftProblem fees = draft.checkFees();
    if (!fees.ok()) return Cli::fail(draft.fileMessage(fees));
    if (!Cli::openData(args)) return 1;

    QString basisProblem;
    const PlanIllustration ill = illustrated.illustrate(age, &basisProblem);
    if (!basisProblem.isEmpty()) QTextStream(stderr) << "tovanel-cli: " << basisProblem << "\n";

    QTextStream out(stdout);
    if (format == "csv") {
        // Headings hold no comma or quote, nor do the figures.
        out << RowHeadings(ill).join(',') << "\n";
        for (const YearRow& r : ill.rows) out << RowCells(r, ill).join(',') << "\n";
        return 0;
    }
    QJsonArray rows, lines, summary;
    for (const YearRow& r : ill.rows) rows.append(rowJson(r, ill));
    for (const LineIllustration& l : ill.lines)
        lines.append(QJsonObject{{"name", l.name},
                                 {"coverYears", l.coverYears},
                                 {"payingYears", l.payingYears},
                                 {"estimated", l.estimated},
                                 {"participating", l.participating},
                                 {"leftOut", l.leftOut}});
    for (const ProtectionItem& p : ill.summary) summary.append(p.text);
    const QJsonObject result{{"insured", QJsonObject{{"age", age}, {"sex", draft.InsurantSex}}},
                             {"sampleBasis", true},
                             {"note", PlanNote(ill)},
                             {"summary", summary},
                             {"lines", lines},
                             {"rows", rows}};
    out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    return 0;
}
