#pragma once
// Every insurer the program knows, in one table: CompanyIndex, database, folders, style
// prefix, captions, and the classes and first products of its wizard. Everything else that
// needs one of these facts reads it here.
#include <QString>
#include <QStringList>
#include <QVector>

struct Insurer {
    int index = 0;              // CompanyIndex
    QString key;                // "taikang": database and document folder name
    QString loginName;          // "泰康人寿": the login list and the plan form's strip
    QString companyName;        // "泰康人寿保险公司": captions and the terms tree's root
    bool hasWizard = false;     // 6 (Pacific) has a database but no wizard
    int wizardKind = -1;        // the main window's wizard number
    QString stylePrefix;        // "tk": Report/<prefix><style>.docx
    QString planFormClass;      // TtaikangFm
    bool setupRightClick = false;  // 设置 also opens on a right click
    bool memoRightClick = false;   // 资料库 also opens on a right click
    QString pickerClass;        // TtaikangInsuListFm
    QString firstMain;          // designated first name of the picker's main-policy list
    QString firstMainClass;     // the dialog it embeds
    QString firstRider;
    QString firstRiderClass;

    QString databaseFile() const { return QStringLiteral("Data/") + key + QStringLiteral(".db"); }
    QString connectionName() const { return key + QStringLiteral("DAOConn"); }
};

namespace Insurers {

constexpr int First = 1;
constexpr int LastWithWizard = 5;
constexpr int Last = 6;

// Indexes 1..6 in CompanyIndex order.
const QVector<Insurer>& all();
// The insurer of a CompanyIndex; nullptr for any other value.
const Insurer* find(int companyIndex);
// An insurer whose agents make plans (1..5): the wizard, the catalogues, the CLI.
const Insurer* withWizard(int companyIndex);
// The insurer whose login name this is; nullptr for any other text.
const Insurer* byLoginName(const QString& name);
// The login window's list of insurers, in its own order (not CompanyIndex order).
QStringList loginList();
// The insurer with this style prefix ("tk"); nullptr for any other text.
const Insurer* byStylePrefix(const QString& prefix);

}  // namespace Insurers
