/*
 * Drives the login window, the change-user window and the UserAccount functions behind them
 * against a real database. The users helper reads TbUser directly, so the tests can check what is
 * stored (hash or clear text, one row or more) independently of UserAccount. The windows write the
 * globals CompanyIndex and LoginUserName; the fixture resets both before each test. FormShow must
 * run before a login, because it loads the stored name and remembered insurer into the window.
 */
#include "app/appearance.h"
#include "app/messages.h"
#include "data/en_query.h"
#include "data/globals.h"
#include "login/change_user_form.h"
#include "login/user_account.h"
#include "login/user_form.h"
#include "support/test_data.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
struct UserRow {
    QString name, pass;
    int count = 0;
};
// Returns the row count of TbUser and the first row's name and password exactly as stored. With no
// rows the strings stay null.
UserRow users() {
    TEnQuery q(0);
    q.RunSQL("select UserName, UserPass from TbUser");
    UserRow r;
    r.count = q.RecordCount();
    if (!q.Eof()) {
        r.name = q.AsString("UserName");
        r.pass = q.AsString("UserPass");
    }
    return r;
}

// Fills the login window as a user would and presses 确定.
void login(TUserFm& f, const QString& name, const QString& pass, const QString& company) {
    // Once a user exists, FormShow fills and disables the name box. Typing into it then is
    // skipped, so a null name keeps the stored one.
    if (f.edUserName->isEnabled()) f.edUserName->setText(name);
    f.edUserPass->setText(pass);
    // A null company leaves whatever FormShow or an earlier attempt selected.
    if (!company.isNull()) f.cbCompany->setCurrentText(company);
    f.BtnOKClick();
}
}  // namespace

class Login : public DataTest {
protected:
    // Clears the globals a login sets, so that one test's login does not carry into the next.
    void SetUp() override {
        CompanyIndex = 0;
        LoginUserName.clear();
    }
    Messages::Recorder messages;
};

TEST_F(Login, FirstRunCreatesTheUserWithAHashAndRemembersTheInsurer) {
    TUserFm f;
    f.FormShow();
    EXPECT_TRUE(f.edUserName->isEnabled());
    EXPECT_TRUE(f.edUserName->text().isEmpty());
    EXPECT_EQ(f.edUserName->placeholderText(), "建议输入真实姓名");
    EXPECT_EQ(f.cbCompany->currentIndex(), -1);
    f.edUserNameClick();
    EXPECT_TRUE(f.edUserName->text().isEmpty());

    // Spaces around the name and password are trimmed. The row stores 张三, and the next start logs
    // in with a bare abc123.
    login(f, "  张三  ", "  abc123 ", "新华人寿");
    EXPECT_TRUE(f.LoggedIn);
    EXPECT_TRUE(messages.shown.isEmpty());
    // 新华人寿 maps to 5, as in the table of CompanyNamesMapToIndexes.
    EXPECT_EQ(CompanyIndex, 5);
    EXPECT_TRUE(LoginUserName.isEmpty());  // read only when the window is shown
    const UserRow u = users();
    EXPECT_EQ(u.count, 1);
    EXPECT_EQ(u.name, "张三");
    // The stored password is an argon2id-encoded hash string, never the typed text.
    EXPECT_NE(u.pass, "abc123");
    EXPECT_TRUE(u.pass.startsWith("$argon2id$"));
    EXPECT_EQ(UserAccount::rememberedCompany(), "新华人寿");

    // Next start: name fixed, remembered insurer preselected; another insurer for this run only.
    TUserFm again;
    again.FormShow();
    EXPECT_FALSE(again.edUserName->isEnabled());
    EXPECT_EQ(again.edUserName->text(), "张三");
    EXPECT_EQ(LoginUserName, "张三");
    EXPECT_EQ(again.cbCompany->currentText(), "新华人寿");
    EXPECT_EQ(CompanyIndex, 5);
    // A different insurer sets CompanyIndex for this run (平安保险 is 3) but leaves the remembered
    // insurer unchanged.
    login(again, QString(), "abc123", "平安保险");
    EXPECT_TRUE(again.LoggedIn);
    EXPECT_EQ(CompanyIndex, 3);
    EXPECT_EQ(UserAccount::rememberedCompany(), "新华人寿");
}

TEST_F(Login, WrongPasswordIsRefusedAndAnotherAttemptWorks) {
    // checkLogin creates an unknown user and reports Created.
    ASSERT_EQ(UserAccount::checkLogin("李四", "pw1"), UserAccount::LoginResult::Created);
    TUserFm f;
    f.FormShow();
    login(f, QString(), "pw2", "泰康人寿");
    EXPECT_FALSE(f.LoggedIn);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].kind, Messages::Kind::Error);
    EXPECT_EQ(messages.shown[0].text, "对不起，您输入的密码不正确！");
    // The null company keeps 泰康人寿, selected in the failed attempt, hence CompanyIndex 1. The
    // padded password is trimmed to pw1.
    login(f, QString(), " pw1 ", QString());
    EXPECT_TRUE(f.LoggedIn);
    EXPECT_EQ(CompanyIndex, 1);
}

