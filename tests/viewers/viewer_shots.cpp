// Pictures of the reference windows with a document shown, for looking at them:
//   viewer-shots <folder>   (under xvfb-run, or with QT_QPA_PLATFORM=offscreen)
// Uses a fresh copy of the sample data and pages in a temporary folder.
#include "app/appearance.h"
#include "content_pages.h"
#include "data/dm.h"
#include "data/globals.h"
#include "sample_data.h"
#include "viewers/navige_form.h"
#include "viewers/view_insu_form.h"
#include "viewers/view_law_form.h"
#include "viewers/web_browser_ex.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWebEngineView>
#include <cstdio>

namespace {
// The folder for the pictures, set in main from the first argument or the current directory.
QString outDir;

// Waits for painting, then grabs the picture. Under xcb it grabs that screen area, so anything
// drawn on top, such as a popup menu, is included. Otherwise the widget renders itself. The saved
// path is printed to stdout.
void save(QWidget* window, const QString& name) {
    QTest::qWait(600);  // the engine paints after the load completes
    QPixmap shot;
    if (QGuiApplication::platformName() == "xcb")
        shot = window->screen()->grabWindow(0, window->x(), window->y(), window->width(), window->height());
    else
        shot = window->grab();
    shot.save(QDir(outDir).filePath(name + ".png"));
    std::printf("%s\n", qPrintable(QDir(outDir).filePath(name + ".png")));
}

// Arms the spy before start() so a quick DocumentComplete is not missed. Callers ignore the result
// and take the picture either way.
bool waitLoaded(TWebBrowserEx* pane, const std::function<void()>& start) {
    QSignalSpy spy(pane, &TWebBrowserEx::DocumentComplete);
    start();
    return spy.wait(30000);
}

// Selecting child row of the first top-level tree item loads that document into ViewEdit, and the
// window is saved. With withMenu set, a real right click in the page must bring up PopupMenu1, and
// a second picture with a -menu suffix is saved. Off xcb only the menu itself is grabbed.
void treeViewer(TDocViewerFm* form, int row, const QString& name, bool withMenu) {
    form->show();
    if (!QTest::qWaitForWindowExposed(form)) std::fprintf(stderr, "window not exposed\n");
    QTreeWidgetItem* item = form->tree()->topLevelItem(0)->child(row);
    waitLoaded(form->ViewEdit(), [&] { form->tree()->setCurrentItem(item); });
    save(form, name);
    if (withMenu) {
        // A real right click in the page: only "关闭" may appear.
        QWidget* page = form->ViewEdit()->view()->focusProxy();
        QTest::mouseClick(page, Qt::RightButton, {}, QPoint(300, 200));
        // Failures here only print to stderr, and the run carries on so the remaining pictures are
        // still taken.
        if (!QTest::qWaitFor([&] { return form->PopupMenu1()->isVisible(); }, 5000))
            std::fprintf(stderr, "no menu\n");
        QTest::qWait(300);
        if (QGuiApplication::platformName() == "xcb") {
            QScreen* s = form->screen();
            s->grabWindow(0, form->x(), form->y(), form->width(), form->height())
                .save(QDir(outDir).filePath(name + "-menu.png"));
        } else {
            form->PopupMenu1()->grab().save(QDir(outDir).filePath(name + "-menu.png"));
        }
        std::printf("%s (menu visible: %d)\n", qPrintable(QDir(outDir).filePath(name + "-menu.png")),
                    form->PopupMenu1()->isVisible());
        form->PopupMenu1()->close();
    }
}
}  // namespace

// Any non-empty result from SampleData::prepare ends the run with status 1 before a window is
// built. Otherwise the data module opens on the fresh copy in the temporary folder.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(outDir);

    QTemporaryDir dir;
    if (!SampleData::prepare(dir.path() + "/Data").isEmpty()) return 1;
    Content::writePages(dir.path(), Content::allPages());
    DM().DataModuleCreate(dir.path());

    // CompanyIndex is set before each form is built. Each form lives in its own block, so it is
    // destroyed before the next one is created.
    CompanyIndex = 4;
    { TViewInsuFm f; treeViewer(&f, 1, "terms-renshou", true); }
    CompanyIndex = 1;
    { TViewInsuFm f; treeViewer(&f, 6, "terms-taikang", false); }
    CompanyIndex = 3;
    { TViewLawFm f; treeViewer(&f, 1, "law-pingan", false); }

    {
        // PageKey is set before show, and the wait surrounds show because showing starts the load.
        TNavigeFm f;
        f.PageKey = "";
        waitLoaded(f.Wb(), [&] { f.show(); });
        save(&f, "navige-index");
    }
    {
        TNavigeFm f;
        f.PageKey = "tax";
        waitLoaded(f.Wb(), [&] { f.show(); });
        save(&f, "navige-tax");
        // Navigates the same pane to a page under AppPath. GoBack then returns to the tax page,
        // and the history is pictured at each step.
        waitLoaded(f.Wb(), [&] { f.Wb()->NavigateTo(AppPath + "info/info/tax/history.htm"); });
        save(&f, "navige-tax-gbk");
        waitLoaded(f.Wb(), [&] { f.Wb()->GoBack(); });
        save(&f, "navige-tax-back");
    }
    return 0;
}
