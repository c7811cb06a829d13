// tovanel-cli document --plan PLAN.json [--out FILE.docx] [--pdf FILE.pdf] [--data DIR]: the
// proposal, built by the same code as the preview window's "确定", written to FILE.docx, laid
// out by LibreOffice as FILE.pdf, or both.
#include "cli/commands.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "document/pdf_export.h"
#include "document/plan_document.h"
#include "plan/plan_draft.h"
#include "plan/plan_storage_json.h"
#include "wizard/plan_controller.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

extern const char* const kDocumentUsage =
    "document --plan PLAN.json [--out FILE.docx] [--pdf FILE.pdf] [--data DIR]\n"
    "  --out FILE.docx  the proposal as a Word document\n"
    "  --pdf FILE.pdf   the proposal as PDF, laid out by LibreOffice (soffice, which must be installed)\n"
    "  at least one of --out and --pdf; a file already there is replaced";

namespace {

// A device or pipe (/dev/stdout, /dev/full) is written in place: a save file would put a
// temporary beside it and rename it over the device. Every step is checked, the final
// flush and close too, since a full device takes the bytes into the buffer and fails there.
QString writeDocx(const QString& outPath, const QByteArray& docx) {
    const QFileInfo target(outPath);
    if (target.exists() && !target.isFile() && !target.isDir()) {
        QFile out(outPath);
        const bool written = out.open(QIODevice::WriteOnly) && out.write(docx) == docx.size() && out.flush();
        const QString why = out.errorString();
        out.close();
        if (!written || out.error() != QFileDevice::NoError)
            return QStringLiteral("cannot write %1: %2").arg(outPath, written ? out.errorString() : why);
        return QString();
    }
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(docx) != docx.size() || !out.commit())
        return QStringLiteral("cannot write %1: %2").arg(outPath, out.errorString());
    return QString();
}

}  // namespace

int runDocument(const QStringList& args) {
    const QString wrong = Cli::unexpectedArgument(args, {{"--plan", "--out", "--pdf", "--data"}});
    if (!wrong.isEmpty()) return Cli::fail(wrong, 2);
    const QString planPath = Cli::option(args, "--plan");
    const QString outPath = Cli::option(args, "--out");
    const QString pdfPath = Cli::option(args, "--pdf");
    if (planPath.isEmpty() || (outPath.isEmpty() && pdfPath.isEmpty()))
        return Cli::fail("document needs --plan PLAN.json and --out FILE.docx, --pdf FILE.pdf or both");
    PlanFile plan;
    QString error;
    if (!PlanJson::readFile(planPath, plan, &error)) return Cli::fail(error);
    // The style code names the insurer's template: a bare style name takes the company's
    // prefix, a prefixed one must be the company's.
    PlanController proposal(plan.company);
    if (!PlanController::fromPlanFile(plan, proposal, &error)) return Cli::fail(error);
    const PlanDraft& draft = proposal.draft;
    if (draft.fengge.isEmpty()) return Cli::fail("\"header\".\"StyleCode\" is empty");
    const DraftProblem problem = draft.checkDocument();
    if (!problem.ok()) return Cli::fail(draft.fileMessage(problem));

    if (!Cli::openData(args)) return 1;
    // The totals come from the lines, as when the plan is saved; the file's are not read.
    const TjihuashuRec header = draft.toHeader(plan.header.CompanyAbout, plan.header.CompanyAddress);
    PlanDocumentInput input{header, proposal.illustratedBasket(), plan.user, plan.date.isValid() ? plan.date : QDate::currentDate()};
    input.basis = Illustration::ReadSampleBasis(plan.company, nullptr);
    const PlanBuildResult built = MakeWordPlan(PlanTemplatePath(AppPath, header.StyleCode), input);
    if (!built.ok()) return Cli::fail(built.error);
    if (!outPath.isEmpty()) {
        error = writeDocx(outPath, built.docx);
        if (!error.isEmpty()) return Cli::fail(error);
    }
    if (!pdfPath.isEmpty()) {
        // Named by the caller, so replaced like --out.
        PdfExportOptions options;
        options.replace = true;
        const PdfExportResult pdf = ConvertDocxToPdf(built.docx, pdfPath, options);
        if (!pdf.ok()) return Cli::fail(pdf.error);
    }
    return 0;
}
