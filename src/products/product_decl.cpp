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
    return DigitsEdit(QStringLiteral("edInsuAmount"), label, 8, true);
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
        for (int i = templ.indexOf(QLatin1String("%d")); i >= 0; i = templ.indexOf(QLatin1String("%d"), i + 2))
            args << q.A;
        return FormatText(templ, args);
    };
}

std::function<double(const Quote&)> FeeTimesAOver(double divisor) {
    return [divisor](const Quote& q) { return q.rate * static_cast<double>(q.A) / divisor * q.factor; };
}

std::function<double(const Quote&)> AOverTimesRate(double divisor) {
    return [divisor](const Quote& q) { return static_cast<double>(q.A) / divisor * q.rate * q.factor; };
}

AgeLimit AgeAtMost(int max, const QString& message) {
    AgeLimit l;
    l.max = max;
    l.message = message;
    return l;
}

AgeLimit AgeAtLeast(int min, const QString& message) {
    AgeLimit l;
    l.min = min;
    l.message = message;
    return l;
}

AgeLimit AgeBetween(int min, int max, const QString& message) {
    AgeLimit l;
    l.min = min;
    l.max = max;
    l.message = message;
    return l;
}

const ControlDecl* ProductDecl::control(const QString& name) const {
    for (const ControlDecl& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

}  // namespace Products
