// Writes the reference pages into the program folder (--out), or the seed files of the two
// viewer lists (--seed <dir>).
#include "content_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <exception>

namespace {
bool writeText(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(text.toUtf8()) >= 0;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int out = args.indexOf("--out"), seed = args.indexOf("--seed");
    try {
        if (out > 0 && out + 1 < args.size()) {
            const QVector<Content::Page> pages = Content::allPages();
            const int written = Content::writePages(args[out + 1], pages);
            std::printf("content: %d pages, %d written under %s\n", int(pages.size()), written,
                        qPrintable(args[out + 1]));
            return 0;
        }
        if (seed > 0 && seed + 1 < args.size()) {
            const QDir dir(args[seed + 1]);
            const bool ok =
                writeText(dir.filePath("60_insu_view.sql"),
                          Content::seedSql("TbInsuView", "InsuName", Content::termsRows(),
                                           "Titles of the terms viewer, one per product page.")) &&
                writeText(dir.filePath("61_law_view.sql"),
                          Content::seedSql("TbLawView", "LawName", Content::lawRows(),
                                           "Titles of the law viewer, per insurer."));
            if (!ok) {
                std::fprintf(stderr, "contentgen: cannot write the seed files under %s\n", qPrintable(dir.path()));
                return 1;
            }
            return 0;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "contentgen: %s\n", e.what());
        return 1;
    }
    std::fprintf(stderr, "usage: tovanel-contentgen --out <program folder> | --seed <seed folder>\n");
    return 2;
}
