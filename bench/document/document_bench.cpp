// Time to build a proposal with 1, 20 and 200 product lines: the program's builder (read the
// template, fill, write the new file) beside python-docx doing the same in the same template.
// Both are timed inside their own process, start-up left out; medians of several runs.
// Then, apart from building, LibreOffice laying one built proposal out as PDF (as 导出PDF and
// tovanel-cli document --pdf do: a fresh process and profile each time), and the chart part
// alone. "20+ill" is the 20-line plan with the illustration pages and the chart (ours only).
#include "document/pdf_export.h"
#include "document/plan_document.h"
#include "document/word_chart.h"
#include "plan_styles.h"
#include "template_docx.h"
#include "plan/money_text.h"
#include "plan/plan_storage_json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

PlanFile plan(int lines) {
    PlanFile p;
    p.company = 1;
    p.user = "agent1";
    p.date = QDate(2004, 3, 9);
    TjihuashuRec& h = p.header;
    h.HoldName = "王经理";
    h.StyleCode = "tk风格一";
    h.PlanTitle = "王经理家庭保障计划";
    h.YinyanText = "尊敬的客户：感谢您给我这个机会为您设计这份保险计划。\n本计划书根据您的家庭情况设计。";
    h.HuabaoxianText = "保险是一种爱的承诺。";
    h.JieshuyuText = "祝您和家人健康平安！";
    h.AgentCall = "小李";
    h.TelCall = "手机";
    h.TelNumber = "13900000000";
    h.InsuCharText = "保障全面，终身受益。";
    h.CompanyAddress = "北京市朝阳区";
    double total = 0;
    for (int i = 0; i < lines; ++i) {
        TInsuRec r;
        r.InsuName = QStringLiteral("重大疾病(分红型)%1").arg(i + 1);
        r.Amount = "100000";
        r.Fee = 1234.5 + i;
        r.Benefit = "<li>身故保障100000元</li><li>重大疾病保障100000元</li><li>每年领取红利(利率由公司每年宣布)</li>";
        r.InsuChar = "22";
        total += r.Fee;
        p.basket << r;
    }
    h.TotalFeeText = GeneralFloatText(total);
    h.MonthFeeText = TwoDecimalsText(total / 12);
    return p;
}

