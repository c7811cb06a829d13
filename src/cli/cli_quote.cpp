// tovanel-cli quote: a product dialog driven from the command line, as a user would drive it.
#include "cli/commands.h"

#include "data/data_error.h"
#include "data/insurers.h"
#include "plan/plan_storage_json.h"
#include "products/catalogue.h"
#include "products/product_session.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Products;

namespace {

struct Action {
    bool click = false;
    QString control;
    QString value;
};

// The box --amount types into: the sum insured, or the number of units where a product sells
// units; empty when the product has neither.
QString amountControl(const ProductDecl& decl) {
    for (const char* name : {"edInsuAmount", "edNum"}) {
        if (decl.control(QString::fromLatin1(name))) return QString::fromLatin1(name);
    }
    return QString();
}

// --amount, --set and --click in the order given.
QVector<Action> actionsOf(const QStringList& args, const QString& amountBox) {
    QVector<Action> out;
    for (int i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--amount")) {
            out.push_back({false, amountBox, args[++i]});
        } else if (args[i] == QLatin1String("--click")) {
            out.push_back({true, args[++i], QString()});
        } else if (args[i] == QLatin1String("--set")) {
            const QString pair = args[++i];
            const int eq = pair.indexOf('=');
            out.push_back({false, eq < 0 ? pair : pair.left(eq), eq < 0 ? QString() : pair.mid(eq + 1)});
            if (eq < 0) out.back().control.prepend('=');  // marks a malformed pair
        }
    }
    return out;
}

// Applies one action; returns a usage error text, or an empty text.
QString apply(ProductSession& s, const Action& a, Outcome& outcome) {
    if (a.control.startsWith('=')) return QStringLiteral("--set needs CONTROL=VALUE, got \"%1\"").arg(a.control.mid(1));
    const bool button = a.control == QLatin1String("btnOk") || a.control == QLatin1String("btnClose");
    const ControlDecl* c = s.decl().control(a.control);
    if (!button && !c) return QStringLiteral("no control \"%1\" in %2").arg(a.control, s.decl().dialogClass);
    if (c && (!s.state(a.control).enabled || !s.state(a.control).visible))
        return QStringLiteral("control \"%1\" is disabled").arg(a.control);

    if (a.click) {
        if (!button && c->kind != ControlKind::Link)
            return QStringLiteral("\"%1\" cannot be clicked").arg(a.control);
        outcome = s.click(a.control);
        return QString();
    }
    if (button) return QStringLiteral("\"%1\" is a button; use --click").arg(a.control);
    switch (c->kind) {
    case ControlKind::Combo: {
        const int index = s.state(a.control).items.indexOf(a.value);
        if (index < 0) return QStringLiteral("\"%1\" is not an item of %2").arg(a.value, a.control);
        s.choose(a.control, index);
        return QString();
    }
    case ControlKind::Edit:
        s.replaceText(a.control, a.value);
        return QString();
    case ControlKind::Check:
        if (a.value != QLatin1String("true") && a.value != QLatin1String("false"))
            return QStringLiteral("check box %1 takes true or false").arg(a.control);
        s.toggle(a.control, a.value == QLatin1String("true"));
        return QString();
    default:
        return QStringLiteral("\"%1\" cannot be set").arg(a.control);
    }
}

}  // namespace

int runQuote(const QStringList& args) {
    const QString wrong = Cli::unexpectedArgument(
        args, {{"--company", "--age", "--sex", "--product", "--amount", "--set", "--click", "--data"}});
    if (!wrong.isEmpty()) return Cli::fail(wrong, 2);
    bool ok = false;
    const int company = Cli::option(args, "--company").toInt(&ok);
    if (!ok || !Insurers::withWizard(company))
        return Cli::fail(QStringLiteral("unknown insurer \"%1\" (1..5)").arg(Cli::option(args, "--company")), 2);
    const int age = Cli::option(args, "--age").toInt(&ok);
    if (!ok || age < 0) return Cli::fail(QStringLiteral("--age needs a whole number of years"), 2);
    const QString sex = Cli::option(args, "--sex");
    if (sex != QStringLiteral("男") && sex != QStringLiteral("女")) return Cli::fail("--sex must be 男 or 女", 2);
    const QString name = Cli::option(args, "--product");
    const ProductDecl* decl = FindByPickerName(company, name);
    if (!decl) return Cli::fail(QStringLiteral("no product \"%1\" for insurer %2").arg(name).arg(company), 2);
    if (!Cli::openData(args)) return 1;

    const QString amountBox = amountControl(*decl);
    if (Cli::hasOption(args, "--amount") && amountBox.isEmpty())
        return Cli::fail(QStringLiteral("%1 has no amount box; use --set CONTROL=VALUE").arg(decl->dialogClass), 2);
    QVector<Action> actions = actionsOf(args, amountBox);
    const bool closes = std::any_of(actions.begin(), actions.end(), [](const Action& a) {
        return a.click && (a.control == QLatin1String("btnOk") || a.control == QLatin1String("btnClose"));
    });
    if (!closes) actions.push_back({true, QStringLiteral("btnOk"), QString()});

    Basket basket;
    std::optional<Message> shown;
    bool closed = false;
    try {
        ProductSession session(*decl, QuoteContext{company, {age, sex}, Basket()});
        for (const Action& a : actions) {
            if (closed) break;  // the dialog is gone; later actions have nothing to act on
            Outcome outcome;
            const QString usage = apply(session, a, outcome);
            if (!usage.isEmpty()) return Cli::fail(usage, 2);
            if (outcome.message) {
                shown = outcome.message;
                continue;
            }
            AppendLines(outcome, &basket);
            closed = outcome.closePicker;
        }

        QJsonArray added;
        for (const TInsuRec& r : basket) added.append(PlanJson::lineToJson(r));
        QJsonValue message = QJsonValue::Null;
        if (shown) {
            const bool error = shown->kind == Message::Kind::Error;
            message = QJsonObject{{"kind", error ? "error" : "prompt"},
                                  {"title", error ? QStringLiteral("错误") : QStringLiteral("提示")},
                                  {"text", shown->text}};
        }
        QJsonObject labels;
        for (const ControlDecl& c : decl->controls)
            if (c.kind == ControlKind::Result) labels.insert(c.name, session.text(c.name));
        Cli::printJson(QJsonObject{{"added", added}, {"message", message}, {"pickerClosed", closed}, {"labels", labels}});
    } catch (const DataError& e) {
        return Cli::fail(e.text(), 1);
    } catch (const std::exception& e) {
        return Cli::fail(QString::fromUtf8(e.what()), 1);
    }
    return 0;
}
