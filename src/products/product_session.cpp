/*
 * ProductSession is the dialog logic without widgets. Its constructor builds one ControlState per
 * declared control and runs onShow. type, choose and toggle change those states as a user would,
 * and click routes a button or link to an Outcome. ok() runs pattern(): it checks eligibility and
 * input, finds the rate, computes payout, premium and benefit, and builds TInsuRec lines. The
 * Outcome carries a message or lines, plus whether the picker closes. Declaration hooks receive
 * the session itself, so they read and change the same state.
 */
#include "products/product_session.h"

#include "plan/money_text.h"
#include "plan/plan_logic.h"
#include "plan/rounding.h"
#include "products/rate_lookup.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace Products {

namespace {
const QString kPayMethod = QStringLiteral("cbPayMethod");
const QString kPayTerm = QStringLiteral("cbPayTerm");
const QString kInsuTerm = QStringLiteral("cbInsuTerm");
const QString kWorkType = QStringLiteral("cbWorkType");
const QString kBuy = QStringLiteral("cbBuy");
const QString kFee = QStringLiteral("edFee");
const QString kFreeBenefit = QStringLiteral("cbyiwai");
const QString kAmount = QStringLiteral("edInsuAmount");
}  // namespace

ProductSession::ProductSession(const ProductDecl& decl, int insuredAge, const QString& insuredSex,
                               int companyIndex)
    : decl_(decl), age_(insuredAge), sex_(insuredSex), company_(companyIndex) {
    show();
}

// The main premium is filled after show(), so onShow cannot overwrite it. It is tried only when
// the declaration names a control for it and the basket has lines.
ProductSession::ProductSession(const ProductDecl& decl, const QuoteContext& context)
    : ProductSession(decl, context.insured.age, context.insured.sex, context.company) {
    if (!decl.mainPremiumControl.isEmpty() && !context.basket.isEmpty())
        fillMainPremium(BasketMainPremium(context.company, context.basket));
}

void ProductSession::show() {
    state_.clear();
    values.clear();
    activeSheet_.clear();
    for (const ControlDecl& c : decl_.controls) {
        ControlState s;
        s.kind = c.kind;
        s.items = c.items;
        // A combo without items starts cleared at -1 whatever its default index, and note and link
        // texts start from their labels. A repeated control name keeps the state of its last
        // declaration, and the first declared sheet becomes active.
        if (c.kind == ControlKind::Combo) s.index = c.items.isEmpty() ? -1 : c.defaultIndex;
        if (c.kind == ControlKind::Edit) s.text = c.text;
        if (c.kind == ControlKind::Note || c.kind == ControlKind::Link) s.text = c.label;
        s.checked = c.checked;
        state_.insert(c.name, s);
        if (c.kind == ControlKind::Sheet && activeSheet_.isEmpty()) activeSheet_ = c.name;
    }
    if (decl_.onShow) decl_.onShow(*this);
}

const ControlState& ProductSession::state(const QString& name) const {
    const auto it = state_.constFind(name);
    // An unknown name is a fault of the declaration or its hooks, so it throws instead of giving
    // an empty state.
    if (it == state_.constEnd())
        throw std::logic_error(("no control " + name + " in " + decl_.dialogClass).toStdString());
    return it.value();
}

ControlState& ProductSession::state(const QString& name) {
    const auto it = state_.find(name);
    if (it == state_.end())
        throw std::logic_error(("no control " + name + " in " + decl_.dialogClass).toStdString());
    return it.value();
}

QString ProductSession::text(const QString& name) const {
    const ControlState& s = state(name);
    if (s.kind == ControlKind::Combo)
        return (s.index >= 0 && s.index < s.items.size()) ? s.items[s.index] : QString();
    return s.text;
}

void ProductSession::setIndex(const QString& name, int index) {
    ControlState& s = state(name);
    // Any out-of-range index clears the combo: index 5 on three items leaves -1, and text() then
    // returns an empty string.
    s.index = (index >= 0 && index < s.items.size()) ? index : -1;
}

bool ProductSession::acceptsKey(const ControlDecl& control, QChar key) {
    if (!control.digitsOnly) return true;
    // In a digits-only field a dot passes only for money input. Several dots can be typed;
    // ParseFen refuses them later.
    if (key == '.' && control.money != MoneyInput::None) return true;
    return key.unicode() >= '0' && key.unicode() <= '9';
}

