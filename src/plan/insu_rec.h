#pragma once
// One product line of the basket (stored as a TbReport row).
#include <QList>
#include <QString>

struct TInsuRec {
    int SID = 0;           // number of the saved plan; 0 until saved
    QString InsuName;      // product name as printed in the plan
    QString Amount;        // sum insured as typed (or units, "赠送", empty)
    QString InsuTerm;
    QString PayTerm;
    QString PayMethod;
    double Fee = 0.0;      // premium of one payment in yuan, never rounded
    QString Benefit;       // "<li>item</li>" repeated, no separator
    QString InsuChar;      // "22" from product dialogs; empty for free benefit lines
    // The product dialog that made the line and its control values as a JSON object, so a
    // reopened plan can be priced again; empty for lines saved before they were kept.
    QString DialogClass;
    QString Inputs;
    // What the line costs and pays by policy year, as JSON (illustration/cash_flows.h); empty
    // on lines saved before it was kept.
    QString Flows;

    bool operator==(const TInsuRec& o) const {
        return SID == o.SID && InsuName == o.InsuName && Amount == o.Amount && InsuTerm == o.InsuTerm &&
               PayTerm == o.PayTerm && PayMethod == o.PayMethod && Fee == o.Fee && Benefit == o.Benefit &&
               InsuChar == o.InsuChar && DialogClass == o.DialogClass && Inputs == o.Inputs &&
               Flows == o.Flows;
    }
};

// The basket: lines in insertion order. Lines are values; the list owns them.
using Basket = QList<TInsuRec>;
