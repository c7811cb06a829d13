// Renders every window on fresh sample data and saves each as a PNG.
#include "app/appearance.h"
#include "calculators/edu_calc_form.h"
#include "calculators/for_calc_form.h"
#include "calculators/loan_calc_form.h"
#include "calculators/saving_calc_form.h"
#include "calculators/tax_calc_form.h"
#include "content_pages.h"
#include "document/library_forms.h"
#include "document/saved_plans/open_report_form.h"
#include "document/style_chooser.h"
#include "viewers/navige_form.h"
#include "viewers/view_insu_form.h"
#include "viewers/view_law_form.h"
#include "viewers/web_browser_ex.h"
#include "app/main_window.h"
#include "app/splash.h"
#include "data/dm.h"
#include "data/globals.h"
#include "login/change_user_form.h"
#include "login/user_form.h"
#include "sample_data.h"
#include "style_preview.h"
#include "document/print_form.h"
#include "products/catalogue.h"
#include "products/product_dialog.h"
#include "wizard/company_plan_form.h"
#include "wizard/picker/product_picker.h"

#include "illustration/illustration_form.h"
#include "products/product_session.h"
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <functional>

namespace {
QString outDir;
void save(QWidget& w, const QString& name) {
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) std::fprintf(stderr, "window not shown\n");
    QApplication::processEvents();
    w.grab().save(QDir(outDir).filePath(name + ".png"));
    std::printf("%s\n", qPrintable(QDir(outDir).filePath(name + ".png")));
}

