// tovanel-cli document --plan PLAN.json --out FILE.docx [--data DIR]: the proposal, built by
// the same code as the preview window's "确定", written to FILE.docx.
#include "cli/commands.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "document/plan_document.h"
#include "plan/plan_storage_json.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

int runDocument(const QStringList& args) {
    const QString wrong = Cli::unexpectedArgument(args, {{"--plan", "--out", "--data"}});
    if (!wrong.isEmpty()) return Cli::fail(wrong, 2);
    const QString planPath = Cli::option(args, "--plan");
    const QString outPath = Cli::option(args, "--out");
    if (planPath.isEmpty() || outPath.isEmpty()) return Cli::fail("document needs --plan PLAN.json and --out FILE.docx");
    PlanFile plan;
    QString error;
    if (!PlanJson::readFile(planPath, plan, &error)) return Cli::fail(error);

    // The style code names the insurer's template: a bare style name takes the company's
    // prefix, a prefixed one must be the company's.
    const QString prefix = Insurers::withWizard(plan.company)->stylePrefix;
    QString& code = plan.header.StyleCode;
    code = code.trimmed();
    if (code.isEmpty()) return Cli::fail("\"header\".\"StyleCode\" is empty");
    if (!Insurers::byStylePrefix(code.left(2))) code = prefix + code;
    else if (!code.startsWith(prefix))
        return Cli::fail(QStringLiteral("style code %1 is not company %2's (%3)").arg(code).arg(plan.company).arg(prefix));

    if (!Cli::openData(args)) return 1;
    const PlanDocumentInput input{plan.header, plan.basket, plan.user,
                                  plan.date.isValid() ? plan.date : QDate::currentDate()};
    const PlanBuildResult built = MakeWordPlan(PlanTemplatePath(AppPath, code), input);
    if (!built.ok()) return Cli::fail(built.error);
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(built.docx) != built.docx.size() || !out.commit())
        return Cli::fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    return 0;
}
