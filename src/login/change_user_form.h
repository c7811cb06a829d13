#pragma once
// "修改用户名和密码": changes the single user's name and/or password.
#include "app/parent_form.h"

class QLineEdit;
class QPushButton;

class TChangeUserFm : public TParentFm {
    Q_OBJECT
public:
    explicit TChangeUserFm(QWidget* parent = nullptr);

    QLineEdit* edOldUser = nullptr;
    QLineEdit* edNewUser = nullptr;
    QLineEdit* edOldPass = nullptr;
    QLineEdit* edNewPass = nullptr;
    QLineEdit* edNew2Pass = nullptr;
    QPushButton* btnChange = nullptr;
    QPushButton* btnClose = nullptr;

    void btnChangeClick();
    static void passwordKeyRejected();
};

void ShowChangeUserFm();
