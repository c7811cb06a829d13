#include "login/change_user_form.h"

#include "app/key_filter.h"
#include "app/messages.h"
#include "login/password_edit.h"
#include "login/user_account.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TChangeUserFm::TChangeUserFm(QWidget* parent)
    : TParentFm(QStringLiteral("修改用户名和密码"), 297, 203, parent) {
    QWidget* c = content();
    auto row = [](QWidget* parentBox, const QString& text, int y, QLineEdit*& edit, const char* name) {
        auto* l = new QLabel(text, parentBox);
        l->setGeometry(8, y, 70, 21);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        edit = new QLineEdit(parentBox);
        edit->setObjectName(name);
        edit->setGeometry(82, y, 150, 21);
    };
    auto* userBox = new QGroupBox(QStringLiteral("更改用户名"), c);
    userBox->setGeometry(8, 4, 279, 66);
    row(userBox, QStringLiteral("用户名："), 16, edOldUser, "edOldUser");
    row(userBox, QStringLiteral("新用户名："), 40, edNewUser, "edNewUser");
    auto* passBox = new QGroupBox(QStringLiteral("更改密码"), c);
    passBox->setGeometry(8, 72, 279, 90);
    row(passBox, QStringLiteral("原密码："), 16, edOldPass, "edOldPass");
    row(passBox, QStringLiteral("新密码："), 40, edNewPass, "edNewPass");
    row(passBox, QStringLiteral("确认密码："), 64, edNew2Pass, "edNew2Pass");
    for (QLineEdit* e : {edOldPass, edNewPass, edNew2Pass}) {
        makePasswordEdit(e);
        new KeyFilter(e, KeyFilter::passwordChar, &TChangeUserFm::passwordKeyRejected);
    }
    btnChange = new QPushButton(QStringLiteral("更改"), c);
    btnChange->setGeometry(64, 166, 70, 12 + 12);
    btnClose = new QPushButton(QStringLiteral("关闭"), c);
    btnClose->setGeometry(160, 166, 70, 24);
    for (QPushButton* b : {btnChange, btnClose}) b->setAutoDefault(false);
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
