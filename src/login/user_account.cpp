#include "login/user_account.h"

#include "data/data_error.h"
#include "data/en_query.h"
#include "data/insurers.h"

#include <sodium.h>

#include <algorithm>

namespace UserAccount {
namespace {
constexpr int kBase = 0;

void ensureSodium() {
    static const bool ok = sodium_init() >= 0;
    if (!ok) throw DataError(QStringLiteral("密码库初始化失败。"));
}
}  // namespace

int companyIndexForName(const QString& name) {
    const Insurer* insurer = Insurers::byLoginName(name);
    return insurer ? insurer->index : -1;
}

QString storedUserName() {
    TEnQuery q(kBase);
    q.RunSQL("Select UserName from TbUser");
    return q.Eof() ? QString() : q.AsString("UserName");
}

QString rememberedCompany() {
    TEnQuery q(kBase);
    q.RunSQL("Select LawName from TbLawView where (OrderBy=1) and (Flag=100)");
    return q.Eof() ? QString() : q.AsString("LawName");
}

void rememberCompany(const QString& name) {
    TEnQuery q(kBase);
    q.RunSQL("Select LawName from TbLawView where (OrderBy=1) and (Flag=100)");
    if (!q.Eof()) return;
    q.ExecuteSQL("Insert Into TbLawView(LawName,Flag,OrderBy) Values(?,?,?)", {name, 100, 1});
}

bool isHash(const QString& stored) { return stored.startsWith(QStringLiteral("$argon2")); }

QString hashPassword(const QString& password) {
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw DataError(QStringLiteral("内存不足，无法保存密码。"));
    return QString::fromLatin1(out);
}

bool verifyPassword(const QString& stored, const QString& password) {
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), pw.constData(),
                                    static_cast<unsigned long long>(pw.size())) == 0;
}

LoginResult checkLogin(const QString& rawName, const QString& rawPassword) {
    const QString name = rawName.trimmed();
    const QString password = rawPassword.trimmed();
    TEnQuery q(kBase);
    q.RunSQL("Select rowid as RID,UserName,UserPass from TbUser where UserName=?", {name});
    if (q.Eof()) {
        q.RunSQL("Select UserName,UserPass from TbUser");
        if (!q.Eof()) return LoginResult::WrongPassword;
        q.ExecuteSQL("Insert Into TbUser(UserName,UserPass) Values(?,?)", {name, hashPassword(password)});
        return LoginResult::Created;
    }
    const QString stored = q.AsString("UserPass");
    const qint64 rowId = q.Value("RID").toLongLong();
    if (isHash(stored)) return verifyPassword(stored, password) ? LoginResult::Accepted : LoginResult::WrongPassword;
    // Older data kept the password in clear: accept it once and store its hash instead.
    if (stored != password) return LoginResult::WrongPassword;
    q.ExecuteSQL("Update TbUser set UserPass=? where rowid=?", {hashPassword(password), rowId});
    return LoginResult::Accepted;
}

bool validPassword(const QString& password) {
    if (password.isEmpty()) return false;
    return std::all_of(password.begin(), password.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    });
}

QString changeUser(const QString& rawOldName, const QString& rawNewName, const QString& oldPassword,
                   const QString& newPassword, const QString& confirmPassword) {
    const QString oldName = rawOldName.trimmed();
    const QString newName = rawNewName.trimmed();
    const QString oldPass = oldPassword.trimmed();
    const QString newPass = newPassword.trimmed();
    const QString confirm = confirmPassword.trimmed();
    if (oldName.isEmpty()) return QStringLiteral("请输入用户名！");
    if (oldPass.isEmpty()) return QStringLiteral("请输入原密码！");
    if (newName.isEmpty() && newPass.isEmpty() && confirm.isEmpty())
        return QStringLiteral("请输入新用户名或新密码！");
    if (newPass != confirm) return QStringLiteral("两次输入的新密码不一致！");
    if (!newPass.isEmpty() && !validPassword(newPass))
        return QStringLiteral("密码只能输入数字0至数字9，\n或字母a至字母z或字母A至字母Z");

    TEnQuery q(kBase);
    q.RunSQL("Select rowid as RID,UserName,UserPass from TbUser where UserName=?", {oldName});
    if (q.Eof()) return QStringLiteral("用户名或原密码不正确！");
    const QString stored = q.AsString("UserPass");
    const bool ok = isHash(stored) ? verifyPassword(stored, oldPass) : stored == oldPass;
    if (!ok) return QStringLiteral("用户名或原密码不正确！");

    const QString name = newName.isEmpty() ? oldName : newName;
    const QString hash = hashPassword(newPass.isEmpty() ? oldPass : newPass);
    Transaction t(kBase);
    // Exactly one user row remains, whatever the table held before.
    q.ExecuteSQL("Delete from TbUser");
    q.ExecuteSQL("Insert Into TbUser(UserName,UserPass) Values(?,?)", {name, hash});
    t.commit();
    return QString();
}

}  // namespace UserAccount
