// What the user meets when a database cannot be used: the login's box and the run's exit
// code, and the plan form's save box.
#include "app/application.h"
#include "app/messages.h"
#include "data/dm.h"
#include "data/globals.h"
#include "login/user_form.h"
#include "support/test_data.h"
#include "wizard/company_plan_form.h"

#include <QFile>
#include <QLineEdit>
#include <QComboBox>
#include <QSqlQuery>

using DatabaseFailures = DataTest;

TEST_F(DatabaseFailures, LoginOnAnUnusableBaseDatabaseEndsTheRunWithAnError) {
    const struct {
        const char* harm;
        QByteArray bytes;
        int exitCode;
    } cases[] = {
        {"none", {}, 0},
        {"empty", QByteArray(""), 1},
        {"not a database", QByteArray(4096, 'x'), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.harm);
        TestData fresh;
        if (c.exitCode != 0) {
            QFile f(fresh.dataFile("BaseInfo"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        }
        Messages::Recorder messages;
        {
            TUserFm login;  // reads the remembered insurer; the user then cancels
            login.FormShow();
        }
        if (c.exitCode != 0) {
            ASSERT_FALSE(messages.shown.isEmpty());
            EXPECT_EQ(messages.shown[0].kind, Messages::Kind::Error);
            EXPECT_TRUE(messages.shown[0].text.contains("BaseInfo.db")) << messages.shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(messages.shown.isEmpty());
        }
        EXPECT_EQ(failedLoginExitCode(), c.exitCode);
    }
}

TEST_F(DatabaseFailures, SaveBoxSaysNotSavedOnceAndWhy) {
    CompanyIndex = 1;
    TtaikangFm form;
    form.openers.picker = [](int, Basket& b, QWidget*) {
        TInsuRec r;
        r.InsuName = QStringLiteral("重大疾病");
        r.Amount = "100000";
        r.Fee = 1200;
        b.append(r);
        ProductAdded = true;
    };
    form.FormShow();
    form.edName->setText(QStringLiteral("王经理"));
    form.edAge1->setText("35");
    form.btnAddClick();
    form.cbInsuChar->setCurrentIndex(0);
    ASSERT_TRUE(QSqlQuery(DM().connection(1)).exec("PRAGMA query_only=1"));

    Messages::Recorder messages;
    form.TBSaveClick();
    const QString text = messages.lastText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("计划书没有保存"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("没有保存")), 1) << text.toStdString();
    EXPECT_TRUE(text.contains("taikang.db")) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("只读"))) << text.toStdString();
}
