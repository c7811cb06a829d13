#pragma once
// The pure rules every product dialog shares: rate-table keys, pay-mode factors, the text
// formats of benefit items and the integer conversion of typed amounts.
#include "products/pay_mode_factors.h"

#include <QString>
#include <QVector>
#include <optional>

namespace Products {

// How a dialog turns its combo boxes into the PayMethod key of its rate table.
enum class KeyRule {
    None,
    K1,        // pay term in years: term + "年交"; pay term to an age: "年交" + term; other mode: "趸交"
    K2,        // "趸交", or pay term + "年交" for every regular mode
    K3,        // K2, and "终身交费" keys as itself
    K4,        // insurance term + pay method
    K5,        // pay term + pay method; an optional single-payment item keys as itself
    K6,        // insurance term + "趸交" or + "年交"
    K7,        // "趸交"; pay term in years + "年交"; "交至…岁" items as themselves
    K8,        // "趸交" or "年交"
    InsuTerm,  // the insurance-term text alone
};

struct KeyInputs {
    QString payMethod;      // text of cbPayMethod (empty when the dialog has none)
    int payTermIndex = -1;  // item index of cbPayTerm
    QString payTerm;        // text of cbPayTerm (empty when cleared)
    QString insuTerm;       // text of cbInsuTerm
};

struct KeyOptions {
    // K1: first pay-term item that names an age ("到55岁"); the items before it are in years.
    int k1AgeItemsFrom = 3;
    // K5: the pay-method item that keys as itself ("一次交"); empty when there is none.
    QString k5SingleItem;
};

QString ComposeKey(KeyRule rule, const KeyInputs& in, const KeyOptions& options = {});

// A×n%: integer arithmetic, remainder dropped (12345 × 30% = 3703).
qint64 PercentOf(qint64 amount, int percent);

// One argument of a benefit template: an integer for %d, a float for %f / %0.2f, a text for %s.
struct FormatArg {
    enum class Kind { Integer, Float, Text } kind;
    qint64 integer = 0;
    double number = 0.0;
    QString text;
    FormatArg(int v) : kind(Kind::Integer), integer(v) {}
    FormatArg(qint64 v) : kind(Kind::Integer), integer(v) {}
    FormatArg(double v) : kind(Kind::Float), number(v) {}
    FormatArg(const QString& v) : kind(Kind::Text), text(v) {}
    FormatArg(const char* v) : kind(Kind::Text), text(QString::fromUtf8(v)) {}
};

// Formats a template with %d, %f and %0.2f (both two decimals), %s and %%. An argument of the
// wrong kind or a missing one is a fault of the declaration and throws std::invalid_argument.
QString FormatText(const QString& templ, const QVector<FormatArg>& args = {});


// One benefit item: "<li>" + text + "</li>".
QString Li(const QString& text);

// The typed amount as an integer. Empty optional when it is not a whole number of the
// platform's integer range (the caller shows ConversionError).
std::optional<qint64> ParseInteger(const QString& text);
QString ConversionError(const QString& text);
// Typed money in fen: digits with at most two decimals ("3095.1" -> 309510, "0.05" -> 5). Empty
// optional for anything else, a sign included (the caller shows MoneyError).
std::optional<qint64> ParseFen(const QString& text);
QString MoneyError(const QString& text);

// "45岁不能20年年交": the refusal of a zero rate.
QString RefusalText(int age, const QString& key);

}  // namespace Products
