#pragma once
// A product as data: its controls, change rules, eligibility, rate source, key rule, factor
// set, premium formula, record fields and benefit items. One declaration per dialog class;
// the generic dialog widget and tovanel-cli quote both run it through ProductSession.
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
};

struct ControlDecl {
    QString name;  // the control's name: cbPayMethod, edInsuAmount, ...
    ControlKind kind = ControlKind::Combo;
    QString label;  // caption to its left; for Check, Note and Link the control's own text
    QStringList items;
    int defaultIndex = 0;
    int maxLength = 0;        // 0: no limit
    bool digitsOnly = false;  // key handler: digits, backspace and Enter only
    bool enterRunsOk = false;
    bool checked = false;
    QString text;    // start text of an edit
    QString suffix;  // unit after an edit ("份")
    QString hint;
};

ControlDecl Combo(const QString& name, const QString& label, const QStringList& items, int defaultIndex = 0);
// The sum insured: 8 digits at most, digits only, Enter runs OK.
ControlDecl AmountEdit(const QString& label = QStringLiteral("保额(元)："));
ControlDecl DigitsEdit(const QString& name, const QString& label, int maxLength, bool enterRunsOk,
                       const QString& suffix = QString(), const QString& start = QString());
ControlDecl CheckBox(const QString& name, const QString& caption, bool checked);
ControlDecl Note(const QString& name, const QString& text);
ControlDecl Link(const QString& name, const QString& text, const QString& hint);
ControlDecl Result(const QString& name);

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

struct AgeLimit {
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    QString message;
};
AgeLimit AgeAtMost(int max, const QString& message);
AgeLimit AgeAtLeast(int min, const QString& message);
AgeLimit AgeBetween(int min, int max, const QString& message);

enum class RateSource {
    None,      // free benefits: no rate, no refusal
    Table,     // a rate table of the insurer's database
    Constant,  // constants of the dialog (occupation class, age band, embedded table)
    Typed,     // a rate typed by the user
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

    // The OK pattern.
    QVector<AgeLimit> ageLimits;
    std::function<std::optional<Message>(const ProductSession&)> eligibility;  // more checks
    QString requiredControl = QStringLiteral("edInsuAmount");  // empty: no quantity
    QString requiredMessage = QStringLiteral("请输入保额！");
    std::function<std::optional<Message>(const ProductSession&, qint64 quantity)> rangeChecks;

    RateSource source = RateSource::Table;
    KeyRule keyRule = KeyRule::None;
    KeyOptions keyOptions;
    std::function<QString(const ProductSession&)> key;  // replaces the key rule (grades, ...)
    QString statement;  // with "?" in place of each argument
    QString valueColumn = QStringLiteral("Fee");
    std::function<QVariantList(const ProductSession&, const QString& key)> statementArgs;  // default: age, key, sex
    std::function<double(const ProductSession&)> constantRate;
    QString rateControl;  // Typed: the edit holding the rate
    QString rateMessage;  // Typed: message when it is empty
    std::function<QString(const ProductSession&, const QString& key)> refusal;  // default: RefusalText

    FactorSet factors = NoFactors;
    std::function<double(const Quote&)> premium;
    // Adjusts the default record (literal terms, other amount texts).
    std::function<void(const Quote&, TInsuRec&)> record;
    QVector<BenefitItem> benefits;

    // Products with behaviour of their own.
    std::function<Outcome(ProductSession&)> customOk;
    std::function<Outcome(ProductSession&, const QString& control)> onClick;

    const ControlDecl* control(const QString& name) const;
};

}  // namespace Products
