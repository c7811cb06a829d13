/*
 * Reprices a saved basket of insurance lines for a new insured by replaying each product's stored
 * dialog inputs. It then turns the result into rows and text for a before/after comparison.
 * RequoteBasket walks the basket one product at a time. A line with a dialog class and JSON inputs
 * opens a ProductSession for the new insured, plus one for the insured it was priced for when that
 * age is known. enterInputs replays the inputs, OK yields the new lines, and the following lines
 * the product brought are consumed with it. RequoteRows, RequoteHeadline and RequoteTotals only
 * read the BasketRequote, while WithFlowsRestored reuses RequoteBasket with the same insured on
 * both sides to fill missing cash flows.
 */
#include "products/requote.h"

#include "data/data_error.h"
#include "illustration/cash_flows.h"
#include "plan/money_text.h"
#include "plan/plan_logic.h"
#include "products/catalogue.h"
#include "products/product_session.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <memory>

namespace Products {

namespace {

// Shown in a row's before or after column where a line has no counterpart.
const QString kNone = QStringLiteral("—");

// A line can be replayed only when it names a dialog class and carries stored inputs; with either
// empty it is kept as it is.
bool hasInputs(const TInsuRec& line) { return !line.DialogClass.isEmpty() && !line.Inputs.isEmpty(); }

// A line that can have come with `main` from one OK: a free line keeps no dialog, a line a
// product adds itself keeps the product's.
bool companionOf(const TInsuRec& line, const TInsuRec& main) {
    return line.DialogClass.isEmpty() || (line.DialogClass == main.DialogClass && line.Inputs == main.Inputs);
}

// Compares name, amount, terms, pay method, fee and benefit; SID, Flows, DialogClass and Inputs
// are ignored, so a requote that changes only those counts as unchanged.
bool sameForAgent(const TInsuRec& a, const TInsuRec& b) {
    return a.InsuName == b.InsuName && a.Amount == b.Amount && a.InsuTerm == b.InsuTerm && a.PayTerm == b.PayTerm &&
           a.PayMethod == b.PayMethod && a.Fee == b.Fee && a.Benefit == b.Benefit;
}

// Enters the kept inputs into `now` in the order of the dialog's controls. `then` is the same
// dialog for the insured the line was priced for, entered alongside: a value it already shows
// is the dialog's own (a default, a rate or term preset by age or sex), and the new insured's
// dialog keeps its own value there. Returns a message when a kept choice is not offered now;
// `then` still gets every input, as it tells which lines came with the product.
std::optional<QString> enterInputs(const QJsonObject& inputs, ProductSession& now, ProductSession* then) {
    // Only the first refused combo is reported; later controls are still entered so `then` keeps
    // getting every input.
    std::optional<QString> refused;
    for (const ControlDecl& c : now.decl().controls) {
        const auto it = inputs.constFind(c.name);
        if (it == inputs.constEnd()) continue;
        switch (c.kind) {
        case ControlKind::Combo: {
            const QString text = it.value().toString();
            // Skipping means the kept value equals what the old insured's dialog shows by itself,
            // so the new dialog keeps its own: a term preset to 20 for the old insured is not
            // forced on a new insured whose dialog presets 15.
            if (then && then->text(c.name) == text) break;
            if (then) {
                const int i = then->state(c.name).items.indexOf(text);
                if (i >= 0) then->choose(c.name, i);
            }
            // A text missing from the new dialog's list becomes a refusal, not an exception.
            const int i = now.state(c.name).items.indexOf(text);
            if (i >= 0)
                now.choose(c.name, i);
            else if (!refused)
                refused = QStringLiteral("新的被保险人不能选择“%1”。").arg(text);
            break;
        }
        case ControlKind::Edit: {
            const QString text = it.value().toString();
            if (then && then->text(c.name) == text) break;
            // Edit text is written straight into both sessions' state rather than through a choose
            // or toggle call.
            if (then) then->state(c.name).text = text;
            now.state(c.name).text = text;
            break;
        }
        case ControlKind::Check: {
            const bool checked = it.value().toBool();
            if (then && then->checked(c.name) == checked) break;
            if (then) then->toggle(c.name, checked);
            now.toggle(c.name, checked);
            break;
        }
        default:
            break;
        }
    }
    return refused;
}

// An Outcome with neither lines nor a message is read as a rate table miss, hence the fixed text.
QString refusalText(const Outcome& out) {
    if (out.message) return out.message->text;
    // The dialog closes without a word when its rate table has no row for the key.
    return QStringLiteral("费率表中没有新的被保险人的费率，不能购买。");
}

// A negative age means not filled; an empty sex leaves the age text alone, otherwise sex and age
// are joined by a comma.
QString insuredText(const Insured& p) {
    const QString age = p.age < 0 ? QStringLiteral("年龄未填") : QStringLiteral("%1岁").arg(p.age);
    return p.sex.isEmpty() ? age : p.sex + QStringLiteral("，") + age;
}

}  // namespace

// Concatenates each product's after lines; refused products never fill after, so their lines drop
// out, while kept ones carry their before lines.
Basket BasketRequote::basket() const {
    Basket out;
    for (const RequotedProduct& p : products) out << p.after;
    return out;
}

// True only when every product was requoted into as many lines as before and each pair matches by
// position; an empty requote gives true.
bool BasketRequote::changesNothingShown() const {
    for (const RequotedProduct& p : products) {
        if (p.result != RequotedProduct::Result::Requoted || p.before.size() != p.after.size()) return false;
        for (int i = 0; i < p.before.size(); ++i)
            if (!sameForAgent(p.before[i], p.after[i])) return false;
    }
    return true;
}

BasketRequote RequoteBasket(const Basket& basket, int company, const Insured& pricedFor, const Insured& now) {
    BasketRequote out;
    out.from = pricedFor;
    out.to = now;
    // i advances past every line the product consumed, through next, not by one.
    for (int i = 0; i < basket.size();) {
        const TInsuRec& main = basket[i];
        RequotedProduct p;
        p.before << main;
        const ProductDecl* decl = hasInputs(main) ? FindByClass(company, main.DialogClass) : nullptr;
        QJsonParseError parse;
        const QJsonDocument doc = QJsonDocument::fromJson(main.Inputs.toUtf8(), &parse);
        const QJsonObject inputs = doc.object();
        // Both a parse error and valid JSON that is not an object count as unreadable;
        // doc.object() is only used once readable is true.
        const bool readable = parse.error == QJsonParseError::NoError && doc.isObject();
        if (!decl || !readable) {
            p.result = RequotedProduct::Result::NotRequotable;
            p.message = !hasInputs(main) ? QStringLiteral("旧计划书的险种未存录入内容，不能重新计算，保持原样。")
                        : !decl          ? QStringLiteral("找不到这一险种的产品，不能重新计算，保持原样。")
                                         : QStringLiteral("录入内容无法读取，不能重新计算，保持原样。");
            p.after = p.before;
            out.products << p;
            // Nothing after this line is consumed, so each following line is visited as a product
            // of its own.
            ++i;
            continue;
        }

        ProductSession fresh(*decl, now.age, now.sex, company);
        std::unique_ptr<ProductSession> then;
        // `then` exists only when the priced-for age is known; without it every kept value
        // overwrites the new dialog, and the companion shape comes from the new OK.
        if (pricedFor.age >= 0) then = std::make_unique<ProductSession>(*decl, pricedFor.age, pricedFor.sex, company);
        Outcome requoted;
        std::optional<QString> notOffered;
        bool broken = false;
        try {
            notOffered = enterInputs(inputs, fresh, then.get());
            if (!notOffered) requoted = fresh.ok();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception&) {
            broken = true;  // a fault of ours is no refusal of the product's: the line stays
        }

        // The lines after the product's own line that its OK brought: those the OK makes for
        // the insured the basket was priced for, else those it makes now.
        QList<TInsuRec> shape;
        // The old insured's OK is preferred for the shape since it reflects what was saved; if it
        // throws or yields nothing, the new OK's extra lines are used.
        if (then) {
            try {
                const Outcome old = then->ok();
                if (!old.lines.isEmpty()) shape = old.lines.mid(1);
            } catch (const DataError&) {
                throw;
            } catch (const std::exception&) {
            }
        }
        if (shape.isEmpty() && !requoted.lines.isEmpty()) shape = requoted.lines.mid(1);
        int next = i + 1;
        for (const TInsuRec& extra : shape) {
            // Basket lines are consumed only in shape's order, by name and as companions of main;
            // an unmatched shape entry is skipped without moving next, e.g. shape [R1, R2] against
            // basket [main, R2] consumes R2.
            if (next < basket.size() && basket[next].InsuName == extra.InsuName && companionOf(basket[next], main))
                p.before << basket[next++];
        }

        // A broken session takes precedence over a refusal, and a refusal from enterInputs means
        // OK was never called on fresh.
        if (broken) {
            p.result = RequotedProduct::Result::NotRequotable;
            p.message = QStringLiteral("录入内容与产品不符，不能重新计算，保持原样。");
            p.after = p.before;
        } else if (notOffered) {
            p.result = RequotedProduct::Result::Refused;
            p.message = *notOffered;
        } else if (requoted.lines.isEmpty()) {
            p.result = RequotedProduct::Result::Refused;
            p.message = refusalText(requoted);
        } else {
            p.after = requoted.lines;
            // Every new line takes the main line's SID.
            for (TInsuRec& r : p.after) r.SID = main.SID;
        }
        out.products << p;
        i = next;
    }
    return out;
}

Basket WithFlowsRestored(const Basket& basket, int company, const Insured& insured) {
    // Nothing is requoted when every line already has flows or the insured's age is unknown.
    const bool missing = std::any_of(basket.begin(), basket.end(), [](const TInsuRec& l) { return l.Flows.isEmpty(); });
    if (!missing || insured.age < 0) return basket;
    BasketRequote again;
    try {
        // With the same insured on both sides, enterInputs skips values the dialog presets itself,
        // so the quote follows the saved product as closely as the dialog allows.
        again = RequoteBasket(basket, company, insured, insured);
    } catch (const DataError&) {
        return basket;
    }
    Basket out;
    for (const RequotedProduct& p : again.products) {
        Basket lines = p.before;
        // Flows are borrowed only when the requote kept the line count; lines pair by position and
        // must agree by name.
        if (p.result == RequotedProduct::Result::Requoted && p.after.size() == lines.size())
            for (int i = 0; i < lines.size(); ++i) {
                if (!lines[i].Flows.isEmpty() || lines[i].InsuName != p.after[i].InsuName) continue;
                std::optional<Illustration::LineFlows> flows = Illustration::FlowsOf(p.after[i]);
                if (!flows) continue;
                // The saved fee replaces the recomputed per-payment premium, and the flows are
                // flagged as estimated.
                flows->premiums.perPayment = lines[i].Fee;
                flows->estimated = true;
                lines[i].Flows = Illustration::ToJsonText(*flows);
            }
        // Every before line is emitted, so the result has the same lines in the same order, some
        // with Flows filled.
        out << lines;
    }
    return out;
}

QVector<RequoteRow> RequoteRows(const BasketRequote& requote) {
    using Result = RequotedProduct::Result;
    using Mark = RequoteRow::Mark;
    QVector<RequoteRow> rows;
    for (const RequotedProduct& p : requote.products) {
        // Kept products show each line unchanged with the product's message; refused ones show the
        // main line with the refusal and each companion as removed along with it.
        if (p.result != Result::Requoted) {
            for (int i = 0; i < p.before.size(); ++i) {
                const TInsuRec& line = p.before[i];
                RequoteRow row;
                row.name = line.InsuName;
                row.before = LineFeeText(line);
                if (p.result == Result::NotRequotable) {
                    row.mark = Mark::Kept;
                    row.after = row.before;
                    row.note = p.message;
                } else {
                    row.mark = Mark::Removed;
                    row.after = kNone;
                    row.note = i == 0 ? QStringLiteral("不能购买：") + p.message
                                      : QStringLiteral("随%1删除").arg(p.before[0].InsuName);
                }
                rows << row;
            }
            continue;
        }
        // Old and new lines paired by name, in order; what is left over came or went.
        QVector<bool> used(p.after.size(), false);
        // Each old line takes the first unused new line of the same name, so duplicate names pair
        // in order; an old line left without one is shown as removed.
        for (const TInsuRec& old : p.before) {
            RequoteRow row;
            row.name = old.InsuName;
            row.before = LineFeeText(old);
            int match = -1;
            for (int j = 0; j < p.after.size() && match < 0; ++j)
                if (!used[j] && p.after[j].InsuName == old.InsuName) match = j;
            if (match < 0) {
                row.mark = Mark::Removed;
                row.after = kNone;
                row.note = QStringLiteral("不再附带");
                rows << row;
                continue;
            }
            used[match] = true;
            const TInsuRec& now = p.after[match];
            row.after = LineFeeText(now);
            QStringList notes;
            auto changed = [&notes](const QString& what, const QString& a, const QString& b) {
                if (a != b) notes << QStringLiteral("%1由“%2”改为“%3”").arg(what, a, b);
            };
            // Fee and Benefit changes are noted without values; amount, terms and pay method show
            // the old and new text.
            if (old.Fee != now.Fee) notes << QStringLiteral("保费改变");
            changed(QStringLiteral("保额"), old.Amount, now.Amount);
            changed(QStringLiteral("保险期间"), old.InsuTerm, now.InsuTerm);
            changed(QStringLiteral("交费期间"), old.PayTerm, now.PayTerm);
            changed(QStringLiteral("交费方式"), old.PayMethod, now.PayMethod);
            if (old.Benefit != now.Benefit) notes << QStringLiteral("保险利益有变");
            row.mark = notes.isEmpty() ? Mark::Same : Mark::Changed;
            row.note = notes.isEmpty() ? QStringLiteral("不变") : notes.join(QStringLiteral("；"));
            rows << row;
        }
        // New lines left unpaired are shown as added, credited to the first new line, the
        // product's own line.
        for (int j = 0; j < p.after.size(); ++j) {
            if (used[j]) continue;
            RequoteRow row;
            row.mark = Mark::Added;
            row.name = p.after[j].InsuName;
            row.before = kNone;
            row.after = LineFeeText(p.after[j]);
            row.note = QStringLiteral("随%1附带").arg(p.after[0].InsuName);
            rows << row;
        }
    }
    return rows;
}

QString RequoteHeadline(const BasketRequote& requote) {
    return QStringLiteral("被保险人由“%1”改为“%2”，各险种已按新的被保险人重新计算：")
        .arg(insuredText(requote.from), insuredText(requote.to));
}

// The before total sums every before line, companions included; the after total comes from
// basket(), so a refused product drops its whole premium from it.
QString RequoteTotals(const BasketRequote& requote) {
    Basket before;
    for (const RequotedProduct& p : requote.products) before << p.before;
    return QStringLiteral("首年保费合计：%1元 → %2元")
        .arg(MoneyText(BasketTotal(before)), MoneyText(BasketTotal(requote.basket())));
}

}  // namespace Products
