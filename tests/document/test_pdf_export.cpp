// The PDF export around LibreOffice, with stand-in programs: what it reports when LibreOffice
// is missing, fails or hangs, and where the PDF may and may not be written. The real
// LibreOffice is run by the preview window's test.
#include "document/pdf_export.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

QString makeProgram(const QTemporaryDir& dir, const QString& name, const QByteArray& body) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A process that is gone, or dead and waiting to be reaped. A killed process takes a moment to
// go on a busy machine, so this waits up to five seconds.
bool processGone(const QString& pid) {
    for (int i = 0; i < 100; ++i) {
        const QByteArray stat = readAll(QStringLiteral("/proc/%1/stat").arg(pid.trimmed()));
        if (stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z") return true;
        QThread::msleep(50);
    }
    return false;
}

// Converts like LibreOffice: a PDF named after the input, in --outdir.
const QByteArray kConverter = R"(out=""; in=""
while [ $# -gt 0 ]; do case "$1" in --outdir) out="$2"; shift 2;; *) in="$1"; shift;; esac; done
mkdir -p "$out"
printf '%%PDF-1.4 stand-in\n' > "$out/$(basename "$in" .docx).pdf"
)";

}  // namespace

#ifdef Q_OS_UNIX

TEST(PdfExport, FailuresAreNamedAndNoPdfAppears) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath("计划书.pdf");
    const struct {
        const char* what;
        QString program;
        const char* says;
    } cases[] = {
        {"not installed", dir.filePath("no-soffice"), "未找到 LibreOffice"},
        {"fails", makeProgram(dir, "fails", "echo 'Error: source file could not be loaded' >&2\nexit 1\n"),
         "source file could not be loaded"},
        {"says it converted but wrote nothing", makeProgram(dir, "silent", "echo \"$1\" > " + dir.filePath("args").toUtf8() + "\n"),
         "未能"},
        // The launcher's child is stopped with it.
        {"hangs", makeProgram(dir, "hangs", "sleep 60 &\necho $! > " + dir.filePath("child").toUtf8() + "\nwait\n"),
         "未完成"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PdfExportOptions options;
        options.program = c.program;
        options.timeoutMs = 2000;
        const PdfExportResult r = ConvertDocxToPdf("PK", target, options);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << r.error.toStdString();
        EXPECT_TRUE(r.path.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(target));
    }
    const QString child = QString::fromUtf8(readAll(dir.filePath("child")));
    ASSERT_FALSE(child.isEmpty());
    EXPECT_TRUE(processGone(child));
    // LibreOffice ran with a profile of its own that is gone afterwards, never the user's.
    const QString profileArg = QString::fromUtf8(readAll(dir.filePath("args"))).trimmed();
    ASSERT_TRUE(profileArg.startsWith("-env:UserInstallation=file:///")) << profileArg.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QUrl(profileArg.section('=', 1)).toLocalFile()));
}

TEST(PdfExport, WritesTheAskedPathOnlyAndReplacesOnlyWhenAsked) {
    QTemporaryDir tools, out;
    ASSERT_TRUE(tools.isValid() && out.isValid());
    PdfExportOptions options;
    options.program = makeProgram(tools, "soffice", kConverter);
    // The agent's name for the document never reaches LibreOffice's command line.
    const QString docx = out.filePath("--help 王先生.docx");
    {
        QFile f(docx);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK");
    }
    const QString beside = PdfPathBeside(docx);
    EXPECT_EQ(beside, out.filePath("--help 王先生.pdf"));
    const PdfExportResult first = ConvertDocxFileToPdf(docx, beside, options);
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_EQ(first.path, beside);
    EXPECT_TRUE(readAll(beside).startsWith("%PDF"));

    QFile old(beside);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("the agent's earlier PDF");
    old.close();
    const PdfExportResult second = ConvertDocxFileToPdf(docx, beside, options);
    ASSERT_TRUE(second.ok()) << second.error.toStdString();
    EXPECT_EQ(second.path, out.filePath("--help 王先生(2).pdf"));
    EXPECT_EQ(readAll(beside), "the agent's earlier PDF");

    options.replace = true;
    const PdfExportResult replaced = ConvertDocxToPdf("PK", beside, options);
    ASSERT_TRUE(replaced.ok()) << replaced.error.toStdString();
    EXPECT_EQ(replaced.path, beside);
    EXPECT_TRUE(readAll(beside).startsWith("%PDF"));
    // No temporary, profile or lock file is left beside them.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"--help 王先生(2).pdf", "--help 王先生.docx", "--help 王先生.pdf"}));

    const struct {
        QString target;
        const char* says;
    } unwritable[] = {
        {out.filePath("无此文件夹/a.pdf"), "文件夹不存在"},
        {docx + "/a.pdf", "文件夹不存在"},
        {out.path(), "文件夹"},
    };
    for (const auto& c : unwritable) {
        const PdfExportResult r = ConvertDocxToPdf("PK", c.target, options);
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.says))) << c.target.toStdString() << r.error.toStdString();
    }
}

#endif
