#pragma once
// A product as data: its controls, change rules, eligibility, rate source, key rule, factor
// set, premium formula, record fields and benefit items. One declaration per dialog class;
// the generic dialog widget and tovanel-cli quote both run it through ProductSession.
#include "illustration/cash_flows.h"
#include "products/product_rules.h"
#include "plan/insu_rec.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <functional>
#include <limits>
#include <optional>

namespace Products {

class ProductSession;

enum class ControlKind {
    Combo,   // drop-down list, pick only
    Edit,    // one-line edit
    Check,   // check box
    Note,    // fixed text
    Link,    // clickable label (runs the declaration's onClick)
    Result,  // label whose text the dialog sets
    Sheet,   // starts a tab sheet: the controls after it, up to the next sheet, are on it
};

// An edit that holds money. Its key handler lets the decimal point through, so a typed fraction
// is never silently lost: whole yuan (a sum insured) refuse it at OK, Fen reads it to the fen.
enum class MoneyInput { None, WholeYuan, Fen };

struct ControlDecl {
    QString name;  // the control's name: cbPayMethod, edInsuAmount, ...
    ControlKind kind = ControlKind::Combo;
    QString label;  // caption to its left; for Check, Note and Link the control's own text
    QStringList items;
    int defaultIndex = 0;
    int maxLength = 0;        // 0: no limit
    bool digitsOnly = false;  // key handler: digits, backspace and Enter only
    MoneyInput money = MoneyInput::None;
    bool enterRunsOk = false;
    bool checked = false;
    QString text;    // start text of an edit
    QString suffix;  // unit after an edit ("份")
    QString hint;        // tool tip of the control
    QString labelColor;  // caption colour where a dialog marks an unusual input ("rgb(0,128,0)")
};

ControlDecl Combo(const QString& name, const QString& label, const QStringList& items, int defaultIndex = 0);
// The sum insured: 8 characters at most, whole yuan, Enter runs OK.
ControlDecl AmountEdit(const QString& label = QStringLiteral("保额(元)："));
// A premium typed in yuan and fen (a waiver's main premium, a premium-driven product's premium).
ControlDecl PremiumEdit(ControlDecl edit);
ControlDecl DigitsEdit(const QString& name, const QString& label, int maxLength, bool enterRunsOk,
                       const QString& suffix = QString(), const QString& start = QString());
ControlDecl CheckBox(const QString& name, const QString& caption, bool checked);
ControlDecl Note(const QString& name, const QString& text);
ControlDecl Link(const QString& name, const QString& text, const QString& hint);
ControlDecl Result(const QString& name);
// A tab sheet named `name` with the caption `caption` on its tab.
ControlDecl Sheet(const QString& name, const QString& caption);

struct Message {
    enum class Kind { Prompt, Error } kind = Kind::Prompt;
    QString text;
    QString focus;  // control that receives the focus after the box, if any
};
Message PromptMessage(const QString& text, const QString& focus = QString());
Message ErrorMessage(const QString& text);

// What one action of the dialog produced.
struct Outcome {
    std::optional<Message> message;
    QList<TInsuRec> lines;     // to append to the basket, in order
    bool closePicker = false;  // the dialog's close action runs
};

// Everything the pattern knows once the rate is found; read by formulas and benefit items.
struct Quote {
    const ProductSession& session;
    qint64 A = 0;  // the quantity: sum insured, main premium, units, ... as an integer
    QString key;
    double rate = 0.0;
    double factor = 1.0;
    double premium = 0.0;
    std::optional<qint64> fen;  // a quantity read to the fen (A holds its whole yuan)

    // The quantity as premiums are priced from it: exact to the fen where it was typed so.
    double amount() const { return fen ? static_cast<double>(*fen) / 100 : static_cast<double>(A); }
};

using Args = QVector<FormatArg>;
// One benefit item's text; a null text leaves the item out (an optional part not chosen).
using BenefitItem = std::function<QString(const Quote&)>;
// A fixed item, or a template with its arguments.
BenefitItem Item(const QString& text);
BenefitItem Item(const QString& templ, std::function<Args(const Quote&)> args);
// A template whose every %d is the sum insured A.
BenefitItem ItemA(const QString& templ);

// Premium formulas in the order the products state them (the order decides the last bits).
std::function<double(const Quote&)> FeeTimesAOver(double divisor);        // rate × A / d × factor
std::function<double(const Quote&)> AOverTimesRate(double divisor);       // A / d × rate × factor

// One eligibility check: a message stops the OK, nothing lets it go on. Checks run in the
// order declared (sex first, then age, then age by pay term, as a product needs).
using Check = std::function<std::optional<Message>(const ProductSession&)>;
Check AgeAtMost(int max, const QString& message);
Check AgeAtLeast(int min, const QString& message);
Check AgeBetween(int min, int max, const QString& message);
// The insured must be of this sex ("女"); the message is an error box.
Check SexIs(const QString& sex, const QString& message);

enum class RateSource {
    None,      // free benefits: no rate, no refusal
    Table,     // a rate table of the insurer's database
    Constant,  // constants of the dialog (occupation class, age band, embedded table)
    Typed,     // a rate typed by the user (or preset by occupation class)
};

// Where a key column of a rate table takes its value from.
struct KeyColumn {
    enum class From {
        Age,  // the insured's age, from the quote context
        Sex,  // "男" / "女", from the quote context
        ComposedKey,  // the key the key rule (or the product's key function) composes
        ControlText,  // a control's text (a combo item, a label)
        ControlInt,   // an edit's whole number (another person's age, say)
    };
    QString column;
    From from = From::ComposedKey;
    QString control;       // ControlText / ControlInt
    int minValue = 0;      // ControlInt: the values the edit can carry, for the key enumeration
    int maxValue = -1;
};
KeyColumn AgeColumn(const QString& column = QStringLiteral("Age"));
KeyColumn SexColumn(const QString& column = QStringLiteral("Sex"));
KeyColumn KeyColumnNamed(const QString& column);  // the composed key: PayMethod, InsuTerm, Grade, ...
KeyColumn ControlColumn(const QString& column, const QString& control);
KeyColumn ControlIntColumn(const QString& column, const QString& control, int minValue, int maxValue);

// A rate table as a value: the look-up statement, the rows a dialog can reach and the sample
// data all come from this one description.
struct RateTable {
    RateTable() = default;
    RateTable(QString table, QVector<KeyColumn> columns, QString valueColumn = QStringLiteral("Fee"))
        : table(std::move(table)), columns(std::move(columns)), valueColumn(std::move(valueColumn)) {}

