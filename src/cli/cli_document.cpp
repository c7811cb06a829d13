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
    // A device or pipe (/dev/stdout, /dev/full) is written in place: a save file would put a
    // temporary beside it and rename it over the device. Every step is checked, the final
    // flush and close too, since a full device takes the bytes into the buffer and fails there.
    const QFileInfo target(outPath);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile out(outPath);
        const bool written = out.open(QIODevice::WriteOnly) && out.write(built.docx) == built.docx.size() && out.flush();
        const QString why = out.errorString();
        out.close();
        if (!written || out.error() != QFileDevice::NoError)
            return Cli::fail(QStringLiteral("cannot write %1: %2").arg(outPath, written ? out.errorString() : why));
        return 0;
    }
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(built.docx) != built.docx.size() || !out.commit())
        return Cli::fail(QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString()));
    return 0;
}