TEST_F(Login, MissingInputsAreAskedForInOrder) {
    struct Case {
        QString name, pass, company, message;
    };
    // Each case leaves exactly one field missing, so the message shows which check ran. Blank-only
    // text counts as missing.
    const Case cases[] = {
        {"   ", "x", "泰康人寿", "请填写您的姓名！"},
        {"王", "  ", "泰康人寿", "请输入您的登录密码！"},
        {"王", "x", "", "请选择要登录的保险公司！"},
    };
    for (const Case& c : cases) {
        TUserFm f;
        f.FormShow();
        f.edUserName->setText(c.name);
        f.edUserPass->setText(c.pass);
        // findText gives the item's index; -1 leaves nothing selected.
        f.cbCompany->setCurrentIndex(c.company.isEmpty() ? -1 : f.cbCompany->findText(c.company));
        messages.clear();
        f.BtnOKClick();
        EXPECT_FALSE(f.LoggedIn);
        ASSERT_EQ(messages.shown.size(), 1) << c.message.toStdString();
        EXPECT_EQ(messages.shown[0].kind, Messages::Kind::Prompt);
        EXPECT_EQ(messages.shown[0].text, c.message);
    }
    // No refused attempt may create a user row.
    EXPECT_EQ(users().count, 0);
}

TEST_F(Login, PasswordBoxTakesOnlyDigitsAndLetters) {
    TUserFm f;
    f.show();
    f.edUserPass->setFocus();
    // The space and the ! are dropped, so the box holds a1B, and the backspace removes B.
    QTest::keyClicks(f.edUserPass, "a1 !B");
    QTest::keyClick(f.edUserPass, Qt::Key_Backspace);
    EXPECT_EQ(f.edUserPass->text(), "a1");
}

TEST_F(Login, PasswordBoxesShowStars) {
    // Under the program's own look (its style sheet), as the windows really appear.
    const QString savedSheet = qApp->styleSheet();
    applyAppearance(*qApp);
    TUserFm login;
    TChangeUserFm change;
    login.show();
    change.show();
    for (QLineEdit* e : {login.edUserPass, change.edOldPass, change.edNewPass, change.edNew2Pass}) {
        e->setText("ab12");
        // Each password box masks all four characters, while the name box shows its text as typed.
        EXPECT_EQ(e->displayText(), "****") << e->objectName().toStdString();
    }
    EXPECT_EQ(login.edUserName->displayText(), login.edUserName->text());
    qApp->setStyleSheet(savedSheet);
}

TEST_F(Login, RememberedNameThatMatchesNoItemLeavesNoSelection) {
    // With this row present, FormShow still selects no insurer, so a login without choosing one is
    // asked for the insurer.
    TEnQuery(0).ExecuteSQL("Insert Into TbLawView(LawName,Flag,OrderBy) Values(?,?,?)", {"太平洋人寿", 100, 1});
    TUserFm f;
    f.FormShow();
    EXPECT_EQ(f.cbCompany->currentIndex(), -1);
    login(f, "王", "x", QString());
    EXPECT_EQ(messages.lastText(), "请选择要登录的保险公司！");
}

TEST_F(Login, ClearTextPasswordOfOlderDataIsAcceptedOnceAndRehashed) {
    // Written directly, so the password is clear text as in older data.
    TEnQuery(0).ExecuteSQL("Insert Into TbUser(UserName,UserPass) Values(?,?)", {"老用户", "old1"});
    EXPECT_EQ(UserAccount::checkLogin("老用户", "wrong"), UserAccount::LoginResult::WrongPassword);
    // A wrong attempt leaves the clear text untouched. Only an accepted login rewrites it as a
    // hash, and that hash accepts the same password again.
    EXPECT_EQ(users().pass, "old1");
    EXPECT_EQ(UserAccount::checkLogin("老用户", "old1"), UserAccount::LoginResult::Accepted);
    EXPECT_TRUE(UserAccount::isHash(users().pass));
    EXPECT_EQ(UserAccount::checkLogin("老用户", "old1"), UserAccount::LoginResult::Accepted);
}

TEST_F(Login, CompanyNamesMapToIndexes) {
    // Only exact names match: the empty string and the prefix 泰康 both give -1.
    const std::pair<const char*, int> table[] = {{"泰康人寿", 1}, {"太平人寿", 2}, {"平安保险", 3}, {"中国人寿", 4},
                                                 {"新华人寿", 5}, {"太平洋人寿", 6}, {"", -1},         {"泰康", -1}};
    for (const auto& [name, index] : table) EXPECT_EQ(UserAccount::companyIndexForName(name), index) << name;
}