void ProductSession::type(const QString& name, const QString& keys) {
    const ControlDecl* c = decl_.control(name);
    ControlState& s = state(name);
    for (QChar k : keys) {
        if (!acceptsKey(*c, k)) continue;
        // Keys past maxLength are dropped, not the old text: with maxLength 4 and digits only,
        // "12a345" leaves "1234".
        if (c->maxLength > 0 && s.text.size() >= c->maxLength) continue;
        s.text += k;
    }
}

void ProductSession::replaceText(const QString& name, const QString& text) {
    state(name).text.clear();
    type(name, text);
}

void ProductSession::toggle(const QString& name, bool checked) { state(name).checked = checked; }

void ProductSession::choose(const QString& name, int index) {
    setIndex(name, index);
    // The shared handlers run before the declaration's onChange, so a product hook sees their
    // effect and can still override it.
    runSharedHandlers(name);
    if (decl_.onChange) decl_.onChange(*this, name);
}

void ProductSession::runSharedHandlers(const QString& name) {
    if (name == kPayMethod) {
        // Index 1 or 终身交费 counts as a single payment, which clears and disables the pay term. Any
        // other choice reselects its first item and enables it.
        const bool single = index(kPayMethod) == 1 || text(kPayMethod) == QStringLiteral("终身交费");
        if (decl_.singlePremiumSwitch && has(kPayTerm)) {
            setIndex(kPayTerm, single ? -1 : 0);
            setEnabled(kPayTerm, !single);
        }
        if (decl_.freeBenefitSwitch && has(kFreeBenefit)) {
            const bool dun = text(kPayMethod) == QStringLiteral("趸交");
            state(kFreeBenefit).visible = !dun;
            state(kFreeBenefit).checked = !dun;
        }
    } else if (name == kInsuTerm && decl_.termMirror && has(kPayTerm)) {
        // The pay term follows the insurance term's index, except under 趸交, where it stays as it
        // is.
        if (!(has(kPayMethod) && text(kPayMethod) == QStringLiteral("趸交")))
            setIndex(kPayTerm, index(kInsuTerm));
    } else if (name == kWorkType && !decl_.ratePreset.isEmpty() && has(kFee)) {
        const int i = index(kWorkType);
        if (i >= 0 && i < decl_.ratePreset.size()) state(kFee).text = GeneralFloatText(decl_.ratePreset[i]);
    } else if (name == kBuy && decl_.partySwitch && has(kWorkType)) {
        const bool self = index(kBuy) == 0;
        // Index 0 of cbBuy keeps the work type usable at its first item; any other buyer clears
        // and disables it.
        setIndex(kWorkType, self ? 0 : -1);
        setEnabled(kWorkType, self);
    }
}

QString ProductSession::sheetOf(const QString& control) const {
    // Controls follow their sheet in declaration order, so the last Sheet before the control is
    // its page. A control before any sheet, or an unknown name, gives an empty page.
    QString sheet;
    for (const ControlDecl& c : decl_.controls) {
        if (c.kind == ControlKind::Sheet) sheet = c.name;
        if (c.name == control) return sheet;
    }
    return QString();
}

Outcome ProductSession::focusing(Outcome out) {
    // Moves the active sheet to the page of the message's focus control so that control can be
    // shown. A focus on no page leaves the sheet unchanged.
    if (out.message && !out.message->focus.isEmpty()) {
        const QString sheet = sheetOf(out.message->focus);
        if (!sheet.isEmpty()) activeSheet_ = sheet;
    }
    return out;
}

Outcome ProductSession::click(const QString& name) {
    if (name == QLatin1String("btnOk")) return ok();
    if (name == QLatin1String("btnClose")) {
        Outcome o;
        o.closePicker = true;
        return o;
    }
    const ControlDecl* c = decl_.control(name);
    if (c && c->kind == ControlKind::Link) {
        if (decl_.payout.isSet() && name == decl_.payout.link) return focusing(clickPayout());
        return decl_.onClick ? decl_.onClick(*this, name) : Outcome{};
    }
    throw std::logic_error(("no button " + name + " in " + decl_.dialogClass).toStdString());
}

Outcome ProductSession::ok() {
    // A placeholder dialog returns an empty Outcome: no message, no lines, and the picker stays
    // open.
    if (decl_.kind == DialogKind::Placeholder) return {};
    return focusing(pattern());
}

KeyInputs ProductSession::keyInputs() const {
    KeyInputs in;
    if (has(kPayMethod)) in.payMethod = text(kPayMethod);
    if (has(kPayTerm)) {
        in.payTermIndex = index(kPayTerm);
        in.payTerm = text(kPayTerm);
    }
    if (has(kInsuTerm)) in.insuTerm = text(kInsuTerm);
    return in;
}

