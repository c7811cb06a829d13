#pragma once
// The basket priced again for another insured: every product through its own OK, with the
// inputs its line kept. No widgets; the plan form shows the outcome and the agent chooses.
#include "plan/insu_rec.h"
#include "products/quote_context.h"

#include <QString>
#include <QVector>

namespace Products {


// One product of the basket: its own line and the lines its OK brought along (free benefits,
// a rider it adds), before and after.
struct RequotedProduct {
    enum class Result {
        Requoted,       // `after` holds what the product's OK makes for the new insured
        Refused,        // the product will not take the new insured; `message` says why
        NotRequotable,  // nothing to price again with (an old plan's line); kept as it is
    };
    Result result = Result::Requoted;
    Basket before;
    Basket after;     // Requoted: the new lines; NotRequotable: `before`; Refused: empty
    QString message;  // Refused: the product's own message; NotRequotable: why
};

struct BasketRequote {
    Insured from, to;
    QVector<RequotedProduct> products;  // in basket order

    // The basket the agent accepts: refused products gone, the rest in their places.
    Basket basket() const;
    // Every product priced again to lines that show and cost the same: nothing to ask.
    bool changesNothingShown() const;
};

// `pricedFor` is the insured the lines were priced for: the product's OK for it tells which
// lines after a product's own line came with it. Lines keep their SID.
// A database failure escapes as DataError.
BasketRequote RequoteBasket(const Basket& basket, int company, const Insured& pricedFor, const Insured& now);

// Lines kept without their figures by year (saved before lines kept them) get them back from
// their product: its OK run again for this insured with the inputs the line kept, the premium
// as the line prints it, marked as worked out again. Lines that cannot be priced again (no
// inputs, a refusal, a database that fails) stay as they are: the illustration leaves them out
// and names them.
Basket WithFlowsRestored(const Basket& basket, int company, const Insured& insured);

// One row of what the agent is shown.
struct RequoteRow {
    enum class Mark { Same, Changed, Added, Removed, Kept };
    Mark mark = Mark::Same;
    QString name;
    QString before;  // the premium as the basket shows it; "—" for a line that is new
    QString after;   // "—" for a line that goes
    QString note;
};
QVector<RequoteRow> RequoteRows(const BasketRequote& requote);
// "被保险人由“男，30岁”改为“女，5岁”，……"
QString RequoteHeadline(const BasketRequote& requote);
// "首年保费合计：1500.5元 → 980元"
QString RequoteTotals(const BasketRequote& requote);

}  // namespace Products
