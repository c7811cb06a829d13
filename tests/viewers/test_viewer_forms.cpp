#include "viewer_test_util.h"

#include "app/messages.h"
#include "data/en_query.h"
#include "data/globals.h"
#include "support/test_data.h"
#include "viewers/navige_form.h"
#include "viewers/view_insu_form.h"
#include "viewers/view_law_form.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QToolButton>
#include <QTreeWidget>
#include <QWebEngineView>

namespace {
QStringList visibleActions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

QStringList childCaptions(QTreeWidget* tree) {
    QStringList out;
    QTreeWidgetItem* root = tree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i) out << root->child(i)->text(0);
    return out;
}

QTreeWidgetItem* child(QTreeWidget* tree, const QString& caption) {
    QTreeWidgetItem* root = tree->topLevelItem(0);
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->text(0) == caption) return root->child(i);
    return nullptr;
}
}  // namespace

class ViewerForms : public DataTest {
protected:
    void SetUp() override {
        saved_ = CompanyIndex;
        CompanyIndex = 4;
        TEnQuery q(0);
        q.ExecuteSQL("delete from TbInsuView");
        q.ExecuteSQL("delete from TbLawView");
        add("TbInsuView", "鸿寿年金", "b.htm", 4, 20);
        add("TbInsuView", "康宁终身", "a.htm", 4, 10);
        add("TbInsuView", "越界", "../../../Data/BaseInfo.db", 4, 30);
        add("TbInsuView", "泰康的险种", "t.htm", 1, 5);
        add("TbLawView", "保险法", "law1.htm", 4, 1);
        add("TbLawView", "新华的法规", "law2.htm", 5, 1);
        const QString terms = AppPath + "Info/Insure/renshou/";
        QDir().mkpath(terms);
        writeFile(terms + "a.htm", "<html><meta charset='utf-8'><body><p>康宁终身保险条款</p></body></html>");
        writeFile(terms + "b.htm", "<html><meta charset='utf-8'><body><p>鸿寿年金保险条款</p></body></html>");
        const QString info = AppPath + "info/info/";
        QDir().mkpath(info + "Moneyschool");
        writeFile(info + "index.htm", "<html><body><a id='go' href='Moneyschool/index.htm' style='font-size:40px'>school</a></body></html>");
        writeFile(info + "Moneyschool/index.htm", "<html><body>school</body></html>");
    }
    void TearDown() override { CompanyIndex = saved_; }

    static void add(const QString& table, const QString& title, const QString& file, int flag, int order) {
        const QString column = table == "TbInsuView" ? "InsuName" : "LawName";
        TEnQuery(0).InsertRow(table, {{column, title}, {"FileName", file}, {"Flag", flag}, {"OrderBy", order}});
    }

    int saved_ = 0;
};

TEST_F(ViewerForms, TermsTreeListsTheInsurerInOrderAndOpensOnlyFilesInsideItsFolder) {
    TViewInsuFm form;
    EXPECT_EQ(form.windowTitle(), "条款浏览");
    EXPECT_EQ(form.tree()->objectName(), "InsuTree");
    EXPECT_EQ(form.tree()->topLevelItemCount(), 0);  // empty until shown
    form.show();
    ASSERT_EQ(form.tree()->topLevelItemCount(), 1);
    QTreeWidgetItem* root = form.tree()->topLevelItem(0);
    EXPECT_EQ(root->text(0), "中国人寿保险公司");
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(childCaptions(form.tree()), QStringList({"康宁终身", "鸿寿年金", "越界"}));
    EXPECT_EQ(TDocViewerFm::fileData(child(form.tree(), "鸿寿年金")).FileName, "b.htm");
    EXPECT_TRUE(form.ViewEdit()->lastNavigation().isEmpty());  // blank until a title is chosen

    form.TreeClick(root);
    EXPECT_TRUE(form.ViewEdit()->lastNavigation().isEmpty());

    ASSERT_TRUE(loadAndWait(form.ViewEdit(), [&] { form.tree()->setCurrentItem(child(form.tree(), "康宁终身")); }));
    EXPECT_EQ(form.ViewEdit()->view()->url(), QUrl::fromLocalFile(AppPath + "Info/Insure/renshou/a.htm"));
    EXPECT_TRUE(plainText(form.ViewEdit()).contains("康宁终身保险条款"));

    form.TreeClick(child(form.tree(), "越界"));
    EXPECT_EQ(form.ViewEdit()->lastNavigation(), QUrl::fromLocalFile(AppPath + "Info/Insure/renshou/a.htm"));

    form.TreeClick(child(form.tree(), "鸿寿年金"));
    EXPECT_EQ(form.ViewEdit()->lastNavigation(), QUrl::fromLocalFile(AppPath + "Info/Insure/renshou/b.htm"));
}

