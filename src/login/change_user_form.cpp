#include "login/change_user_form.h"

#include "app/key_filter.h"
#include "app/messages.h"
#include "login/password_edit.h"
#include "login/user_account.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TChangeUserFm::TChangeUserFm(QWidget* parent)
    : TParentFm(QStringLiteral("修改用户名和密码"), 297, 203, parent) {
    QWidget* c = content();
    auto* layout = new QVBoxLayout(c);
    layout->setContentsMargins(8, 2, 8, 6);
    layout->setSpacing(2);
    auto group = [c, layout](const QString& title) {
        auto* box = new QGroupBox(title, c);
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(8, 2, 8, 4);
        grid->setHorizontalSpacing(6);
        grid->setVerticalSpacing(3);
        grid->setColumnStretch(1, 1);
        layout->addWidget(box);
        return grid;
    };
    auto row = [](QGridLayout* grid, const QString& text, QLineEdit*& edit, const char* name) {
        QWidget* box = grid->parentWidget();
        const int r = grid->rowCount();
        auto* l = new QLabel(text, box);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit = new QLineEdit(box);
        edit->setObjectName(name);
        edit->setFixedHeight(22);  // as on the login window
        l->setBuddy(edit);
        grid->addWidget(l, r, 0);
        grid->addWidget(edit, r, 1);
    };
    QGridLayout* user = group(QStringLiteral("更改用户名"));
    row(user, QStringLiteral("用户名："), edOldUser, "edOldUser");
    row(user, QStringLiteral("新用户名："), edNewUser, "edNewUser");
    QGridLayout* pass = group(QStringLiteral("更改密码"));
    row(pass, QStringLiteral("原密码："), edOldPass, "edOldPass");
    row(pass, QStringLiteral("新密码："), edNewPass, "edNewPass");
    row(pass, QStringLiteral("确认密码："), edNew2Pass, "edNew2Pass");
    for (QLineEdit* e : {edOldPass, edNewPass, edNew2Pass}) {
        makePasswordEdit(e);
        new KeyFilter(e, KeyFilter::passwordChar, &TChangeUserFm::passwordKeyRejected);
    }
    layout->addStretch();
    layout->addSpacing(4);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    btnChange = new QPushButton(QStringLiteral("更改"), c);
    btnClose = new QPushButton(QStringLiteral("关闭"), c);
    buttons->addStretch();
    for (QPushButton* b : {btnChange, btnClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(70);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(btnChange, &QPushButton::clicked, this, &TChangeUserFm::btnChangeClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

void TChangeUserFm::passwordKeyRejected() {
    Messages::prompt(QStringLiteral("密码只能输入数字0至数字9，\n或字母a至字母z或字母A至字母Z"));
}

void TChangeUserFm::btnChangeClick() {
    Messages::guarded(this, [this] {
        const QString problem = UserAccount::changeUser(edOldUser->text(), edNewUser->text(), edOldPass->text(),
                                                        edNewPass->text(), edNew2Pass->text());
        if (!problem.isEmpty()) {
            Messages::prompt(problem, this);
            return;
        }
        Messages::prompt(QStringLiteral("用户名和密码已修改，下次登录时生效。"), this);
        accept();
    });
}

void ShowChangeUserFm() {
    TChangeUserFm form;
    form.exec();
}