// A window with a web pane: saved once its page has loaded and painted.
void saveLoaded(QWidget& w, TWebBrowserEx* pane, const std::function<void()>& load, const QString& name) {
    QSignalSpy done(pane, &TWebBrowserEx::DocumentComplete);
    w.show();
    load();
    if (!done.wait(30000)) std::fprintf(stderr, "%s: page not loaded\n", qPrintable(name));
    QTest::qWait(600);
    save(w, name);
}
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    applyAppearance(app);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(outDir);
    QTemporaryDir dir;
    if (!SampleData::prepare(dir.path() + "/Data").isEmpty()) return 1;
    Content::writePages(dir.path(), Content::allPages());
    DM().DataModuleCreate(dir.path());

    if (argc > 2 && QString(argv[2]) == "--flow") {
        // A whole plan through the real windows: two products, finish, 确定 opens the document.
        // Templates live in the program folder: run on it (a copy is wise).
        DM().DataModuleCreate(argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("build/app"));
        CompanyIndex = 1;
        TMainFm::setWizardFactory(&CreateCompanyPlanForm);
        TMainFm main;
        main.show();
        if (!QTest::qWaitForWindowExposed(&main)) std::fprintf(stderr, "window not shown\n");
        auto* form = static_cast<TCompanyPlanFm*>(main.CurrentWizard());
        form->edName->setText(QStringLiteral("王经理"));
        form->edName1->setText(QStringLiteral("王小明"));
        form->edAge1->setText("30");
        auto addProduct = [&](const QString& name, const QString& amount) {
            QTimer::singleShot(200, [&, name, amount] {
                auto* picker = qobject_cast<TInsuListFm*>(QApplication::activeModalWidget());
                if (!picker) return;
                const auto items = picker->list()->findItems(name, Qt::MatchExactly);
                if (!items.isEmpty()) {
                    picker->list()->setCurrentItem(items.first());
                    picker->InsuNameListClick();
                }
                if (!amount.isEmpty())
                    if (auto* e = qobject_cast<QLineEdit*>(picker->currentProduct()->control("edInsuAmount")))
                        e->setText(amount);
                picker->grab().save(QDir(outDir).filePath("flow-picker-" + QString::number(form->basket.size()) + ".png"));
                picker->currentProduct()->okButton()->click();
                if (picker->isVisible()) picker->reject();
            });
            form->btnAddClick();
        };
        addProduct(QStringLiteral("重大疾病(分红型)"), "100000");
        addProduct(QStringLiteral("世纪泰康住院医疗"), QString());
        form->cbInsuChar->setCurrentIndex(0);
        save(main, "flow-main");
        QTimer::singleShot(300, [&] {
            auto* preview = qobject_cast<TPrintFm*>(QApplication::activeModalWidget());
            if (!preview) return;
            preview->grab().save(QDir(outDir).filePath("flow-preview.png"));
            std::printf("document: %s\n", qPrintable(preview->btnOkClick()));
            preview->reject();
        });
        form->btnEndClick();
        return 0;
    }

    TSplashFm splash;
    save(splash, "splash");
    {
        TUserFm login;
        login.edUserPass->setText("abc123");  // shows how a typed password looks
        save(login, "login");
    }
    {
        TChangeUserFm change;
        change.edOldPass->setText("abc123");
        save(change, "change-user");
    }
    {
        // A product dialog after its payout link was clicked.
        CompanyIndex = 1;
        Basket basket;
        const Products::ProductDecl* decl = Products::FindByPickerName(1, QStringLiteral("松鹤延年两全保险(分红型)"));
        Products::ProductDialog dialog(*decl, &basket, Products::QuoteContext{1, {35, QStringLiteral("女")}, basket});
        dialog.show();
        if (QWidget* link = dialog.control(QStringLiteral("MonLab1"))) QTest::mouseClick(link, Qt::LeftButton);
        save(dialog, "product-songheyannian");
    }
    {
        // The illustration of a priced plan.
        CompanyIndex = 1;
        Basket basket;
        for (const char* name : {"重大疾病(分红型)", "松鹤延年两全保险(分红型)", "世纪泰康住院医疗"}) {
            const Products::ProductDecl* decl = Products::FindByPickerName(1, QString::fromUtf8(name));
            if (!decl) continue;
            Products::ProductSession s(*decl, 35, QStringLiteral("男"), 1);
            if (s.has(QStringLiteral("edInsuAmount"))) s.replaceText(QStringLiteral("edInsuAmount"), QStringLiteral("100000"));
            Products::AppendLines(s.ok(), &basket);
        }
        TIllustrationFm illustration(
            Illustration::InsuredLine(QStringLiteral("王经理"), QStringLiteral("男"), QStringLiteral("35")),
            Illustration::IllustratePlan(basket, 35, QStringLiteral("男"), Illustration::ReadSampleBasis(1, nullptr)));
        save(illustration, "illustration");
    }
    {
        // A dialog with a field the product locks: a short term is sold for one payment only.
        CompanyIndex = 1;
        Basket basket;
        if (const Products::ProductDecl* decl = Products::FindByPickerName(1, QStringLiteral("福寿两全保险"))) {
            Products::ProductDialog dialog(*decl, &basket, Products::QuoteContext{1, {35, QStringLiteral("男")}, basket});
            if (auto* term = qobject_cast<QComboBox*>(dialog.control(QStringLiteral("cbInsuTerm")))) {
                term->setCurrentIndex(0);
                emit term->activated(0);
            }
            dialog.resize(260, 260);
            save(dialog, "product-locked-field");
        }
    }
    {
        // Dialogs that go beyond one page of combo boxes.
        const struct {
            int company;
            const char* name;
            const char* file;
        } shown[] = {{2, "太平无事意外伤害保险", "product-wushiyiwai"},
                     {2, "寿比南山附加养老保险(分红型)", "product-shoubinanshan"},
                     {3, "鸿盛终身寿险(分红型)", "product-hongsheng"},
                     {4, "鸿泰两全保险(分红型)", "product-hongtai"}};
        for (const auto& p : shown) {
            const Products::ProductDecl* decl = Products::FindByPickerName(p.company, QString::fromUtf8(p.name));
            if (!decl) continue;
            CompanyIndex = p.company;
            Basket basket;
            Products::ProductDialog dialog(*decl, &basket, Products::QuoteContext{p.company, {35, QStringLiteral("男")}, basket});
            dialog.resize(260, 260);
            save(dialog, QString::fromLatin1(p.file));
        }
    }
    CompanyIndex = 1;
    {
        // The text libraries, each on its sample entries.
        TyinyanFm yinyan;
        save(yinyan, "library-yinyan");
        ThuabaoxianFM huabaoxian;
        save(huabaoxian, "library-huabaoxian");
        TjieshuyuFm jieshuyu;
        save(jieshuyu, "library-jieshuyu");
        TInsuCharFm insuChar;
        save(insuChar, "library-insuchar");
        TjihuashuFm jihuashu;
        save(jihuashu, "library-jihuashu");
        TqitaFm qita;
        save(qita, "library-qita");
        qita.pages->setCurrentIndex(2);
        save(qita, "library-qita-tel");
        TgongsiFm gongsi;
        save(gongsi, "library-gongsi");
        TgerenFm geren;
        save(geren, "library-geren");
    }
    {
        // The calculators after a calculation, and the loan and savings ones computing another field.
        TTaxCalcFm tax;
        tax.show();
        tax.edIncome->setText("3000");
        tax.btnCalc->click();
        save(tax, "calc-tax");
        TLoanCalcFm loan;
        loan.show();
        loan.edLoanSum->setText("100000");
        loan.edRate->setText("6");
        loan.EdTerm->setText("12");
        loan.Bcalc->click();
        save(loan, "calc-loan");
        loan.RadioButton1->setChecked(true);
        save(loan, "calc-loan-total");
        TSavingCalcFm saving;
        saving.show();
        saving.Eopen->setText("10000");
        saving.Bcalc->click();
        save(saving, "calc-saving");
        saving.Ropen->setChecked(true);
        save(saving, "calc-saving-amount");
        TEduCalcFm edu;
        edu.show();
        edu.Eopen->setText("100");
        edu.Bcalc->click();
        save(edu, "calc-edu");
        TForCalcFm forex;
        forex.show();
        forex.Eopen->setText("10000");
        forex.Bcalc->click();
        save(forex, "calc-forex");
    }
    {
        // The chooser with the previews the build writes beside the program.
        QDir(dir.path()).mkpath("image");
        for (const PlanStyle& style : PlanStyles::builtIn())
            StylePreview::make(style).save(dir.path() + "/image/" + style.name + ".jpg", "JPG", 92);
        TfenggeFm style;
        save(style, "style-chooser");
        Basket basket;
        TOpenReportFm saved(basket);
        save(saved, "saved-plans");
        TInsuListFm picker(1, basket);
        save(picker, "picker-taikang");
    }
    {
        // The reference viewers with a document shown.
        TViewInsuFm terms;
        saveLoaded(terms, terms.ViewEdit(),
                   [&] { terms.tree()->setCurrentItem(terms.tree()->topLevelItem(0)->child(0)); }, "viewer-terms");
        CompanyIndex = 3;
        TViewLawFm law;
        saveLoaded(law, law.ViewEdit(),
                   [&] { law.tree()->setCurrentItem(law.tree()->topLevelItem(0)->child(1)); }, "viewer-law");
        TNavigeFm info;
        saveLoaded(info, info.Wb(), [] {}, "viewer-info");
    }

    TMainFm::setWizardFactory(&CreateCompanyPlanForm);
    for (int company = 1; company <= 5; ++company) {
        CompanyIndex = company;
        TMainFm main;
        save(main, QString("main-%1").arg(company));
        if (company == 1) {
            auto* form = static_cast<TCompanyPlanFm*>(main.CurrentWizard());
            form->edName->setText(QStringLiteral("王经理"));
            form->edAge1->setText("35");
            TInsuRec r;
            r.InsuName = QStringLiteral("重大疾病(分红型)");
            r.Amount = "100000";
            r.InsuTerm = QStringLiteral("终身");
            r.PayTerm = QStringLiteral("20年");
            r.PayMethod = QStringLiteral("年交");
            r.Fee = 3210.5;
            form->basket << r;
            form->RefreshInsuList();
            form->refreshTotals();
            form->cbInsuChar->setCurrentIndex(0);
            save(main, "main-1-filled");
            form->btnNextClick();
            save(main, "main-1-page2");
        }
        main.hide();
    }
    return 0;
}
