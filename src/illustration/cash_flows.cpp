#include "illustration/cash_flows.h"

#include "plan/plan_logic.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>

namespace Illustration {

QString RiskName(Risk risk) {
    switch (risk) {
    case Risk::Death: return QStringLiteral("身故");
    case Risk::AccidentDeath: return QStringLiteral("意外身故");
    case Risk::CriticalIllness: return QStringLiteral("重疾");
    case Risk::Disability: return QStringLiteral("残疾");
    case Risk::Medical: return QStringLiteral("医疗");
    case Risk::HospitalAllowance: return QStringLiteral("住院津贴");
    case Risk::Pension: return QStringLiteral("养老/年金");
    case Risk::Education: return QStringLiteral("教育");
    case Risk::Maturity: return QStringLiteral("满期");
    }
    return QString();
}

int Cover::years(int issueAge) const {
    const int toEnd = std::max(1, kLastAge - issueAge);
    int n = 1;
    switch (kind) {
    case Kind::Years: n = value; break;
    case Kind::ToAge: n = value - issueAge; break;
    case Kind::WholeLife: n = toEnd; break;
    }
    return std::clamp(n, 1, toEnd);
}

int Premiums::payingYears(int issueAge, int coverYears) const {
    int n = 1;
    switch (span) {
    case Span::Years: n = value; break;
    case Span::ToAge: n = value - issueAge; break;
    case Span::Single: n = 1; break;
    case Span::WholeLife: n = coverYears; break;
    }
    return std::clamp(n, 1, std::max(1, coverYears));
}

double Premiums::inYear(int t, int issueAge) const {
    if (t < 1) return 0.0;
    if (span == Span::Single) return t == 1 ? perPayment : 0.0;
    if (span != Span::WholeLife && t > payingYears(issueAge, kLastAge)) return 0.0;
    if (everyYears > 1 && (t - 1) % everyYears != 0) return 0.0;
    return perPayment * paymentsPerYear;
}

bool Benefit::isSurvivalPayment() const {
    return kind == Kind::AtAges || kind == Kind::EveryYears || kind == Kind::Annuity || kind == Kind::AtMaturity;
}

bool Benefit::isEventPayment() const {
    return kind == Kind::Level || kind == Kind::Growing || kind == Kind::ReturnOfPremiums || kind == Kind::LargerOf ||
           kind == Kind::CashValue;
}

namespace {
Benefit make(Benefit::Kind kind, Risk risk, double amount) {
    Benefit b;
    b.kind = kind;
    b.risk = risk;
    b.amount = amount;
    return b;
}
}  // namespace

Benefit Level(Risk risk, double amount) { return make(Benefit::Kind::Level, risk, amount); }
Benefit Growing(Risk risk, double amount, double rate, bool compound) {
    Benefit b = make(Benefit::Kind::Growing, risk, amount);
    b.rate = rate;
    b.compound = compound;
    return b;
}
Benefit ReturnOfPremiums(Risk risk, double factor) {
    Benefit b = make(Benefit::Kind::ReturnOfPremiums, risk, 0.0);
    b.rate = factor;
    return b;
}
Benefit LargerOf(Risk risk, double amount, double premiumFactor) {
    Benefit b = make(Benefit::Kind::LargerOf, risk, amount);
    b.rate = premiumFactor;
    return b;
}
Benefit AnnualLimit(Risk risk, double amount) { return make(Benefit::Kind::AnnualLimit, risk, amount); }
Benefit DailyAllowance(double amount) { return make(Benefit::Kind::DailyAllowance, Risk::HospitalAllowance, amount); }
Benefit AtAges(Risk risk, double amount, QVector<int> ages) {
    Benefit b = make(Benefit::Kind::AtAges, risk, amount);
    b.ages = std::move(ages);
    return b;
}
Benefit EveryYears(Risk risk, double amount, int every, int from) {
    Benefit b = make(Benefit::Kind::EveryYears, risk, amount);
    b.every = every;
    b.from = from;
    return b;
}
Benefit Annuity(Risk risk, double amount, int fromAge, int years) {
    Benefit b = make(Benefit::Kind::Annuity, risk, amount);
    b.fromAge = fromAge;
    b.years = years;
    return b;
}
Benefit AtMaturity(double amount) { return make(Benefit::Kind::AtMaturity, Risk::Maturity, amount); }
Benefit Waiver(Risk risk) { return make(Benefit::Kind::Waiver, risk, 0.0); }
Benefit CashValueBenefit(Risk risk) { return make(Benefit::Kind::CashValue, risk, 0.0); }
Benefit PremiumsOrCashValue(Risk risk) { return ReturnOfPremiums(risk).orCashValue(); }
Benefit Advance(Risk risk, double amount, double upTo) {
    Benefit b = make(Benefit::Kind::Advance, risk, amount);
    b.upTo = upTo;
    return b;
}

namespace {

// The number a term text states: digits, or a small Chinese numeral ("一年"); 0 if none.
int numberIn(const QString& text) {
    int n = 0;
    bool seen = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            n = n * 10 + c.digitValue();
            seen = true;
        } else if (seen) {
            break;
        }
    }
    if (seen) return n;
    static const QString numerals = QStringLiteral("一二三四五六七八九十");
    for (const QChar c : text) {
        const int i = numerals.indexOf(c);
        if (i >= 0) return i + 1;
    }
    return 0;
}