QString ProductSession::composedKey() const {
    // A declaration's own key function takes precedence over its keyRule.
    return decl_.key ? decl_.key(*this) : ComposeKey(decl_.keyRule, keyInputs(), decl_.keyOptions);
}

QVariantList ProductSession::keyValues(const QString& key) const {
    QVariantList out;
    for (const KeyColumn& c : decl_.table.columns) {
        switch (c.from) {
        case KeyColumn::From::Age: out << age_; break;
        case KeyColumn::From::Sex: out << sex_; break;
        case KeyColumn::From::ComposedKey: out << key; break;
        case KeyColumn::From::ControlText: out << text(c.control); break;
        case KeyColumn::From::ControlInt: {
            const auto n = ParseInteger(text(c.control).trimmed());
            // A ControlInt column gets an int when the trimmed text is a whole number, such as
            // "20", and the raw text otherwise, such as "到55岁".
            out << (n ? QVariant(static_cast<int>(*n)) : QVariant(text(c.control)));
            break;
        }
        }
    }
    return out;
}

QString ProductSession::inputsJson() const {
    QJsonObject o;
    for (const ControlDecl& c : decl_.controls) {
        if (c.kind == ControlKind::Combo || c.kind == ControlKind::Edit) o.insert(c.name, text(c.name));
        if (c.kind == ControlKind::Check) o.insert(c.name, checked(c.name));
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

ProductSession::RateFound ProductSession::findRate() const {
    RateFound found;
    found.key = composedKey();
    // The declaration's own refusal text, when it has one, replaces the default such as
    // "45岁不能20年年交".
    auto refusal = [&] {
        return PromptMessage(decl_.refusal ? decl_.refusal(*this, found.key) : RefusalText(age_, found.key));
    };
    switch (decl_.source) {
    case RateSource::None:
        return found;
    case RateSource::Table: {
        const auto row = LookupRate(company_, decl_.table, keyValues(found.key));
        if (!row) {
            found.noRow = true;
            return found;
        }
        found.rate = *row;
        break;
    }
    case RateSource::Constant:
        found.rate = decl_.constantRate(*this);
        break;
    case RateSource::Typed: {
        const QString typed = text(decl_.rateControl).trimmed();
        if (typed.isEmpty()) {
            found.message = PromptMessage(decl_.rateMessage, decl_.rateControl);
            return found;
        }
        bool ok = false;
        found.rate = typed.toDouble(&ok);
        if (!ok) found.message = ErrorMessage(QStringLiteral("“%1”不是有效的浮点数值。").arg(typed));
        return found;  // a typed rate is the user's: no refusal
    }
    }
    // The override sees the table or constant rate and the key. A rate that is still 0.0
    // afterwards becomes the refusal message.
    if (decl_.rateOverride) found.rate = decl_.rateOverride(*this, found.key, found.rate);
    if (found.rate == 0.0) found.message = refusal();
    return found;
}

Outcome ProductSession::clickPayout() {
    Outcome out;
    // Without rateFirst, the payout is computed from a quote with no key, rate 0, quantity 0 and
    // factor 1.
    if (!decl_.payout.rateFirst) {
        Quote quote{*this, 0, QString(), 0.0, 1.0, 0.0, std::nullopt};
        out.message = decl_.payout.compute(*this, quote);
        return out;
    }
    const RateFound found = findRate();
    if (found.noRow) return out;
    if (found.message) {
        out.message = found.message;
        return out;
    }
    Quote quote{*this, 0, found.key, found.rate, 1.0, 0.0, std::nullopt};
    out.message = decl_.payout.compute(*this, quote);
    return out;
}

Outcome ProductSession::pattern() {
    Outcome out;
    auto stop = [&out](const Message& m) {
        out.message = m;
        return out;
    };

    // 1. Eligibility, in the product's order.
    for (const Check& check : decl_.checks)
        if (auto m = check(*this)) return stop(*m);
    for (const Check& check : decl_.inputChecks)
        if (auto m = check(*this)) return stop(*m);

    // 2. Required input, converted as the premium formula will read it. Zero buys nothing, so
    // it is refused like an empty field.
    qint64 quantity = 0;
    std::optional<qint64> fen;
    if (!decl_.requiredControl.isEmpty()) {
        const QString typed = text(decl_.requiredControl).trimmed();
        const Message required = PromptMessage(decl_.requiredMessage, decl_.requiredControl);
        if (typed.isEmpty()) return stop(required);
        const ControlDecl* c = decl_.control(decl_.requiredControl);
        if (c && c->money == MoneyInput::Fen) {
            // Money is kept both ways: fen for the quote and whole yuan, truncated, as quantity.
            // So "3095.1" gives fen 309510 and quantity 3095. A bad format is reported before the
            // zero test, and "0.00" is refused as empty.
            fen = ParseFen(typed);
            if (!fen) return stop(ErrorMessage(MoneyError(typed)));
            quantity = *fen / 100;
            if (*fen <= 0) return stop(required);
        } else {
            // An unparsable or out-of-int value gets the conversion error. "-5" does parse, and
            // the next test refuses it as empty.
            const auto value = ParseInteger(typed);
            if (!value) return stop(ErrorMessage(ConversionError(typed)));
            quantity = *value;
            if (quantity <= 0) return stop(required);
        }
    }

    // 3. The product's other limits.
    if (decl_.rangeChecks)
        if (auto m = decl_.rangeChecks(*this, quantity)) return stop(*m);

    // 4. Rate.
    const RateFound found = findRate();
    if (found.noRow) {
        out.closePicker = true;  // the one silent failure
        return out;
    }
    if (found.message) return stop(*found.message);
    // Factor and premium start at 1.0 and 0.0 and are filled only after the payout check, so a
    // payout hook sees neither.
    Quote quote{*this, quantity, found.key, found.rate, 1.0, 0.0, fen};

    // 5. A payout from the rate.
    if (decl_.payout.isSet())
        if (auto m = decl_.payout.compute(*this, quote)) return stop(*m);

    // 6.-7. Factor, premium, benefit.
    quote.factor = PayModeFactor(decl_.factors, has(kPayMethod) ? text(kPayMethod) : QString());
    quote.premium = decl_.premium ? decl_.premium(quote) : 0.0;
    QString benefit;
    for (const BenefitItem& item : decl_.benefits) {
        const QString text = item(quote);
        // An item that returns a null string is left out; any other string, even an empty one,
        // adds a list item.
        if (!text.isNull()) benefit += Li(text);
    }

    // 8. The record, from the defaults and the product's own fields; then the lines that follow it.
    TInsuRec rec;
    rec.InsuName = decl_.insuName;
    if (has(kAmount)) rec.Amount = text(kAmount).trimmed();
    if (has(kInsuTerm)) rec.InsuTerm = text(kInsuTerm);
    if (has(kPayTerm)) rec.PayTerm = text(kPayTerm);
    if (has(kPayMethod)) rec.PayMethod = text(kPayMethod);
    rec.Fee = quote.premium;
    rec.Benefit = benefit;
    rec.InsuChar = QStringLiteral("22");
    // The record hook runs after the defaults, so it can override them. DialogClass and Inputs are
    // set after it, so the hook cannot change them, and the flows see the finished record.
    if (decl_.record) decl_.record(quote, rec);
    rec.DialogClass = decl_.dialogClass;
    rec.Inputs = inputsJson();
    if (decl_.flows) rec.Flows = Illustration::ToJsonText(decl_.flows(quote, rec));
    out.lines << rec;
    // Extra lines follow the main record in the outcome, and AppendLines adds them to the basket
    // in that order.
    if (decl_.extraLines) out.lines << decl_.extraLines(quote);

    // 9. Close the picker.
    out.closePicker = true;
    return out;
}

void ProductSession::fillMainPremium(double yearly) {
    if (decl_.mainPremiumControl.isEmpty() || yearly <= 0) return;
    // The premium is rounded to fen before it becomes text. A premium of zero or less leaves the
    // field as declared, and so does a text longer than maxLength.
    const QString typed = GeneralFloatText(RoundToFen(yearly));
    const ControlDecl* c = decl_.control(decl_.mainPremiumControl);
    if (c->maxLength > 0 && typed.size() > c->maxLength) return;  // the field could not hold it
    state(decl_.mainPremiumControl).text = typed;
}

double MainPremium(const Basket& basket, const std::function<bool(const TInsuRec&)>& isMain) {
    // The sum is kept in integer fen and divided once, giving the exact fen total in yuan.
    qint64 fen = 0;
    for (const TInsuRec& line : basket) {
        if (isMain(line)) fen += YearFen(line);
    }
    return static_cast<double>(fen) / 100;
}

bool AppendLines(const Outcome& outcome, Basket* basket) {
    // Returns false, leaving the basket untouched, when there is no basket or the outcome has no
    // lines, as with a message or a silent close.
    if (!basket || outcome.lines.isEmpty()) return false;
    for (const TInsuRec& rec : outcome.lines) basket->append(rec);
    return true;
}

}  // namespace Products
