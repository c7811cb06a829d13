// Reference viewers: time from opening the terms viewer to its first document shown (the web
// engine starting with it), the same for a later opening, and the program's memory before and
// after the first viewer. The engine renders in helper processes, so their memory is given too.
// Runs on a fresh copy of the sample data and pages in a temporary folder.
#include "app/appearance.h"
#include "content_pages.h"
#include "data/dm.h"
#include "data/globals.h"
#include "sample_data.h"
#include "viewers/view_insu_form.h"
#include "viewers/web_browser_ex.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
long rssKb(const QString& pid) {
    QFile f("/proc/" + pid + "/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Resident memory of the helper processes started by this one (and theirs).
long helpersKb() {
    const QString self = QString::number(::getpid());
    QStringList parents{self};
    long total = 0;
    for (bool grew = true; grew;) {
        grew = false;
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
            if (pid.toLong() == 0 || parents.contains(pid)) continue;
            QFile stat("/proc/" + pid + "/stat");
            if (!stat.open(QIODevice::ReadOnly)) continue;
            const QByteArray s = stat.readAll();
            const QList<QByteArray> fields = s.mid(s.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && parents.contains(QString::fromLatin1(fields[1]))) {
                parents << pid;
                total += rssKb(pid);
                grew = true;
            }
        }
    }
    return total;
}

// Opens the terms viewer, chooses the first title and waits until its page is complete.
qint64 openAndShow(TViewInsuFm*& out) {
    QElapsedTimer t;
    t.start();
    auto* form = new TViewInsuFm;
    form->show();
    QSignalSpy done(form->ViewEdit(), &TWebBrowserEx::DocumentComplete);
    QTreeWidgetItem* first = form->tree()->topLevelItem(0)->child(0);
    form->tree()->setCurrentItem(first);
    if (!done.wait(60000)) std::fprintf(stderr, "document did not load\n");
    out = form;
    return t.elapsed();
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);

    QTemporaryDir dir;
    if (!SampleData::prepare(dir.path() + "/Data").isEmpty()) return 1;
    Content::writePages(dir.path(), Content::allPages());
    DM().DataModuleCreate(dir.path());
    CompanyIndex = 4;
    QApplication::processEvents();

    const long before = rssKb("self");
    TViewInsuFm* form = nullptr;
    const qint64 first = openAndShow(form);
    QTest::qWait(500);  // let the page settle before reading memory
    const long afterFirst = rssKb("self"), helpersFirst = helpersKb();
    delete form;

    QVector<qint64> later;
    for (int i = 0; i < 5; ++i) {
        later << openAndShow(form);
        delete form;
    }
    std::sort(later.begin(), later.end());
    QTest::qWait(500);
    const long afterAll = rssKb("self"), helpersAll = helpersKb();

    std::printf("terms viewer, first opening to document shown: %lld ms (engine starts)\n", first);
    std::printf("terms viewer, later openings (median of 5):     %lld ms\n", later[2]);
    std::printf("program memory before the first viewer:         %ld KiB\n", before);
    std::printf("program memory with the first viewer open:      %ld KiB (+%ld)\n", afterFirst, afterFirst - before);
    std::printf("engine helper processes with the first viewer:  %ld KiB\n", helpersFirst);
    std::printf("after six openings: program %ld KiB, helpers %ld KiB\n", afterAll, helpersAll);
    return 0;
}