bool singlePayment(const QString& payMethod) {
    return payMethod.contains(QStringLiteral("趸")) || payMethod.contains(QStringLiteral("一次"));
}

}  // namespace

std::optional<Cover> CoverFromTerm(const QString& term) {
    const QString t = term.trimmed();
    if (t.contains(QStringLiteral("终身"))) return Cover{Cover::Kind::WholeLife, kLastAge};
    const int n = numberIn(t);
    if (n <= 0) return std::nullopt;
    if (t.contains(QStringLiteral("岁"))) return Cover{Cover::Kind::ToAge, n};
    if (t.contains(QStringLiteral("年"))) return Cover{Cover::Kind::Years, n};
    return std::nullopt;
}

std::optional<Premiums> PremiumsFromLine(const TInsuRec& line) {
    Premiums p;
    p.perPayment = line.Fee;
    p.paymentsPerYear = PaymentsPerYear(line.PayMethod.trimmed());
    if (singlePayment(line.PayMethod) || singlePayment(line.PayTerm)) {
        p.span = Premiums::Span::Single;
        p.paymentsPerYear = 1;
        return p;
    }
    const QString term = line.PayTerm.trimmed();
    if (term.contains(QStringLiteral("终身"))) {
        p.span = Premiums::Span::WholeLife;
        return p;
    }
    const std::optional<Cover> span = CoverFromTerm(term);
    if (span) {
        p.span = span->kind == Cover::Kind::ToAge ? Premiums::Span::ToAge : Premiums::Span::Years;
        p.value = span->value;
        return p;
    }
    // Without its own paying term a line is paid for as long as it covers.
    const std::optional<Cover> cover = CoverFromTerm(line.InsuTerm);
    if (!cover) return std::nullopt;
    p.span = cover->kind == Cover::Kind::WholeLife ? Premiums::Span::WholeLife
             : cover->kind == Cover::Kind::ToAge   ? Premiums::Span::ToAge
                                                   : Premiums::Span::Years;
    p.value = cover->value;
    return p;
}

LineFlows TermsOf(const TInsuRec& line) {
    LineFlows flows;
    flows.cover = CoverFromTerm(line.InsuTerm).value_or(Cover{Cover::Kind::Years, 1});
    // Unreadable terms: one year, paid as often as the pay mode says (Fee is one payment).
    const int perYear = singlePayment(line.PayMethod) ? 1 : PaymentsPerYear(line.PayMethod.trimmed());
    flows.premiums = PremiumsFromLine(line).value_or(Premiums{line.Fee, perYear, Premiums::Span::Years, 1});
    return flows;
}

