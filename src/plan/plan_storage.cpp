#include "plan/plan_storage.h"

#include "data/data_error.h"
#include "data/dm.h"
#include "data/en_query.h"
#include "data/sql_dialect.h"
#include "data/insurers.h"
#include "plan/money_text.h"
#include "plan/plan_logic.h"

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

// A database made before lines kept their dialog and inputs has no such columns until the data
// preparation adds them; until then plans are saved and read without them.
bool keepsInputs(const TEnQuery& q) {
    return q.columns().contains(QStringLiteral("DialogClass"), Qt::CaseInsensitive) &&
           q.columns().contains(QStringLiteral("Inputs"), Qt::CaseInsensitive);
}
bool keepsFlows(const TEnQuery& q) { return q.columns().contains(QStringLiteral("Flows"), Qt::CaseInsensitive); }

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
    p.HoldName = q.AsString("HoldName");
    p.InsurantName = q.AsString("InsurantName");
    p.InsurantSex = q.AsString("InsurantSex");
    p.InsurantAge = q.AsInteger("InsurantAge");
    p.fengge = q.AsString("fengge");
    p.Title = q.AsString("Title");
    p.yinyan = q.AsString("yinyan");
    p.huabaoxian = q.AsString("huabaoxian");
    p.jieshuyu = q.AsString("jieshuyu");
    p.Call = q.AsString("Call");
    p.TelName = q.AsString("TelName");
    p.Tel = q.AsString("Tel");
    p.InsuChar = q.AsString("InsuChar");
    p.TotalFee = q.AsFloat("TotalFee");
    p.MonthFee = q.AsFloat("MonthFee");
    return p;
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
        planId = int(q.InsertRow("TbMakeRec", {{"shijian", header.shijianText()},
                                               {"HoldName", text(header.HoldName)},
                                               {"InsurantName", text(header.InsurantName)},
                                               {"InsurantSex", text(header.InsurantSex)},
                                               {"InsurantAge", header.InsurantAge},
                                               {"fengge", text(header.fengge)},
                                               {"Title", text(header.Title)},
                                               {"yinyan", text(header.yinyan)},
                                               {"huabaoxian", text(header.huabaoxian)},
                                               {"jieshuyu", text(header.jieshuyu)},
                                               {"Call", text(header.Call)},
                                               {"TelName", text(header.TelName)},
                                               {"Tel", text(header.Tel)},
                                               {"InsuChar", text(header.InsuChar)},
                                               {"TotalFee", header.TotalFee},
                                               {"MonthFee", header.MonthFee}}));
        if (afterHeader) afterHeader(planId);
        q.RunSQL("Select * from TbReport where 1=0");  // its columns only
        const bool withInputs = keepsInputs(q);
        const bool withFlows = keepsFlows(q);
        for (TInsuRec& line : stored) {
            line.SID = planId;
            FieldList row{{"SID", line.SID},
                          {"Amount", text(line.Amount)},
                          {"Fee", line.Fee},
                          {"InsuName", text(line.InsuName)},
                          {"InsuTerm", text(line.InsuTerm)},
                          {"PayTerm", text(line.PayTerm)},
                          {"PayMethod", text(line.PayMethod)},
                          {"Benefit", text(line.Benefit)},
                          {"InsuChar", text(line.InsuChar)}};
            if (withInputs) row += {{"DialogClass", optionalText(line.DialogClass)}, {"Inputs", optionalText(line.Inputs)}};
            if (withFlows) row += {{"Flows", optionalText(line.Flows)}};
            q.InsertRow("TbReport", row);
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
    const bool withInputs = keepsInputs(q);
    const bool withFlows = keepsFlows(q);
    for (; !q.Eof(); q.Next()) {
        TInsuRec r;
        r.SID = id;
        r.InsuName = q.AsString("InsuName");
        r.Amount = q.AsString("Amount");
        r.InsuTerm = q.AsString("InsuTerm");
        r.PayTerm = q.AsString("PayTerm");
        r.PayMethod = q.AsString("PayMethod");
        r.Fee = q.AsFloat("Fee");
        r.Benefit = q.AsString("Benefit");
        r.InsuChar = q.AsString("InsuChar");
        if (withInputs) {
            r.DialogClass = q.AsString("DialogClass");
            r.Inputs = q.AsString("Inputs");
        }
        if (withFlows) r.Flows = q.AsString("Flows");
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
