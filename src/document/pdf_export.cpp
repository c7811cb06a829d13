#include "document/pdf_export.h"

#include "document/new_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif

namespace {

const QString kMissing = QStringLiteral("未找到 LibreOffice（soffice），无法导出PDF。\n请先安装 LibreOffice 后再导出。");


// Said before LibreOffice is started, so a wrong target costs no conversion.
QString targetProblem(const QString& pdfPath, bool replace) {
    const QFileInfo target(pdfPath);
    if (target.isDir()) return CannotWrite(pdfPath, QStringLiteral("这是一个文件夹"));
    const QFileInfo folder(target.absolutePath());
    if (!folder.isDir()) return CannotWrite(pdfPath, QStringLiteral("文件夹不存在"));
    // A device or pipe is written in place; a file is replaced, or made new, in its folder.
    const bool inPlace = replace && target.exists() && !target.isFile();
    if (!(inPlace ? target.isWritable() : folder.isWritable()))
        return CannotWrite(pdfPath, QStringLiteral("没有写入权限"));
    return QString();
}

// soffice is a launcher that starts the real program as its child: a timeout stops the group.
void stopTree(QProcess& p) {
#ifdef Q_OS_UNIX
    if (p.processId() > 0) ::kill(-static_cast<pid_t>(p.processId()), SIGKILL);
#elif defined(Q_OS_WIN)
    if (p.processId() > 0)
        QProcess::execute(QStringLiteral("taskkill"),
                          {QStringLiteral("/T"), QStringLiteral("/F"), QStringLiteral("/PID"), QString::number(p.processId())});
#endif
    p.kill();
    p.waitForFinished(5000);
}

QString lastLine(const QByteArray& output) {
    const QStringList lines = QString::fromLocal8Bit(output).split('\n', Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (!it->trimmed().isEmpty()) return it->trimmed();
    return QString();
}

struct LibreOfficeRun {
    QString error;     // the user's message when it did not end normally
    QString lastSaid;  // its last line on stderr
};

LibreOfficeRun runLibreOffice(const QString& program, const QStringList& args, const QString& workDir, int timeoutMs) {
    LibreOfficeRun run;
    QProcess p;
    p.setWorkingDirectory(workDir);
#ifdef Q_OS_UNIX
    p.setChildProcessModifier([] { ::setpgid(0, 0); });
#endif
    p.start(program, args);
    if (!p.waitForStarted(30000)) {
        run.error = !QFileInfo::exists(program) && QStandardPaths::findExecutable(program).isEmpty()
                        ? kMissing
                        : QStringLiteral("无法启动 LibreOffice（%1）：%2").arg(QDir::toNativeSeparators(program), p.errorString());
        return run;
    }
    bool timedOut = false;
    if (QCoreApplication::instance()) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
        timer.start(timeoutMs);
        loop.exec();
    } else {
        timedOut = !p.waitForFinished(timeoutMs);
    }
    if (timedOut) {
        stopTree(p);
        run.error = QStringLiteral("LibreOffice 在 %1 秒内未完成PDF转换，已停止。").arg(timeoutMs / 1000.0);
        return run;
    }
    run.lastSaid = lastLine(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        run.error = QStringLiteral("LibreOffice 转换PDF失败（%1）。")
                        .arg(run.lastSaid.isEmpty() ? QStringLiteral("退出代码 %1").arg(p.exitCode()) : run.lastSaid);
    return run;
}

// Writes the PDF at the target only: replaced when asked (a device or pipe is written in
// place, not renamed over), else a new file with a number added when the name is taken.
QString place(const QByteArray& pdf, const QString& target, bool replace, QString* error) {
    if (replace) {
        const QFileInfo info(target);
        if (info.exists() && !info.isFile()) {
            QFile f(target);
            const bool written = f.open(QIODevice::WriteOnly) && f.write(pdf) == pdf.size() && f.flush();
            const QString why = WriteFailure(f);
            f.close();
            if (!written || f.error() != QFileDevice::NoError) {
                *error = CannotWrite(target, why);
                return QString();
            }
            return target;
        }
        QSaveFile f(target);
        if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size() || !f.commit()) {
            *error = CannotWrite(target, WriteFailure(f));
            return QString();
        }
        return target;
    }
    return WriteNewFile(target, pdf, error);
}

// The document gets a fixed name in a folder of its own: LibreOffice names the PDF after it,
// puts a lock file beside it, and a name the agent typed could read as one of its options.
PdfExportResult convert(const std::function<bool(const QString&)>& putDocx, const QString& pdfPath,
                        const PdfExportOptions& options) {
    PdfExportResult result;
    result.error = targetProblem(pdfPath, options.replace);
    if (!result.ok()) return result;
    const QString program = options.program.isEmpty() ? FindLibreOffice() : options.program;
    if (program.isEmpty()) {
        result.error = kMissing;
        return result;
    }
    QTemporaryDir work;
    const QString input = work.filePath(QStringLiteral("proposal.docx"));
    if (!work.isValid() || !putDocx(input)) {
        result.error = QStringLiteral("无法在临时文件夹中准备PDF转换。");
        return result;
    }
    const QString outDir = work.filePath(QStringLiteral("pdf"));
    const QStringList args = {
        QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
        QStringLiteral("--headless"), QStringLiteral("--norestore"),
        QStringLiteral("--convert-to"), QStringLiteral("pdf"),
        QStringLiteral("--outdir"), outDir, input};
    const LibreOfficeRun run = runLibreOffice(program, args, work.path(), options.timeoutMs);
    result.error = run.error;
    if (!result.ok()) return result;

    // It may end well having written nothing, e.g. when it could not read the document.
    QFile out(QDir(outDir).filePath(QStringLiteral("proposal.pdf")));
    const QByteArray pdf = out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray();
    if (!pdf.startsWith("%PDF")) {
        result.error = run.lastSaid.isEmpty()
                           ? QStringLiteral("LibreOffice 未能把计划书转换为PDF。")
                           : QStringLiteral("LibreOffice 未能把计划书转换为PDF（%1）。").arg(run.lastSaid);
        return result;
    }
    result.path = place(pdf, pdfPath, options.replace, &result.error);
    return result;
}

}  // namespace

QString FindLibreOffice() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
    }
#ifdef Q_OS_WIN
    for (const char* var : {"ProgramFiles", "ProgramFiles(x86)"}) {
        const QString exe = qEnvironmentVariable(var) + QStringLiteral("/LibreOffice/program/soffice.exe");
        if (QFileInfo::exists(exe)) return exe;
    }
#endif
    return QString();
}

QString PdfPathBeside(const QString& docxPath) {
    const QFileInfo docx(docxPath);
    return QDir(docx.path()).filePath(docx.completeBaseName() + QStringLiteral(".pdf"));
}

PdfExportResult ConvertDocxToPdf(const QByteArray& docx, const QString& pdfPath, const PdfExportOptions& options) {
    return convert(
        [&](const QString& input) {
            QFile f(input);
            return f.open(QIODevice::WriteOnly) && f.write(docx) == docx.size() && f.flush();
        },
        pdfPath, options);
}

PdfExportResult ConvertDocxFileToPdf(const QString& docxPath, const QString& pdfPath, const PdfExportOptions& options) {
    if (!QFileInfo(docxPath).isFile()) {
        PdfExportResult result;
        result.error = QStringLiteral("找不到计划书“%1”，无法导出PDF。").arg(QDir::toNativeSeparators(docxPath));
        return result;
    }
    return convert([&](const QString& input) { return QFile::copy(docxPath, input); }, pdfPath, options);
}