std::optional<LineFlows> FlowsOf(const TInsuRec& line) {
    if (line.Flows.isEmpty()) return std::nullopt;
    LineFlows flows;
    const QJsonDocument doc = QJsonDocument::fromJson(line.Flows.toUtf8());
    if (doc.isObject() && FromJson(doc.object(), flows, nullptr)) return flows;
    return std::nullopt;
}

// ---- JSON ---------------------------------------------------------------------------------

namespace {

const char* const kRiskKeys[kRiskCount] = {"death",   "accidentDeath", "criticalIllness", "disability", "medical",
                                           "hospital", "pension",       "education",       "maturity"};
const char* const kKindKeys[] = {"level",    "growing",    "returnOfPremiums", "largerOf",   "annualLimit", "dailyAllowance",
                                 "atAges",   "everyYears", "annuity",          "atMaturity", "waiver",      "cashValue",
                                 "advance"};
const char* const kSpanKeys[] = {"years", "toAge", "single", "wholeLife"};
const char* const kCoverKeys[] = {"years", "toAge", "wholeLife"};

template <size_t N>
int indexOf(const char* const (&keys)[N], const QString& key) {
    for (size_t i = 0; i < N; ++i)
        if (key == QLatin1String(keys[i])) return static_cast<int>(i);
    return -1;
}

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// What a stored statement may hold: a broken or hostile plan file is refused, not illustrated
// with figures no product could pay.
constexpr double kMostYuan = 1e13;
bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }  // false for NaN
bool anAge(int age) { return age >= 0 && age <= kLastAge; }

}  // namespace

QJsonObject ToJson(const LineFlows& f) {
    QJsonArray benefits;
    for (const Benefit& b : f.benefits) {
        QJsonObject o{{"kind", kKindKeys[static_cast<int>(b.kind)]}, {"risk", kRiskKeys[static_cast<int>(b.risk)]}};
        if (b.amount != 0) o.insert("amount", b.amount);
        if (b.rate != 0) o.insert("rate", b.rate);
        if (b.compound) o.insert("compound", true);
        if (!b.ages.isEmpty()) {
            QJsonArray ages;
            for (int a : b.ages) ages.append(a);
            o.insert("ages", ages);
        }
        if (b.kind == Benefit::Kind::EveryYears) {
            o.insert("every", b.every);
            o.insert("from", b.from);
        }
        if (b.kind == Benefit::Kind::Annuity) {
            o.insert("fromAge", b.fromAge);
            o.insert("years", b.years);
        }
        if (b.premiumsInFirstYear) o.insert("premiumsInFirstYear", true);
        if (b.firstYearShare != 0) o.insert("firstYearShare", b.firstYearShare);
        if (b.untilAge) o.insert("untilAge", b.untilAge);
        if (b.afterAge) o.insert("afterAge", b.afterAge);
        if (b.guaranteedYears) o.insert("guaranteedYears", b.guaranteedYears);
        if (b.growth != 0) o.insert("growth", b.growth);
        if (b.atLeastCashValue) o.insert("orCashValue", true);
        if (b.upTo != 0) o.insert("upTo", b.upTo);
        if (b.joint) o.insert("joint", true);
        benefits.append(o);
    }
    QJsonObject o{{"premiums",
                   QJsonObject{{"perPayment", f.premiums.perPayment},
                               {"paymentsPerYear", f.premiums.paymentsPerYear},
                               {"span", kSpanKeys[static_cast<int>(f.premiums.span)]},
                               {"value", f.premiums.value}}},
                  {"cover", QJsonObject{{"kind", kCoverKeys[static_cast<int>(f.cover.kind)]}, {"value", f.cover.value}}},
                  {"benefits", benefits}};
    if (f.premiums.everyYears > 1) {
        QJsonObject p = o.value("premiums").toObject();
        p.insert("everyYears", f.premiums.everyYears);
        o.insert("premiums", p);
    }
    if (f.insuredAge >= 0) o.insert("insuredAge", f.insuredAge);
    if (f.estimated) o.insert("estimated", true);
    return o;
}

