#include "document/text_library.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "data/sql_dialect.h"

#include <QHash>
#include <QPair>

namespace TextLibrary {
namespace {

TEnQuery query(int company) { return TEnQuery(company); }

// Each text as this program last read or wrote it, by insurer and ID. A change applies only to
// the row as it was read, so an agent never overwrites another agent's newer edit unseen.
// Forgotten whenever the connections close (another data folder, a lost server).
QHash<QPair<int, int>, SectionText>& lastRead() {
    static QHash<QPair<int, int>, SectionText> rows;
    static const bool registered = [] {
        DM().addCloseListener([] { rows.clear(); });
        return true;
    }();
    (void)registered;
    return rows;
}

// The condition "the row is still as this program read it", with its values; ID alone when
// the row was not read here.
QString unchanged(int company, int id, QVariantList& values) {
    values << id;
    const auto it = lastRead().constFind({company, id});
    if (it == lastRead().constEnd()) return QStringLiteral("ID=?");
    values << it->Title << it->Memo << it->Memo1;
    return QStringLiteral("ID=? and Title=? and Memo=? and Memo1=?");
}

// Why a change of one row wrote nothing: another agent deleted or changed it first. What was
// read stays remembered, so every further change is refused until the texts are read again.
[[noreturn]] void changedElsewhere(int company, int id, const QString& action) {
    TEnQuery q = query(company);
    q.RunSQL(QStringLiteral("Select count(*) as N from TbInfo where ID=?"), {id});
    if (q.AsInteger("N") == 0)
        throw DataError(QStringLiteral("这条资料已被其他人删除，没有%1。").arg(action));
    throw DataError(QStringLiteral("这条资料已被其他人修改，没有%1。请关闭窗口重新打开，看过新的内容后再改。").arg(action));
}

QString column(AgentList list) {
    switch (list) {
    case AgentList::Call: return QStringLiteral("Call");
    case AgentList::TelName: return QStringLiteral("TelName");
    case AgentList::Tel: return QStringLiteral("Tel");
    }
    return QString();
}

}  // namespace

QVector<SectionText> sections(int company, const QString& flag) {
    TEnQuery q = query(company);
    q.RunSQL(QStringLiteral("Select * from TbInfo where Flag=? order by ID"), {flag});
    QVector<SectionText> out;
    for (; !q.Eof(); q.Next()) {
        out.push_back({q.AsInteger("ID"), q.AsString("Title"), q.AsString("Memo"), q.AsString("Memo1")});
        lastRead().insert({company, out.back().ID}, out.back());
    }
    return out;
}

int addSection(int company, const QString& flag, const QString& title, const QString& memo) {
    TEnQuery q = query(company);
    const int id = int(q.InsertRow(QStringLiteral("TbInfo"), {{"Title", title.trimmed()},
                                                               {"Memo", memo},
                                                               {"Memo1", memo},
                                                               {"Flag", flag}}));
    lastRead().insert({company, id}, {id, title.trimmed(), memo, memo});
    return id;
}

void updateSection(int company, int id, const QString& flag, const QString& title, const QString& memo) {
    TEnQuery q = query(company);
    QVariantList values{title.trimmed(), memo, memo, flag};
    const QString where = unchanged(company, id, values);
    if (q.ExecuteSQL(QStringLiteral("Update TbInfo set Title=?, Memo=?, Memo1=?, Flag=? where ") + where, values) == 0)
        changedElsewhere(company, id, QStringLiteral("保存"));
    lastRead().insert({company, id}, {id, title.trimmed(), memo, memo});
}

void deleteSection(int company, int id) {
    TEnQuery q = query(company);
    QVariantList values;
    const QString where = unchanged(company, id, values);
    // A text already deleted elsewhere is gone either way; one changed elsewhere stays.
    if (q.ExecuteSQL(QStringLiteral("Delete from TbInfo where ") + where, values) == 0) {
        q.RunSQL(QStringLiteral("Select count(*) as N from TbInfo where ID=?"), {id});
        if (q.AsInteger("N") > 0) changedElsewhere(company, id, QStringLiteral("删除"));
    }
    lastRead().remove({company, id});
}

QVector<Entry> planTitles(int company) {
    TEnQuery q = query(company);
    q.RunSQL(QStringLiteral("Select * from TbInfo4 order by ID"));
    QVector<Entry> out;
    for (; !q.Eof(); q.Next()) out.push_back({q.AsInteger("ID"), q.AsString("Title")});
    return out;
}

int addPlanTitle(int company, const QString& title) {
    TEnQuery q = query(company);
    return int(q.InsertRow(QStringLiteral("TbInfo4"), {{"Title", title.trimmed()}}));
}

void deletePlanTitle(int company, int id) {
    TEnQuery q = query(company);
    q.ExecuteSQL(QStringLiteral("Delete from TbInfo4 where ID=?"), {id});
}

QVector<Entry> agentEntries(int company, AgentList list) {
    const QString c = column(list);
    TEnQuery q = query(company);
    q.RunSQL(QStringLiteral("Select * from TbInfo3 order by ID"));
    QVector<Entry> out;
    for (; !q.Eof(); q.Next()) {
        const QString v = q.AsString(c);
        if (!v.isEmpty()) out.push_back({q.AsInteger("ID"), v});
    }
    return out;
}

int addAgentEntry(int company, AgentList list, const QString& text) {
    TEnQuery q = query(company);
    return int(q.InsertRow(QStringLiteral("TbInfo3"), {{column(list), text.trimmed()}}));
}

void removeAgentEntry(int company, AgentList list, int id) {
    TEnQuery q = query(company);
    // The column name is one of three literals, never user text; "" binds an empty text, not NULL.
    q.ExecuteSQL(QStringLiteral("Update TbInfo3 Set %1=? where ID=?").arg(column(list)), {QStringLiteral(""), id});
}

namespace {
// The company's one row. TbInfo2 has no key column in older files: its first row is the one by
// storage order.
const QString kCompanyTable = QStringLiteral("TbInfo2");

// Reads these columns of the row; with no row the query stands at its end.
void readFirstRow(TEnQuery& q, const QString& columns, const QString& key) {
    q.RunSQL(QStringLiteral("Select %1 from %2 order by %3 limit 1").arg(columns, kCompanyTable, key));
}
}  // namespace

CompanyInfo companyInfo(int company) {
    TEnQuery q = query(company);
    readFirstRow(q, QStringLiteral("*"), SqlDialect::singleRowKey(DM().engine(company)));
    if (q.Eof()) return {};
    return {q.AsString("Address"), q.AsString("About"), q.AsString("Resume")};
}

namespace {
void saveFirstRow(int company, const FieldList& fields) {
    const Engine engine = DM().engine(company);
    const QString key = SqlDialect::singleRowKey(engine);
    Transaction t(company);
    TEnQuery q = query(company);
    // Two agents saving into an empty table must not make two rows.
    const QString lock = SqlDialect::exclusiveTableLock(engine, kCompanyTable);
    if (!lock.isEmpty()) q.ExecuteSQL(lock);
    readFirstRow(q, key + QStringLiteral(" as RowKey"), key);
    if (q.Eof()) {
        q.InsertRow(kCompanyTable, fields);
    } else {
        const qint64 row = q.Value("RowKey").toLongLong();
        QString sets;
        QVariantList values;
        for (const auto& [name, value] : fields) {
            sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + name + QStringLiteral("=?");
            values << value;
        }
        values << row;
        q.ExecuteSQL(QStringLiteral("Update %1 set %2 where %3=?").arg(kCompanyTable, sets, key), values);
    }
    t.commit();
}
}  // namespace

void saveCompany(int company, const QString& address, const QString& about) {
    saveFirstRow(company, {{"Address", address.trimmed()}, {"About", about}});
}

void saveResume(int company, const QString& resume) { saveFirstRow(company, {{"Resume", resume}}); }

}  // namespace TextLibrary