    QString table;                // Tbzhongdajibing
    QVector<KeyColumn> columns;  // in the order of the WHERE clause
    QString valueColumn = QStringLiteral("Fee");

    bool isSet() const { return !table.isEmpty(); }
    // "Select Fee From Tb... Where (Age=?) and (PayMethod=?) and (Sex=?)", composed on first use.
    const QString& statement() const;

private:
    mutable QString statement_;  // set by statement(); a declaration is not changed after use
};
// The common shape: Age, PayMethod (the composed key) and Sex.
RateTable AgeKeySexTable(const QString& table);

// A link that computes a payout and writes it into a result label; OK runs the same payout
// after the rate and before the premium. compute reads the quote (rate found, A unset) and may
// set quote.A and session values; a message stops both the click and the OK.
struct PayoutLink {
    QString link;    // MonLab1
    QString result;  // MonLab
    std::function<std::optional<Message>(ProductSession&, Quote&)> compute;
    // The link looks the rate up first (a zero rate refuses); false: the payout needs the
    // inputs only, and only OK reads the rate.
    bool rateFirst = true;

    bool isSet() const { return static_cast<bool>(compute); }
};

enum class DialogKind { Computed, InputsOnly, Placeholder, Special };

struct ProductDecl {
    int company = 0;
    QString dialogClass;      // TzhongdajibingFm
    QStringList pickerNames;  // names in D_InsuName that open this dialog
    QString insuName;         // name printed in the plan
    QString caption;          // window caption (never visible); the product name when empty
    DialogKind kind = DialogKind::Computed;
    QVector<ControlDecl> controls;

    // Change handlers shared by many dialogs.
    bool singlePremiumSwitch = false;  // cbPayMethod item 1 or 终身交费 clears and disables cbPayTerm
    bool termMirror = false;           // cbInsuTerm selects the same cbPayTerm item
    QVector<double> ratePreset;        // cbWorkType writes its class's rate into edFee
    bool partySwitch = false;          // cbBuy 配偶/子女 clears and disables cbWorkType
    bool freeBenefitSwitch = false;    // 趸交 hides and unchecks cbyiwai
    std::function<void(ProductSession&, const QString& control)> onChange;  // after the shared ones
    std::function<void(ProductSession&)> onShow;                            // after the defaults

    // Enter pressed anywhere in the dialog runs OK; keyPreview lets it through the combo boxes.
    bool enterAtForm = false;
    bool keyPreview = false;

    // The OK pattern, stage by stage.
    // 1. Eligibility, in order.
    QVector<Check> checks;
    // 1b. Inputs other than the quantity (a joint insured's age), checked in order before it;
    // unlike the eligibility checks they depend on what the user typed, not on the insured.
    QVector<Check> inputChecks;
    // 2. The quantity: sum insured, main premium, units; empty control: none. Empty and zero
    // (no purchase) are refused alike with the message.
    QString requiredControl = QStringLiteral("edInsuAmount");
    QString requiredMessage = QStringLiteral("请输入保额！");
    // A waiver's edit for the main premium, filled from the plan's main lines when the dialog
    // opens from a plan; the agent may change it.
    QString mainPremiumControl;
    // 3. The product's other limits on the inputs and the quantity.
    std::function<std::optional<Message>(const ProductSession&, qint64 quantity)> rangeChecks;

    // 4. The rate.
    RateSource source = RateSource::Table;
    KeyRule keyRule = KeyRule::None;
    KeyOptions keyOptions;
    std::function<QString(const ProductSession&)> key;  // replaces the key rule (grades, ...)
    RateTable table;
    std::function<double(const ProductSession&)> constantRate;
    QString rateControl;  // Typed: the edit holding the rate
    QString rateMessage;  // Typed: message when it is empty
    // Replaces the found rate (a row the table holds differently, a built-in exception).
    std::function<double(const ProductSession&, const QString& key, double found)> rateOverride;
    std::function<QString(const ProductSession&, const QString& key)> refusal;  // default: RefusalText

    // 5. A payout computed from the rate (link and OK alike).
    PayoutLink payout;

    // 6.-8. Factor, premium, record and benefit items of the product's own line.
    FactorSet factors = NoFactors;
    std::function<double(const Quote&)> premium;
    // Adjusts the default record (literal terms, other amount texts).
    std::function<void(const Quote&, TInsuRec&)> record;
    QVector<BenefitItem> benefits;
    // 9. What the line costs and pays by policy year, from the quote and the finished record
    // (start from Illustration::TermsOf(rec)). Lines made by extraLines state their own.
    std::function<Illustration::LineFlows(const Quote&, const TInsuRec&)> flows;
    // Lines that follow the product's own line (free benefits, a package's parts, a family line).
    std::function<QList<TInsuRec>(const Quote&)> extraLines;

    // Clicks on links other than the payout link.
    std::function<Outcome(ProductSession&, const QString& control)> onClick;

    const ControlDecl* control(const QString& name) const;
};

}  // namespace Products
