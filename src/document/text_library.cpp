#include "document/text_library.h"

#include "data/en_query.h"
#include "data/globals.h"

namespace TextLibrary {
namespace {

TEnQuery query() { return TEnQuery(CompanyIndex); }

QString column(AgentList list) {
    switch (list) {
    case AgentList::Call: return QStringLiteral("Call");
    case AgentList::TelName: return QStringLiteral("TelName");
    case AgentList::Tel: return QStringLiteral("Tel");
    }
    return QString();
}

}  // namespace

QVector<SectionText> sections(const QString& flag) {
    TEnQuery q = query();
    q.RunSQL(QStringLiteral("Select * from TbInfo where Flag=? order by ID"), {flag});
    QVector<SectionText> out;
    for (; !q.Eof(); q.Next())
        out.push_back({q.AsInteger("ID"), q.AsString("Title"), q.AsString("Memo"), q.AsString("Memo1")});
    return out;
}

int addSection(const QString& flag, const QString& title, const QString& memo) {
    TEnQuery q = query();
    return int(q.InsertRow(QStringLiteral("TbInfo"), {{"Title", title.trimmed()},
                                                       {"Memo", memo},
                                                       {"Memo1", memo},
                                                       {"Flag", flag}}));
}

void updateSection(int id, const QString& flag, const QString& title, const QString& memo) {
    TEnQuery q = query();
    q.ExecuteSQL(QStringLiteral("Update TbInfo set Title=?, Memo=?, Memo1=?, Flag=? where ID=?"),
                 {title.trimmed(), memo, memo, flag, id});
}

void deleteSection(int id) {
    TEnQuery q = query();
    q.ExecuteSQL(QStringLiteral("Delete from TbInfo where ID=?"), {id});
}

QVector<Entry> planTitles() {
    TEnQuery q = query();
    q.RunSQL(QStringLiteral("Select * from TbInfo4 order by ID"));
    QVector<Entry> out;
    for (; !q.Eof(); q.Next()) out.push_back({q.AsInteger("ID"), q.AsString("Title")});
    return out;
}

int addPlanTitle(const QString& title) {
    TEnQuery q = query();
    return int(q.InsertRow(QStringLiteral("TbInfo4"), {{"Title", title.trimmed()}}));
}

void deletePlanTitle(int id) {
    TEnQuery q = query();
    q.ExecuteSQL(QStringLiteral("Delete from TbInfo4 where ID=?"), {id});
}

QVector<Entry> agentEntries(AgentList list) {
    const QString c = column(list);
    TEnQuery q = query();
    q.RunSQL(QStringLiteral("Select * from TbInfo3 order by ID"));
    QVector<Entry> out;
    for (; !q.Eof(); q.Next()) {
        const QString v = q.AsString(c);
        if (!v.isEmpty()) out.push_back({q.AsInteger("ID"), v});
    }
    return out;
}

int addAgentEntry(AgentList list, const QString& text) {
    TEnQuery q = query();
    return int(q.InsertRow(QStringLiteral("TbInfo3"), {{column(list), text.trimmed()}}));
}

void removeAgentEntry(AgentList list, int id) {
    TEnQuery q = query();
    // The column name is one of three literals, never user text; "" binds an empty text, not NULL.
    q.ExecuteSQL(QStringLiteral("Update TbInfo3 Set %1=? where ID=?").arg(column(list)), {QStringLiteral(""), id});
}

CompanyInfo companyInfo() {
    TEnQuery q = query();
    q.RunSQL(QStringLiteral("Select * from TbInfo2 order by rowid limit 1"));
    if (q.Eof()) return {};
    return {q.AsString("Address"), q.AsString("About"), q.AsString("Resume")};
}

namespace {
// TbInfo2 has no key: its first row is the one by storage order.
void saveFirstRow(const FieldList& fields) {
    Transaction t(CompanyIndex);
    TEnQuery q = query();
    q.RunSQL(QStringLiteral("Select rowid from TbInfo2 order by rowid limit 1"));
    if (q.Eof()) {
        q.InsertRow(QStringLiteral("TbInfo2"), fields);
    } else {
        const qint64 row = q.Value("rowid").toLongLong();
        QString sets;
        QVariantList values;
        for (const auto& [name, value] : fields) {
            sets += (sets.isEmpty() ? QString() : QStringLiteral(", ")) + name + QStringLiteral("=?");
            values << value;
        }
        values << row;
        q.ExecuteSQL(QStringLiteral("Update TbInfo2 set %1 where rowid=?").arg(sets), values);
    }
    t.commit();
}
}  // namespace

void saveCompany(const QString& address, const QString& about) {
    saveFirstRow({{"Address", address.trimmed()}, {"About", about}});
}

void saveResume(const QString& resume) { saveFirstRow({{"Resume", resume}}); }

}  // namespace TextLibrary