// The same plan for an insured of 30 whose lines state their flows: the proposal then has its
// illustration pages and the chart.
PlanFile illustrated(PlanFile p) {
    p.header.InsurantName = "王小明";
    p.header.InsurantSex = "男";
    p.header.InsurantAge = "30";
    for (TInsuRec& r : p.basket) {
        Illustration::LineFlows f;
        f.premiums = {r.Fee, 1, Illustration::Premiums::Span::Years, 20};
        f.cover = {Illustration::Cover::Kind::WholeLife, Illustration::kLastAge};
        f.add(Illustration::Level(Illustration::Risk::Death, 100000)).add(Illustration::Level(Illustration::Risk::CriticalIllness, 100000));
        r.Flows = Illustration::ToJsonText(f);
    }
    return p;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

QString writeTemplate(const QTemporaryDir& dir) {
    const QString templatePath = dir.filePath("Report/tk风格一.docx");
    QDir().mkpath(dir.filePath("Report"));
    QFile f(templatePath);
    if (!f.open(QIODevice::WriteOnly)) return QString();
    f.write(TemplateDocx::make(PlanStyles::builtIn().first(), PlanStyles::insurers().first()));
    return templatePath;
}

// The chart part alone, for the 20-line illustrated plan (every year from 31 to 105).
void BM_WriteChartPart(benchmark::State& state) {
    const PlanFile p = illustrated(plan(20));
    const Illustration::PlanIllustration ill =
        Illustration::IllustratePlan(p.basket, 30, p.header.InsurantSex, Illustration::SampleBasis());
    for (auto _ : state) benchmark::DoNotOptimize(WordChart::ChartPart(ill));
}
BENCHMARK(BM_WriteChartPart)->Unit(benchmark::kMicrosecond);

// A proposal of 5 lines, two pages: the PDF replaces the last one so the folder stays small.
void BM_ConvertProposalToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const PlanFile p = plan(5);
    const PlanBuildResult built = MakeWordPlan(writeTemplate(dir), {p.header, p.basket, p.user, p.date});
    if (!built.ok()) {
        state.SkipWithError(built.error.toStdString().c_str());
        return;
    }
    PdfExportOptions options;
    options.replace = true;
    for (auto _ : state) {
        const PdfExportResult r = ConvertDocxToPdf(built.docx, dir.filePath("proposal.pdf"), options);
        if (!r.ok()) {
            state.SkipWithError(r.error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK(BM_ConvertProposalToPdf)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString templatePath = writeTemplate(dir);
    if (templatePath.isEmpty()) return 1;
    const QString python = qEnvironmentVariable("PYTHON", "/usr/bin/python3");
    std::printf("%-6s %14s %16s %8s\n", "lines", "tovanel ms", "python-docx ms", "ratio");
    for (int lines : {1, 20, 200}) {
        const PlanFile p = plan(lines);
        const PlanDocumentInput input{p.header, p.basket, p.user, p.date};
        const int repeats = lines == 200 ? 30 : 100;
        std::vector<double> ms;
        for (int i = -3; i < repeats; ++i) {  // three warm-up runs
            QElapsedTimer t;
            t.start();
            const PlanBuildResult r = MakeWordPlan(templatePath, input);
            // A new file each run, as the program writes (it never replaces one).
            QFile f(dir.filePath(QStringLiteral("ours%1_%2.docx").arg(lines).arg(i + 3)));
            if (!r.ok() || !f.open(QIODevice::WriteOnly) || f.write(r.docx) != r.docx.size()) {
                std::fprintf(stderr, "build failed: %s\n", qPrintable(r.error));
                return 1;
            }
            f.close();
            if (i >= 0) ms.push_back(t.nsecsElapsed() / 1e6);
        }

        const QString planPath = dir.filePath(QStringLiteral("plan%1.json").arg(lines));
        QFile pj(planPath);
        pj.open(QIODevice::WriteOnly);
        pj.write(QJsonDocument(PlanJson::toJson(p)).toJson());
        pj.close();
        QProcess py;
        py.start(python, {QStringLiteral(TOVANEL_PYTHON_DOCX_SCRIPT), templatePath, planPath,
                          dir.filePath(QStringLiteral("python%1.docx").arg(lines)),
                          QString::number(lines == 200 ? 10 : 30)});
        py.waitForFinished(600000);
        const QJsonObject res = QJsonDocument::fromJson(py.readAllStandardOutput()).object();
        if (py.exitCode() != 0 || !res.contains("median_ms")) {
            std::fprintf(stderr, "python-docx run failed: %s\n", py.readAllStandardError().constData());
            return 1;
        }
        const double ours = median(ms), theirs = res.value("median_ms").toDouble();
        std::printf("%-6d %14.3f %16.3f %7.1fx\n", lines, ours, theirs, theirs / ours);
        std::fflush(stdout);
    }
    // With the illustration pages and the chart, ours alone (the python script fills no chart).
    {
        const PlanFile p = illustrated(plan(20));
        const PlanDocumentInput input{p.header, p.basket, p.user, p.date};
        std::vector<double> ms;
        for (int i = -3; i < 100; ++i) {
            QElapsedTimer t;
            t.start();
            const PlanBuildResult r = MakeWordPlan(templatePath, input);
            QFile f(dir.filePath(QStringLiteral("illustrated20_%1.docx").arg(i + 3)));
            if (!r.ok() || !f.open(QIODevice::WriteOnly) || f.write(r.docx) != r.docx.size()) {
                std::fprintf(stderr, "build failed: %s\n", qPrintable(r.error));
                return 1;
            }
            f.close();
            if (i >= 0) ms.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("%-6s %14.3f %16s %8s\n", "20+ill", median(ms), "-", "-");
    }
    std::printf("\n");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
