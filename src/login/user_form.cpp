#include "login/user_form.h"

#include "app/key_filter.h"
#include "app/messages.h"
#include "data/globals.h"
#include "data/insurers.h"
#include "login/password_edit.h"
#include "login/user_account.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TUserFm::TUserFm(QWidget* parent) : TParentFm(QStringLiteral("欢迎使用 Tovanel"), 248, 156, parent) {
    QWidget* c = content();
    auto label = [c](const QString& text, int y) {
        auto* l = new QLabel(text, c);
        l->setGeometry(14, y, 56, 21);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    label(QStringLiteral("用户名："), 12);
    label(QStringLiteral("密码："), 42);
    label(QStringLiteral("公司："), 72);

    edUserName = new QLineEdit(c);
    edUserName->setObjectName("edUserName");
    // A hint, never a value: left as it is, it must not pass the name check as the user's name.
    edUserName->setPlaceholderText(QStringLiteral("建议输入真实姓名"));
    edUserName->setGeometry(74, 12, 150, 21);
    edUserPass = new QLineEdit(c);
    edUserPass->setObjectName("edUserPass");
    makePasswordEdit(edUserPass);
    edUserPass->setGeometry(74, 42, 150, 21);
    cbCompany = new QComboBox(c);
    cbCompany->setObjectName("cbCompany");
    cbCompany->addItems(Insurers::loginList());
    cbCompany->setCurrentIndex(-1);
    cbCompany->setGeometry(74, 72, 150, 21);
    btnOk = new QPushButton(QStringLiteral("确定"), c);
    btnOk->setGeometry(48, 106, 70, 24);
    btnClose = new QPushButton(QStringLiteral("取消"), c);
    btnClose->setGeometry(134, 106, 70, 24);
    for (QPushButton* b : {btnOk, btnClose}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    setTabOrder(edUserPass, edUserName);
    setTabOrder(edUserName, cbCompany);
    setTabOrder(cbCompany, btnOk);
    setTabOrder(btnOk, btnClose);

    new KeyFilter(edUserPass, KeyFilter::passwordChar);
    connect(edUserPass, &QLineEdit::returnPressed, this, &TUserFm::BtnOKClick);
    connect(cbCompany, &QComboBox::currentIndexChanged, this, &TUserFm::cbCompanyChange);
    connect(btnOk, &QPushButton::clicked, this, &TUserFm::BtnOKClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    cbCompany->installEventFilter(this);
    edUserName->installEventFilter(this);

    FormCreate();
}

void TUserFm::FormCreate() {
    LoggedIn = false;
    CompanyRemembered = false;
    Messages::guarded(this, [this] {
        const QString remembered = UserAccount::rememberedCompany();
        QSignalBlocker block(cbCompany);
        if (!remembered.isNull()) {
            CompanyRemembered = true;
            cbCompany->setCurrentIndex(cbCompany->findText(remembered));
        } else {
            cbCompany->setCurrentIndex(-1);
        }
    });
}

void TUserFm::showEvent(QShowEvent* e) {
    TParentFm::showEvent(e);
    if (!shownOnce_) {
        shownOnce_ = true;
        FormShow();
        edUserPass->setFocus();
    }
}

void TUserFm::FormShow() {
    shownOnce_ = true;
    cbCompanyChange();
    Messages::guarded(this, [this] {
        const QString name = UserAccount::storedUserName();
        if (!name.isEmpty()) {
            edUserName->setText(name);
            LoginUserName = name;
            edUserName->setEnabled(false);
        }
    });
}

void TUserFm::cbCompanyChange() {
    const int index = UserAccount::companyIndexForName(cbCompany->currentText());
    if (index > 0) CompanyIndex = index;
}

void TUserFm::edUserNameClick() { edUserName->clear(); }

bool TUserFm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cbCompany && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!edUserPass->text().trimmed().isEmpty()) BtnOKClick();
            return true;
        }
    }
    if (watched == edUserName && event->type() == QEvent::MouseButtonPress && edUserName->isEnabled())
        edUserNameClick();
    return TParentFm::eventFilter(watched, event);
}

void TUserFm::BtnOKClick() {
    if (edUserName->text().trimmed().isEmpty()) {
        Messages::prompt(QStringLiteral("请填写您的姓名！"), this);
        edUserName->setFocus();
        return;
    }
    if (edUserPass->text().trimmed().isEmpty()) {
        Messages::prompt(QStringLiteral("请输入您的登录密码！"), this);
        edUserPass->setFocus();
        return;
    }
    if (cbCompany->currentText().isEmpty()) {
        Messages::prompt(QStringLiteral("请选择要登录的保险公司！"), this);
        cbCompany->setFocus();
        return;
    }
    CheckLogin();
}

void TUserFm::CheckLogin() {
    Messages::guarded(this, [this] {
        const auto result = UserAccount::checkLogin(edUserName->text(), edUserPass->text());
        if (result == UserAccount::LoginResult::WrongPassword) {
            Messages::error(QStringLiteral("对不起，您输入的密码不正确！"), this);
            LoggedIn = false;
            return;
        }
        LoggedIn = true;
        if (!CompanyRemembered) UserAccount::rememberCompany(cbCompany->currentText());
        accept();
    });
}

bool ShowUserFm() {
    return showModal<TUserFm>([](TUserFm& f) { return f.LoggedIn; });
}
