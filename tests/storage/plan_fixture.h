#pragma once
// Plans for the storage tests: every column and line field distinct, texts that SQL and
// JSON could mangle (quotes, line breaks, long benefit lists).
#include "data/en_query.h"
#include "plan/plan_storage.h"

inline SavedPlan samplePlan(const QString& holder, const QDateTime& when = {}) {
    SavedPlan p;
    p.shijian = when;
    p.HoldName = holder;
    p.InsurantName = "小明";
    p.InsurantSex = "女";
    p.InsurantAge = 37;
    p.fengge = "风格三";
    p.Title = "家庭保障计划书";
    p.yinyan = "家庭保障";
    p.huabaoxian = "胡适谈保险";
    p.jieshuyu = "感谢信任";
    p.Call = "王经理'";
    p.TelName = "手机";
    p.Tel = "139 0000 0000";
    p.InsuChar = "保障全面";
    return p;
}

inline Basket sampleBasket(int n = 3) {
    Basket b;
    for (int i = 0; i < n; ++i) {
        TInsuRec r;
        r.InsuName = QStringLiteral("险种%1 'A'").arg(i);
        r.Amount = QString::number(10000 * (i + 1));
        r.InsuTerm = "终身";
        r.PayTerm = QStringLiteral("%1年").arg(10 + i);
        r.PayMethod = i % 2 ? "月交" : "年交";
        r.Fee = 0.1 * (i + 1) + 1000.0 / 3;  // not exactly representable: must survive unrounded
        r.Benefit = QStringLiteral("<li>身故保障%1元</li>").arg(r.Amount).repeated(20) + "\n<li>末项</li>";
        r.InsuChar = i == 2 ? QString() : "22";
        // The last line is one saved before lines kept their dialog and inputs.
        if (i != 2) {
            r.DialogClass = QStringLiteral("TzhongdajibingFm");
            r.Inputs = QStringLiteral("{\"cbPayMethod\":\"年交\",\"edInsuAmount\":\"%1\",\"note\":\"'引号' \\\"x\\\"\"}")
                           .arg(r.Amount);
        }
        b << r;
    }
    return b;
}

inline int rowCount(int company, const QString& table) {
    TEnQuery q(company);
    q.RunSQL("Select count(*) as N from " + table);
    return q.AsInteger("N");
}