TEST_F(ViewerForms, LawTreeHasItsOwnRootAndStaysOnTop) {
    TViewLawFm form;
    form.show();
    EXPECT_EQ(form.windowTitle(), "法律法规");
    EXPECT_EQ(form.tree()->objectName(), "LawTree");
    EXPECT_EQ(form.tree()->topLevelItem(0)->text(0), "法律法规");
    EXPECT_EQ(childCaptions(form.tree()), QStringList({"保险法"}));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(TViewInsuFm().windowFlags() & Qt::WindowStaysOnTopHint);
    form.TreeClick(child(form.tree(), "保险法"));
    EXPECT_EQ(form.ViewEdit()->lastNavigation(), QUrl::fromLocalFile(AppPath + "Info/Law/renshou/law1.htm"));
}

TEST_F(ViewerForms, RightClickInADocumentOffersOnlyCloseWhichClosesTheViewer) {
    for (int law = 0; law < 2; ++law) {
        std::unique_ptr<TDocViewerFm> form;
        if (law) form = std::make_unique<TViewLawFm>();
        else form = std::make_unique<TViewInsuFm>();
        form->show();
        EXPECT_TRUE(form->ViewEdit()->contextMenuRequested(form->mapToGlobal(QPoint(300, 200)), 0));
        EXPECT_EQ(form->ViewEdit()->engineMenu(), nullptr);
        ASSERT_TRUE(form->PopupMenu1()->isVisible());
        EXPECT_EQ(visibleActions(form->PopupMenu1()), QStringList({"关闭"}));
        form->PopupMenu1()->actions().last()->trigger();
        form->PopupMenu1()->close();
        EXPECT_FALSE(form->isVisible());
    }
}

TEST_F(ViewerForms, SectionKeysOpenTheirStartPagesExactly) {
    struct Case { const char* key; const char* page; };
    const Case cases[] = {{"Moneyschool", "info/info/Moneyschool/index.htm"},
                          {"", "info/info/index.htm"},
                          {"moneyschool", nullptr},
                          {"nosuch", nullptr}};
    for (const Case& c : cases) {
        TNavigeFm form;
        form.PageKey = QString::fromUtf8(c.key);
        form.show();
        if (c.page) EXPECT_EQ(form.Wb()->lastNavigation(), QUrl::fromLocalFile(AppPath + c.page)) << c.key;
        else EXPECT_TRUE(form.Wb()->lastNavigation().isEmpty()) << c.key;
    }
}

TEST_F(ViewerForms, InformationBrowserButtonsFollowTheHistoryAndShowNoMenu) {
    TNavigeFm form;
    EXPECT_EQ(form.windowTitle(), "浏览网页工具");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.SpeedButton2()->isEnabled());  // both start enabled
    EXPECT_TRUE(form.SpeedButton3()->isEnabled());
    ASSERT_TRUE(loadAndWait(form.Wb(), [&] { form.show(); }));
    EXPECT_FALSE(form.SpeedButton2()->isEnabled());
    EXPECT_FALSE(form.SpeedButton3()->isEnabled());

    const QVariantList r = evalJs(form.Wb(), "(function(){var r=document.getElementById('go')"
                                             ".getBoundingClientRect();return [r.left+5,r.top+5];})()").toList();
    ASSERT_EQ(r.size(), 2);
    ASSERT_TRUE(loadAndWait(form.Wb(), [&] {
        QTest::mouseClick(form.Wb()->view()->focusProxy(), Qt::LeftButton, {},
                          QPoint(int(r[0].toDouble()), int(r[1].toDouble())));
    }));
    EXPECT_TRUE(form.SpeedButton2()->isEnabled());
    EXPECT_FALSE(form.SpeedButton3()->isEnabled());

    ASSERT_TRUE(loadAndWait(form.Wb(), [&] { form.SpeedButton2()->click(); }));
    EXPECT_EQ(form.Wb()->view()->url(), QUrl::fromLocalFile(AppPath + "info/info/index.htm"));
    EXPECT_FALSE(form.SpeedButton2()->isEnabled());
    EXPECT_TRUE(form.SpeedButton3()->isEnabled());

    EXPECT_TRUE(form.Wb()->contextMenuRequested(form.mapToGlobal(QPoint(300, 200)), 0));
    EXPECT_EQ(form.Wb()->engineMenu(), nullptr);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(ViewerForms, PrintAsksFirstAndNoPrintsNothing) {
    TNavigeFm form;
    form.show();
    int prompts = 0;
    form.Wb()->PrintPrompt = [&](QPrinter&) {
        ++prompts;
        return false;  // the print dialog cancelled
    };
    Messages::Recorder rec;
    rec.answers = {false, true};
    form.SpeedButton1()->click();
    ASSERT_EQ(rec.shown.size(), 1);
    EXPECT_EQ(rec.shown[0].kind, Messages::Kind::Confirm);
    EXPECT_EQ(rec.shown[0].text, "你确定要打印该文档吗?");
    EXPECT_TRUE(rec.shown[0].defaultNo);
    EXPECT_EQ(prompts, 0);
    form.SpeedButton1()->click();
    EXPECT_EQ(prompts, 1);
}

