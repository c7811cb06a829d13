#include "plan/plan_storage.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "data/sql_dialect.h"
#include "data/insurers.h"
#include "plan/money_text.h"
#include "plan/plan_fields.h"
#include "plan/plan_logic.h"

#include <QSet>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

void requireInsurer(int company) {
    if (!Insurers::find(company))
        throw DataError(QStringLiteral("无效的保险公司编号：%1").arg(company));
}

// A null QString would be bound as SQL NULL; stored texts are never NULL.
QString text(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

// The dialog class and inputs of a line are NULL when the line has none.
QVariant optionalText(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

// Columns added after the first saved plans: a database made before them has none until the
// data preparation adds them; until then plans are saved and read without them.
QSet<QString> laterColumnsOf(const TEnQuery& q) {
    QSet<QString> out;
    for (const LineField& f : PlanLineFields()) {
        if (f.laterColumn && q.columns().contains(f.keyName(), Qt::CaseInsensitive)) out.insert(f.keyName());
    }
    return out;
}

// Fixed-position parse of the stored time: the plan list reads thousands of them at once.
QDateTime parseTime(const QString& s) {
    if (s.size() >= 19 && s[4] == '-' && s[7] == '-' && s[13] == ':' && s[16] == ':') {
        auto num = [&](int from, int len) {
            int n = 0;
            for (int i = from; i < from + len; ++i) {
                const int d = s[i].digitValue();
                if (d < 0) return -1;
                n = n * 10 + d;
            }
            return n;
        };
        const QDate date(num(0, 4), num(5, 2), num(8, 2));
        const QTime time(num(11, 2), num(14, 2), num(17, 2));
        if (date.isValid() && time.isValid()) return QDateTime(date, time);
    }
    return QDateTime::fromString(s, Qt::ISODate);
}

SavedPlan planFromRow(const TEnQuery& q) {
    SavedPlan p;
    p.ID = q.AsInteger("ID");
    p.shijian = parseTime(q.AsString("shijian"));
    for (const PlanField& f : PlanHeaderFields()) {
        if (f.saved) p.*f.saved = q.AsString(f.column);
    }
    p.InsurantAge = q.AsInteger("InsurantAge");
    p.TotalFee = q.AsFloat("TotalFee");
    p.MonthFee = q.AsFloat("MonthFee");
    return p;
}

// The TbMakeRec row of a header, in column order.
FieldList headerRow(const SavedPlan& header) {
    FieldList row{{"shijian", header.shijianText()}};
    for (const PlanField& f : PlanHeaderFields()) {
        if (!f.column) continue;
        const QString column = QString::fromLatin1(f.column);
        if (f.saved) row.push_back({column, QVariant(text(header.*f.saved))});
        else if (f.kind == PlanField::Kind::Age) row.push_back({column, QVariant(header.InsurantAge)});
        else row.push_back({column, QVariant(column == QLatin1String("TotalFee") ? header.TotalFee : header.MonthFee)});
    }
    return row;
}

// The TbReport row of a line; the later columns only where the table has them.
FieldList lineRow(const TInsuRec& line, const QSet<QString>& laterColumns) {
    FieldList row;
    for (const LineField& f : PlanLineFields()) {
        if (f.laterColumn && !laterColumns.contains(f.keyName())) continue;
        switch (f.kind) {
        case LineField::Kind::PlanNumber: row.push_back({f.keyName(), QVariant(line.SID)}); break;
        case LineField::Kind::Money: row.push_back({f.keyName(), QVariant(line.Fee)}); break;
        case LineField::Kind::Text: row.push_back({f.keyName(), QVariant(text(line.*f.text))}); break;
        case LineField::Kind::Optional:
        case LineField::Kind::Object: row.push_back({f.keyName(), QVariant(optionalText(line.*f.text))}); break;
        }
    }
    return row;
}

}  // namespace

QString SavedPlan::shijianText() const { return shijian.toString(kTimeFormat); }

namespace PlanStorage {

double monthFee(double total) { return MonthFeeText(total).toDouble(); }

int save(int company, SavedPlan header, Basket& basket, const std::function<void(int)>& afterHeader) {
    requireInsurer(company);
    if (!header.shijian.isValid()) header.shijian = QDateTime::currentDateTime();
    header.TotalFee = BasketTotal(basket);
    header.MonthFee = monthFee(header.TotalFee);

    Basket stored = basket;
    int planId = 0;
    try {
        Transaction tx(company);
        TEnQuery q(company);
        // The number comes back from the insert itself: with several agents saving at once, the
        // largest number in the table may already be another agent's plan.
        planId = int(q.InsertRow("TbMakeRec", headerRow(header)));
        if (afterHeader) afterHeader(planId);
        q.RunSQL("Select * from TbReport where 1=0");  // its columns only
        const QSet<QString> later = laterColumnsOf(q);
        for (TInsuRec& line : stored) {
            line.SID = planId;
            q.InsertRow("TbReport", lineRow(line, later));
        }
        tx.commit();
    } catch (const DataError& e) {
        throw DataError(QStringLiteral("计划书没有保存，数据库未作改动。\n%1").arg(e.text()), e.kind());
    } catch (const std::exception& e) {
        throw DataError(QStringLiteral("计划书没有保存，数据库未作改动。\n%1").arg(QString::fromUtf8(e.what())));
    }
    basket = stored;
    return planId;
}

SavedPlan load(int company, int id) {
    requireInsurer(company);
    TEnQuery q(company);
    q.RunSQL("Select * from TbMakeRec where ID=?", {id});
    if (q.Eof()) throw DataError(QStringLiteral("没有编号为 %1 的计划书。").arg(id));
    return planFromRow(q);
}

Basket lines(int company, int id) {
    requireInsurer(company);
    TEnQuery q(company);
    q.RunSQL("Select * from TbReport where SID=? order by ID", {id});
    Basket out;
    out.reserve(q.RecordCount());
    const QSet<QString> later = laterColumnsOf(q);
    for (; !q.Eof(); q.Next()) {
        TInsuRec r;
        r.SID = id;
        for (const LineField& f : PlanLineFields()) {
            if (!f.text || (f.laterColumn && !later.contains(f.keyName()))) continue;
            r.*f.text = q.AsString(f.keyName());
        }
        r.Fee = q.AsFloat("Fee");
        out.push_back(r);
    }
    return out;
}

QVector<SavedPlan> find(int company, const QString& holderText) {
    requireInsurer(company);
    // Only the columns a list shows: the browser loads every plan at once.
    const QString columns = QStringLiteral("Select ID, shijian, HoldName, InsurantName, InsurantAge From TbMakeRec");
    const QString order = QStringLiteral(" order by shijian, ID");
    TEnQuery q(company);
    if (holderText.isEmpty())
        q.RunSQL(columns + order);
    else
        q.RunSQL(columns + QStringLiteral(" where ") + SqlDialect::containsCondition(DM().engine(company), "HoldName") + order,
                 {SqlDialect::containsPattern(holderText)});
    QVector<SavedPlan> out;
    out.reserve(q.RecordCount());
    for (; !q.Eof(); q.Next()) {
        SavedPlan p;
        p.ID = q.AsInteger("ID");
        p.shijian = parseTime(q.AsString("shijian"));
        p.HoldName = q.AsString("HoldName");
        p.InsurantName = q.AsString("InsurantName");
        p.InsurantAge = q.AsInteger("InsurantAge");
        out.push_back(p);
    }
    return out;
}

bool remove(int company, int id) {
    requireInsurer(company);
    Transaction tx(company);
    TEnQuery q(company);
    q.ExecuteSQL("Delete from TbReport where SID=?", {id});
    const int headers = q.ExecuteSQL("Delete from TbMakeRec where ID=?", {id});
    tx.commit();
    return headers > 0;
}

}  // namespace PlanStorage