TEST_F(Login, ChangeUserChecksEverythingAndKeepsOneRow) {
    UserAccount::checkLogin("王", "old1");
    struct Case {
        QString oldName, newName, oldPass, newPass, confirm, message;
    };
    // Each case fails a different check. A wrong password and an unknown name give the same
    // message, and 中文 fails the letters-and-digits rule.
    const Case refusals[] = {
        {"", "x", "old1", "n1", "n1", "请输入用户名！"},
        {"王", "x", "", "n1", "n1", "请输入原密码！"},
        {"王", "", "old1", "", "", "请输入新用户名或新密码！"},
        {"王", "", "old1", "n1", "n2", "两次输入的新密码不一致！"},
        {"王", "", "old1", "中文", "中文", "密码只能输入数字0至数字9，\n或字母a至字母z或字母A至字母Z"},
        {"王", "", "bad", "n1", "n1", "用户名或原密码不正确！"},
        {"张", "", "old1", "n1", "n1", "用户名或原密码不正确！"},
    };
    for (const Case& c : refusals)
        EXPECT_EQ(UserAccount::changeUser(c.oldName, c.newName, c.oldPass, c.newPass, c.confirm), c.message);
    // The original login still works, so none of the refusals changed the row.
    EXPECT_EQ(UserAccount::checkLogin("王", "old1"), UserAccount::LoginResult::Accepted);

    // Name only: password kept. Then password only: name kept.
    EXPECT_EQ(UserAccount::changeUser(" 王 ", " 王经理 ", "old1", "", ""), "");
    // Renaming updates the one row rather than adding a second.
    EXPECT_EQ(users().count, 1);
    EXPECT_EQ(users().name, "王经理");
    EXPECT_EQ(UserAccount::checkLogin("王经理", "old1"), UserAccount::LoginResult::Accepted);
    EXPECT_EQ(UserAccount::changeUser("王经理", "", "old1", "new2", "new2"), "");
    EXPECT_EQ(users().count, 1);
    EXPECT_EQ(UserAccount::checkLogin("王经理", "old1"), UserAccount::LoginResult::WrongPassword);
    EXPECT_EQ(UserAccount::checkLogin("王经理", "new2"), UserAccount::LoginResult::Accepted);
    EXPECT_TRUE(UserAccount::isHash(users().pass));
}

TEST_F(Login, ChangeUserWindowShowsTheRefusalAndStaysOpen) {
    UserAccount::checkLogin("王", "old1");
    TChangeUserFm f;
    f.edOldUser->setText("王");
    f.edOldPass->setText("old1");
    f.edNewPass->setText("a");
    f.edNew2Pass->setText("b");
    f.btnChangeClick();
    EXPECT_EQ(messages.lastText(), "两次输入的新密码不一致！");
    // 0 means the dialog was not ended, so it stays open after a refusal.
    EXPECT_EQ(f.result(), 0);
    f.edNew2Pass->setText("a");
    f.btnChangeClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(UserAccount::checkLogin("王", "a"), UserAccount::LoginResult::Accepted);
}

TEST_F(Login, ChangeUserPasswordBoxesExplainRefusedKeys) {
    TChangeUserFm f;
    f.show();
    // The refused ! is dropped and produces exactly one explaining message.
    QTest::keyClicks(f.edNewPass, "ab!");
    EXPECT_EQ(f.edNewPass->text(), "ab");
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.shown[0].text, "密码只能输入数字0至数字9，\n或字母a至字母z或字母A至字母Z");
}

// Esc in the insurer list closes the list, not the program; Enter presses the focused button.
TEST_F(Login, EscInTheInsurerListKeepsTheLoginAndEnterPressesTheFocusedButton) {
    TUserFm f;
    f.show();
    f.activateWindow();
    // Waiting for activation lets the popup take the key events.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.cbCompany->setFocus();
    f.cbCompany->showPopup();
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr);
    // Sends Esc to the popup's focus widget, or to the popup itself if none has focus.
    QTest::keyClick(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(f.isVisible());
    // The window is still visible and its result is unchanged, so Esc closed only the list.
    EXPECT_EQ(f.result(), QDialog::Rejected);

    // 确定 with nothing typed asks for the name (the hint is no name); 取消 ends the login.
    f.edUserPass->clear();
    f.btnOk->setFocus();
    // Return on a focused button presses that button.
    QTest::keyClick(f.btnOk, Qt::Key_Return);
    EXPECT_EQ(messages.lastText(), "请填写您的姓名！");
    EXPECT_TRUE(f.isVisible());
    f.btnClose->setFocus();
    // 取消 hides the window without logging in.
    QTest::keyClick(f.btnClose, Qt::Key_Return);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.LoggedIn);
}
