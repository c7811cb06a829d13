#pragma once
// The live state of one product dialog and the actions a user can take on it. Windows render
// it; tovanel-cli quote drives it directly. No widgets here.
#include "products/product_decl.h"
#include "products/quote_context.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace Products {

struct ControlState {
    ControlKind kind = ControlKind::Combo;
    QStringList items;
    int index = -1;  // combo: selected item, -1 when cleared
    QString text;    // edit and label text
    bool checked = false;
    bool enabled = true;
    bool visible = true;
};

class ProductSession {
public:
    // The insured's age and sex and the insurer, as the plan form handed them to the picker.
    ProductSession(const ProductDecl& decl, int insuredAge, const QString& insuredSex, int companyIndex);
    // The same for a plan's basket: a waiver starts with the basket's main premium.
    ProductSession(const ProductDecl& decl, const QuoteContext& context);

    const ProductDecl& decl() const { return decl_; }
    int insuredAge() const { return age_; }
    const QString& insuredSex() const { return sex_; }
    int companyIndex() const { return company_; }

    // FormShow: every control back to its declared start, then the product's own show rule.
    void show();

    bool has(const QString& name) const { return state_.contains(name); }
    // State of a declared control; an undeclared name is a fault of the caller (std::logic_error).
    const ControlState& state(const QString& name) const;
    ControlState& state(const QString& name);
    // Combo: the selected item's text ("" when cleared); edit and labels: their text.
    QString text(const QString& name) const;
    int index(const QString& name) const { return state(name).index; }
    bool checked(const QString& name) const { return state(name).checked; }

    // Changes made by the dialog's code: no change handler runs.
    void setIndex(const QString& name, int index);
    void setEnabled(const QString& name, bool enabled) { state(name).enabled = enabled; }

    // What a user does.
    void choose(const QString& name, int index);     // selects an item, runs the change handlers
    void type(const QString& name, const QString& keys);  // key by key through the key handler
    void replaceText(const QString& name, const QString& text);  // select all, then type
    void toggle(const QString& name, bool checked);
    Outcome click(const QString& name);  // btnOk, btnClose or a link
    Outcome ok();                        // the OK pattern
    // A waiver's main premium as a year's premium in yuan: written into its main-premium edit
    // (nothing when the product has none, the premium is 0 or the text would not fit).
    void fillMainPremium(double yearly);
    // The key handler of an edit: would this character be accepted?
    static bool acceptsKey(const ControlDecl& control, QChar key);

    // Tab sheets: the one in front (empty when the dialog has none), and the sheet a control
    // stands on. A message that puts the focus into a control brings its sheet to the front.
    const QString& activeSheet() const { return activeSheet_; }
    void activateSheet(const QString& sheet) { activeSheet_ = sheet; }
    QString sheetOf(const QString& control) const;

    // Product values kept between a link click and OK (a payout, say).
    QHash<QString, double> values;

    // The rate-table key the inputs compose now, and the values of the table's key columns.
    QString composedKey() const;
    QVariantList keyValues(const QString& key) const;
    // The input controls' values as a compact JSON object ({"cbPayMethod":"年交",...}).
    QString inputsJson() const;

    // Every control's state and the product values, to return to after trying inputs.
    struct Snapshot {
        QHash<QString, ControlState> state;
        QHash<QString, double> values;
    };
    Snapshot snapshot() const { return {state_, values}; }
    void restore(const Snapshot& s) {
        state_ = s.state;
        values = s.values;
    }

private:
    // What the rate stage found: a rate, or a message, or nothing at all (no row).
    struct RateFound {
        std::optional<Message> message;
        bool noRow = false;
        QString key;
        double rate = 0.0;
    };
    void runSharedHandlers(const QString& name);
    Outcome focusing(Outcome out);
    Outcome pattern();
    RateFound findRate() const;
    Outcome clickPayout();
    KeyInputs keyInputs() const;

    const ProductDecl& decl_;
    int age_;
    QString sex_;
    int company_;
    QHash<QString, ControlState> state_;
    QString activeSheet_;
};

// What the basket's main lines cost in a year (each fee, to the fen, times its payments a year);
// isMain tells a main line from a rider.
double MainPremium(const Basket& basket, const std::function<bool(const TInsuRec&)>& isMain);

// Appends the lines of a successful OK to the basket (when there is one); true when it added any.
bool AppendLines(const Outcome& outcome, Basket* basket);

}  // namespace Products
