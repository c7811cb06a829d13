#pragma once
// The login window "欢迎使用 Tovanel".
#include "app/parent_form.h"

class QLineEdit;
class QComboBox;
class QPushButton;

class TUserFm : public TParentFm {
    Q_OBJECT
public:
    explicit TUserFm(QWidget* parent = nullptr);

    QLineEdit* edUserPass = nullptr;
    QLineEdit* edUserName = nullptr;
    QComboBox* cbCompany = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnClose = nullptr;

    bool LoggedIn = false;
    bool CompanyRemembered = false;

    void FormShow();
    void cbCompanyChange();
    void edUserNameClick();
    void BtnOKClick();
    void CheckLogin();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    bool shownOnce_ = false;
};

// Shows the login modally; true when the user logged in (CompanyIndex is then set).
bool ShowUserFm();