TEST_F(ViewerForms, EachViewerKeepsItsPagesInTheirFolder) {
    // A terms page may not go to another insurer's terms, an information page not to the data.
    QDir().mkpath(AppPath + "Info/Insure/taikang");
    writeFile(AppPath + "Info/Insure/taikang/t.htm", "<html><body>泰康</body></html>");
    TViewInsuFm terms;
    terms.show();
    ASSERT_TRUE(loadAndWait(terms.ViewEdit(), [&] { terms.tree()->setCurrentItem(child(terms.tree(), "康宁终身")); }));
    TNavigeFm info;
    ASSERT_TRUE(loadAndWait(info.Wb(), [&] { info.show(); }));

    const std::pair<TWebBrowserEx*, const char*> escapes[] = {
        {terms.ViewEdit(), "../taikang/t.htm"}, {info.Wb(), "../../Data/BaseInfo.db"}};
    for (const auto& [pane, target] : escapes) {
        const QUrl before = pane->view()->url();
        QSignalSpy refused(pane, &TWebBrowserEx::NavigationRefused);
        evalJs(pane, QStringLiteral("location.href = '%1'").arg(QLatin1String(target)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !refused.isEmpty(); }, kEngineWait)) << target;
        EXPECT_EQ(pane->view()->url(), before) << target;
    }
}

TEST_F(ViewerForms, EscClosesEveryViewerAlsoWhenThePageHasTheFocus) {
    std::unique_ptr<TParentFm> forms[] = {std::make_unique<TViewInsuFm>(), std::make_unique<TViewLawFm>(),
                                          std::make_unique<TNavigeFm>()};
    for (auto& form : forms) {
        auto* viewer = dynamic_cast<TDocViewerFm*>(form.get());
        TWebBrowserEx* pane = viewer ? viewer->ViewEdit() : static_cast<TNavigeFm*>(form.get())->Wb();
        ASSERT_TRUE(loadAndWait(pane, [&] {
            form->show();
            if (viewer) viewer->tree()->setCurrentItem(viewer->tree()->topLevelItem(0)->child(0));
        })) << form->windowTitle().toStdString();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QWidget* page = pane->view()->focusProxy();
        page->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page->hasFocus(); }));
        QTest::keyClick(page, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form->isVisible(); }, kEngineWait)) << form->windowTitle().toStdString();
    }
}

TEST_F(ViewerForms, TitlesThatDifferOnlyAtTheEndReadDifferentlyInTheTree) {
    const QString first = "中华人民共和国保险法及其司法解释关于人身保险合同的规定（第一部分）";
    const QString second = "中华人民共和国保险法及其司法解释关于人身保险合同的规定（第二部分）";
    add("TbLawView", first, "law3.htm", 4, 2);
    add("TbLawView", second, "law4.htm", 4, 3);
    TViewLawFm form;
    form.show();
    QApplication::processEvents();
    QTreeWidget* tree = form.tree();
    tree->setCurrentItem(tree->topLevelItem(0));
    QTreeWidgetItem* a = child(tree, first);
    QTreeWidgetItem* b = child(tree, second);
    ASSERT_TRUE(a && b);
    // What the reader sees of each row.
    const QRect seen = tree->viewport()->rect();
    const QImage rowA = tree->viewport()->grab(tree->visualItemRect(a).intersected(seen)).toImage();
    const QImage rowB = tree->viewport()->grab(tree->visualItemRect(b).intersected(seen)).toImage();
    EXPECT_FALSE(rowA == rowB) << "the two titles look alike";
    // The whole title is always at hand.
    EXPECT_EQ(a->toolTip(0), first);
    EXPECT_EQ(b->toolTip(0), second);
    EXPECT_EQ(tree->topLevelItem(0)->toolTip(0), "法律法规");
}
