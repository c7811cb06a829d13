/*
 * Builds the small values a product declaration is assembled from: control descriptions, messages,
 * benefit-item texts, premium formulas, eligibility checks, rate-table key columns and the table's
 * look-up statement. Each helper fills a default-constructed struct and returns it by value, so a
 * declaration reads as a list of calls. Formulas, items and checks are lambdas that capture their
 * parameters and are evaluated later against a Quote or a ProductSession. RateTable::statement
 * composes its SQL on first use and caches it.
 */
#include "products/product_decl.h"

#include "products/product_session.h"

namespace Products {

ControlDecl Combo(const QString& name, const QString& label, const QStringList& items, int defaultIndex) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Combo;
    c.label = label;
    c.items = items;
    c.defaultIndex = defaultIndex;
    return c;
}

ControlDecl AmountEdit(const QString& label) {
    // The sum-insured edit is a digits edit named edInsuAmount, at most 8 characters, with Enter
    // running OK; only the money mode is added on top.
    ControlDecl c = DigitsEdit(QStringLiteral("edInsuAmount"), label, 8, true);
    c.money = MoneyInput::WholeYuan;
    return c;
}

ControlDecl PremiumEdit(ControlDecl edit) {
    // Only the money mode changes; the edit's name, length, suffix and start text stay as the
    // caller built them.
    edit.money = MoneyInput::Fen;
    return edit;
}

ControlDecl DigitsEdit(const QString& name, const QString& label, int maxLength, bool enterRunsOk,
                       const QString& suffix, const QString& start) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Edit;
    c.label = label;
    c.maxLength = maxLength;
    c.digitsOnly = true;
    c.enterRunsOk = enterRunsOk;
    c.suffix = suffix;
    c.text = start;
    return c;
}

ControlDecl CheckBox(const QString& name, const QString& caption, bool checked) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Check;
    c.label = caption;
    c.checked = checked;
    return c;
}

ControlDecl Note(const QString& name, const QString& text) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Note;
    c.label = text;
    return c;
}

ControlDecl Link(const QString& name, const QString& text, const QString& hint) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Link;
    c.label = text;
    c.hint = hint;
    return c;
}

ControlDecl Result(const QString& name) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Result;
    return c;
}

ControlDecl Sheet(const QString& name, const QString& caption) {
    ControlDecl c;
    c.name = name;
    c.kind = ControlKind::Sheet;
    c.label = caption;
    return c;
}

Message PromptMessage(const QString& text, const QString& focus) {
    return Message{Message::Kind::Prompt, text, focus};
}

Message ErrorMessage(const QString& text) { return Message{Message::Kind::Error, text, QString()}; }

BenefitItem Item(const QString& text) {
    return [text](const Quote&) { return text; };
}

BenefitItem Item(const QString& templ, std::function<Args(const Quote&)> args) {
    return [templ, args](const Quote& q) { return FormatText(templ, args(q)); };
}

BenefitItem ItemA(const QString& templ) {
    return [templ](const Quote& q) {
        Args args;
        // Adds one copy of A for each "%d" found, searching again two characters past the last
        // match; "赔%d元，另%d元" gets two arguments, both A, and a template without %d gets none.
        for (int i = templ.indexOf(QLatin1String("%d")); i >= 0; i = templ.indexOf(QLatin1String("%d"), i + 2))
            args << q.A;
        return FormatText(templ, args);
    };
}

std::function<double(const Quote&)> FeeTimesAOver(double divisor) {
    // The two formulas multiply the same numbers in a different order, and floating point can
    // round the orders differently in the last bits; e.g. rate 12, amount 10000, divisor 1000,
    // factor 1 gives 12×10000/1000 = 120 here and 10000/1000×12 = 120 below.
    return [divisor](const Quote& q) { return q.rate * q.amount() / divisor * q.factor; };
}

std::function<double(const Quote&)> AOverTimesRate(double divisor) {
    return [divisor](const Quote& q) { return q.amount() / divisor * q.rate * q.factor; };
}

namespace {
Check ageCheck(int min, int max, const QString& message) {
    return [min, max, message](const ProductSession& s) -> std::optional<Message> {
        // Both bounds are inclusive: AgeBetween(18, 60, …) lets 18 and 60 through and refuses 17
        // and 61.
        if (s.insuredAge() < min || s.insuredAge() > max) return ErrorMessage(message);
        return std::nullopt;
    };
}
}  // namespace

Check AgeAtMost(int max, const QString& message) {
    // The smallest int as the lower bound means the lower test can never fail, so only the maximum
    // applies.
    return ageCheck(std::numeric_limits<int>::min(), max, message);
}

Check AgeAtLeast(int min, const QString& message) {
    return ageCheck(min, std::numeric_limits<int>::max(), message);
}

Check AgeBetween(int min, int max, const QString& message) { return ageCheck(min, max, message); }

Check SexIs(const QString& sex, const QString& message) {
    return [sex, message](const ProductSession& s) -> std::optional<Message> {
        if (s.insuredSex() != sex) return ErrorMessage(message);
        return std::nullopt;
    };
}

// Only ControlIntColumn sets a value range; the others carry the empty range 0..-1.
KeyColumn AgeColumn(const QString& column) { return {column, KeyColumn::From::Age, QString(), 0, -1}; }
KeyColumn SexColumn(const QString& column) { return {column, KeyColumn::From::Sex, QString(), 0, -1}; }
KeyColumn KeyColumnNamed(const QString& column) { return {column, KeyColumn::From::ComposedKey, QString(), 0, -1}; }
KeyColumn ControlColumn(const QString& column, const QString& control) {
    return {column, KeyColumn::From::ControlText, control, 0, -1};
}
KeyColumn ControlIntColumn(const QString& column, const QString& control, int minValue, int maxValue) {
    return {column, KeyColumn::From::ControlInt, control, minValue, maxValue};
}

const QString& RateTable::statement() const {
    // A non-empty cache returns at once, so changes to table, columns or valueColumn after the
    // first call are not seen.
    if (!statement_.isEmpty()) return statement_;
    QStringList where;
    for (const KeyColumn& c : columns) where << QStringLiteral("(%1=?)").arg(c.column);
    // AgeKeySexTable("Tbx") gives "Select Fee From Tbx Where (Age=?) and (PayMethod=?) and
    // (Sex=?)"; the placeholders follow the order of columns.
    statement_ = QStringLiteral("Select %1 From %2 Where %3").arg(valueColumn, table, where.join(QStringLiteral(" and ")));
    return statement_;
}

RateTable AgeKeySexTable(const QString& table) {
    return RateTable{table, {AgeColumn(), KeyColumnNamed(QStringLiteral("PayMethod")), SexColumn()}, QStringLiteral("Fee")};
}

const ControlDecl* ProductDecl::control(const QString& name) const {
    // A linear search that returns the first control with the name, or nullptr when none has it;
    // the pointer points into controls and is only good while that vector is unchanged.
    for (const ControlDecl& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace Products
