#pragma once
// The single user of the program and the remembered insurer, without windows.
#include <QString>

namespace UserAccount {

// CompanyIndex for a name of the login list ("泰康人寿" 1 ... "太平洋人寿" 6); -1 for anything else.
int companyIndexForName(const QString& name);

// Name of the single user, empty when there is none.
QString storedUserName();

// The insurer remembered at the first successful login, empty when none.
QString rememberedCompany();
// Writes the remembered insurer only when none is remembered yet.
void rememberCompany(const QString& name);

enum class LoginResult { Accepted, Created, WrongPassword };
// Checks name and password (both trimmed) against the single user, or creates that user when
// there is none. Passwords are stored as salted hashes; a clear-text password of older data
// is accepted once and replaced by its hash.
LoginResult checkLogin(const QString& name, const QString& password);

// Password hashing (Argon2id through libsodium).
QString hashPassword(const QString& password);
bool verifyPassword(const QString& stored, const QString& password);
bool isHash(const QString& stored);

// Changes name and/or password of the single user. Returns an empty text on success, else the
// message to show. An empty new name keeps the name; an empty new password (and confirmation)
// keeps the password.
QString changeUser(const QString& oldName, const QString& newName, const QString& oldPassword,
                   const QString& newPassword, const QString& confirmPassword);

bool validPassword(const QString& password);  // digits and ASCII letters only, not empty

}  // namespace UserAccount
