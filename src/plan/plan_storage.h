#pragma once
// Saved plans in the insurer's database: one TbMakeRec header and one TbReport row per basket
// line. No windows here; the plan form, the saved-plans browser and tovanel-cli share it.
#include "plan/insu_rec.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>

// One TbMakeRec row.
struct SavedPlan {
    int ID = 0;
    QDateTime shijian;
    QString HoldName;
    QString InsurantName;
    QString InsurantSex;
    int InsurantAge = 0;
    QString fengge;  // style name without the insurer prefix
    QString Title;
    QString yinyan;
    QString huabaoxian;
    QString jieshuyu;
    QString Call;
    QString TelName;
    QString Tel;
    QString InsuChar;
    double TotalFee = 0.0;
    double MonthFee = 0.0;

    // shijian as stored and shown ("2004-03-09 14:05:33").
    QString shijianText() const;
};

namespace PlanStorage {

// TotalFee is the basket total; MonthFee the total / 12 with two decimals, kept as a number.
double monthFee(double total);

// Stores header and lines as a new plan in one transaction. shijian becomes the current time
// when invalid; TotalFee and MonthFee are computed from the basket. On success the lines' SID
// is the new plan's number, which is returned. On any failure a DataError is thrown and neither
// the database nor the basket is changed. afterHeader (for tests) runs between header and lines.
int save(int company, SavedPlan header, Basket& basket,
         const std::function<void(int planId)>& afterHeader = {});

// The header of one plan; DataError when there is no such plan.
SavedPlan load(int company, int id);

// The lines of one plan in the order they were saved, SID set to the plan's number.
// DialogClass, Inputs and Flows are empty on lines saved without them (and on a database whose
// TbReport predates those columns, where save() leaves them out as well).
Basket lines(int company, int id);

// Plans whose holder name contains holderText anywhere (ASCII letters ignoring case); the text
// is taken literally, so %, _, *, quotes and backslashes match only themselves. Empty text
// lists every plan. Sorted by shijian, then ID. Only the listed columns are filled: ID,
// shijian, HoldName, InsurantName, InsurantAge (load() gives the whole row).
QVector<SavedPlan> find(int company, const QString& holderText = QString());

// Removes lines and header in one transaction; false when there was no such plan.
bool remove(int company, int id);

}  // namespace PlanStorage
