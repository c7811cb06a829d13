#pragma once
// The section text libraries of an insurer's database (by its company number): TbInfo (introductions,
// quotations, closing words, policy features by Flag), TbInfo4 (plan titles), TbInfo3 (agent
// aliases, telephone aliases, numbers) and the single TbInfo2 row. Texts are stored exactly as
// given; every value is bound. Failures raise DataError.
#include <QString>
#include <QVector>

namespace TextLibrary {

struct SectionText {
    int ID = 0;
    QString Title;
    QString Memo;
    QString Memo1;
};

// TbInfo rows of one library ("引言", "名家话保险", "结束语", "保单特色") in table order.
QVector<SectionText> sections(int company, const QString& flag);
// Adds a text; Title is trimmed, Memo and Memo1 both receive memo unchanged. Returns the ID.
int addSection(int company, const QString& flag, const QString& title, const QString& memo);
// Rewrites the row with this ID.
void updateSection(int company, int id, const QString& flag, const QString& title, const QString& memo);
void deleteSection(int company, int id);

struct Entry {
    int ID = 0;
    QString text;
};

// TbInfo4 titles in table order.
QVector<Entry> planTitles(int company);
int addPlanTitle(int company, const QString& title);  // trimmed
void deletePlanTitle(int company, int id);

// The three lists kept in TbInfo3; each entry is a non-empty value of its column.
enum class AgentList { Call, TelName, Tel };
QVector<Entry> agentEntries(int company, AgentList list);
int addAgentEntry(int company, AgentList list, const QString& text);  // trimmed, a new row with only that column
// Blanks the column in the row; the row and its other columns stay.
void removeAgentEntry(int company, AgentList list, int id);

struct CompanyInfo {
    QString Address;
    QString About;
    QString Resume;
};
// The first TbInfo2 row; all empty when the table has none.
CompanyInfo companyInfo(int company);
// Both write into the first row, creating it when the table is empty.
void saveCompany(int company, const QString& address, const QString& about);  // address trimmed
void saveResume(int company, const QString& resume);                          // unchanged

}  // namespace TextLibrary