QString ToJsonText(const LineFlows& flows) {
    return QString::fromUtf8(QJsonDocument(ToJson(flows)).toJson(QJsonDocument::Compact));
}

bool FromJson(const QJsonObject& o, LineFlows& f, QString* error) {
    f = LineFlows();
    const QJsonObject p = o.value("premiums").toObject();
    const int span = indexOf(kSpanKeys, p.value("span").toString());
    if (span < 0) return fail(error, QStringLiteral("flows: unknown premium span"));
    f.premiums.span = static_cast<Premiums::Span>(span);
    f.premiums.perPayment = p.value("perPayment").toDouble();
    f.premiums.paymentsPerYear = std::clamp(p.value("paymentsPerYear").toInt(1), 1, 12);
    f.premiums.value = p.value("value").toInt(1);
    f.premiums.everyYears = std::clamp(p.value("everyYears").toInt(1), 1, 10);
    if (!within(f.premiums.perPayment, 0, kMostYuan)) return fail(error, QStringLiteral("flows: premium out of range"));
    const QJsonObject c = o.value("cover").toObject();
    const int cover = indexOf(kCoverKeys, c.value("kind").toString());
    if (cover < 0) return fail(error, QStringLiteral("flows: unknown cover kind"));
    f.cover.kind = static_cast<Cover::Kind>(cover);
    f.cover.value = c.value("value").toInt(1);
    const QJsonArray benefits = o.value("benefits").toArray();
    if (benefits.size() > 200) return fail(error, QStringLiteral("flows: too many benefits"));
    for (const QJsonValue& v : benefits) {
        const QJsonObject b = v.toObject();
        const int kind = indexOf(kKindKeys, b.value("kind").toString());
        const int risk = indexOf(kRiskKeys, b.value("risk").toString());
        if (kind < 0 || risk < 0) return fail(error, QStringLiteral("flows: unknown benefit kind or risk"));
        Benefit x;
        x.kind = static_cast<Benefit::Kind>(kind);
        x.risk = static_cast<Risk>(risk);
        x.amount = b.value("amount").toDouble();
        x.rate = b.value("rate").toDouble();
        x.compound = b.value("compound").toBool();
        for (const QJsonValue& a : b.value("ages").toArray()) x.ages << a.toInt();
        x.every = b.value("every").toInt();
        x.from = b.value("from").toInt(1);
        x.fromAge = b.value("fromAge").toInt();
        x.years = b.value("years").toInt();
        x.premiumsInFirstYear = b.value("premiumsInFirstYear").toBool();
        x.firstYearShare = b.value("firstYearShare").toDouble();
        x.untilAge = b.value("untilAge").toInt();
        x.afterAge = b.value("afterAge").toInt();
        x.guaranteedYears = std::clamp(b.value("guaranteedYears").toInt(), 0, kLastAge);
        x.growth = b.value("growth").toDouble();
        x.atLeastCashValue = b.value("orCashValue").toBool();
        x.upTo = b.value("upTo").toDouble();
        x.joint = b.value("joint").toBool();
        const bool agesOk = x.ages.size() <= kLastAge + 1 && std::all_of(x.ages.begin(), x.ages.end(), anAge);
        if (!within(x.amount, 0, kMostYuan) || !within(x.upTo, 0, kMostYuan) || !within(x.rate, 0, 100) ||
            !within(x.growth, 0, 1) || !within(x.firstYearShare, 0, 100) || !agesOk)
            return fail(error, QStringLiteral("flows: a benefit out of range"));
        f.benefits << x;
    }
    f.insuredAge = o.value("insuredAge").toInt(-1);
    if (f.insuredAge < -1 || f.insuredAge > kLastAge) return fail(error, QStringLiteral("flows: insured age out of range"));
    f.estimated = o.value("estimated").toBool();
    return true;
}

}  // namespace Illustration
