#pragma once
// The plan header built by the wizard's finish: 21 texts in a fixed order.
#include <QString>
#include <QStringList>

struct TjihuashuRec {
    QString HoldName;         // 0
    QString InsurantName;     // 1
    QString InsurantSex;      // 2
    QString InsurantAge;      // 3
    QString StyleCode;        // 4  prefix + style, e.g. rs风格一
    QString PlanTitle;        // 5
    QString YinyanTitle;      // 6
    QString YinyanText;       // 7
    QString HuabaoxianTitle;  // 8
    QString HuabaoxianText;   // 9
    QString JieshuyuTitle;    // 10
    QString JieshuyuText;     // 11
    QString AgentCall;        // 12
    QString TelCall;          // 13
    QString TelNumber;        // 14
    QString InsuCharTitle;    // 15
    QString InsuCharText;     // 16
    QString CompanyAbout;     // 17
    QString CompanyAddress;   // 18
    QString TotalFeeText;     // 19  general float form
    QString MonthFeeText;     // 20  "%0.2f"

    static constexpr int FieldCount = 21;
    // The fields in this order, as plan/plan_fields.h declares them.
    QString& field(int i);
    const QString& field(int i) const;
};
