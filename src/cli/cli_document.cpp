// tovanel-cli document --plan PLAN.json --out FILE.docx [--data DIR]: the proposal, built by
// the same code as the preview window's "确定", written to FILE.docx.
#include "cli/commands.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "document/plan_document.h"
#include "plan/plan_draft.h"
#include "plan/plan_storage_json.h"

#include <QSaveFile>

int runDocument(const QStringList& args) {
    const QString planPath = Cli::option(args, "--plan");
    const QString outPath = Cli::option(args, "--out");
    if (planPath.isEmpty() || outPath.isEmpty()) return Cli::fail("document needs --plan PLAN.json and --out FILE.docx");
    PlanFile plan;
    QString error;
    if (!PlanJson::readFile(planPath, plan, &error)) return Cli::fail(error);
    // The style code names the insurer's template: a bare style name takes the company's
    // prefix, a prefixed one must be the company's.
    PlanDraft draft;
    if (!PlanDraft::fromPlanFile(plan, draft, &error)) return Cli::fail(error);
    if (draft.fengge.isEmpty()) return Cli::fail("\"header\".\"StyleCode\" is empty");
    const DraftProblem problem = draft.checkDocument();
    if (!problem.ok()) return Cli::fail(draft.fileMessage(problem));

    if (!Cli::openData(args)) return 1;
    // The totals come from the lines, as when the plan is saved; the file's are not read.
    const TjihuashuRec header = draft.toHeader(plan.header.CompanyAbout, plan.header.CompanyAddress);
    const PlanDocumentInput input{header, draft.basket, plan.user,
                                  plan.date.isValid() ? plan.date : QDate::currentDate()};
    const PlanBuildResult built = MakeWordPlan(PlanTemplatePath(AppPath, header.StyleCode), input);
    if (!built.ok()) return Cli::fail(built.error);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(built.docx) != built.docx.size() || !out.commit())
        return Cli::fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    return 0;
}
