#include "products/kit.h"

#include "plan/money_text.h"
#include "products/product_session.h"

namespace Products {

ProductDecl Product(int company, const QString& dialogClass, const QStringList& pickerNames, const QString& insuName,
                    DialogKind kind) {
    ProductDecl d;
    d.company = company;
    d.dialogClass = dialogClass;
    d.pickerNames = pickerNames;
    d.insuName = insuName;
    d.kind = kind;
    return d;
}

ControlDecl PayMethodCombo(const QStringList& items, int start) {
    return Combo(QStringLiteral("cbPayMethod"), QStringLiteral("交费方式："), items, start);
}

ControlDecl PayTermCombo(const QStringList& items, int start) {
    return Combo(QStringLiteral("cbPayTerm"), QStringLiteral("交费期间："), items, start);
}

ControlDecl InsuTermCombo(const QStringList& items, int start) {
    return Combo(QStringLiteral("cbInsuTerm"), QStringLiteral("保险期间："), items, start);
}

ControlDecl WorkTypeCombo(int classes) {
    static const QStringList all = {QStringLiteral("第一类"), QStringLiteral("第二类"), QStringLiteral("第三类"),
                                    QStringLiteral("第四类"), QStringLiteral("第五类"), QStringLiteral("第六类")};
    return Combo(QStringLiteral("cbWorkType"), QStringLiteral("职业类别："), all.mid(0, classes));
}

bool SinglePremium(const ProductSession& s) { return s.text(QStringLiteral("cbPayMethod")) == QStringLiteral("趸交"); }

void OneYearRecord(const Quote&, TInsuRec& rec) {
    rec.InsuTerm = QStringLiteral("一年");
    rec.PayTerm = QStringLiteral("一年");
    rec.PayMethod = QStringLiteral("年交");
}

Illustration::LineFlows Flows(const TInsuRec& rec, const QVector<Illustration::Benefit>& benefits) {
    Illustration::LineFlows flows = Illustration::TermsOf(rec);
    flows.benefits = benefits;
    return flows;
}

int LeadingNumber(const QString& text) {
    int n = 0;
    bool seen = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            n = n * 10 + c.digitValue();
            seen = true;
        } else if (seen) {
            break;
        }
    }
    return n;
}

QString InstalmentSentence(int startAge, int getMethod, int getYears, double amount) {
    const QString text = TwoDecimalsText(amount);
    if (getMethod == 2) return text + QStringLiteral("元，") + QString::number(startAge) + QStringLiteral("岁时一次性领取");
    const int instalments = getMethod == 1 ? 12 * getYears : getYears;
    return text + (getMethod == 1 ? QStringLiteral("元/月，从") : QStringLiteral("元/年，从")) +
           QString::number(startAge) + QStringLiteral("岁领至") + QString::number(startAge + getYears - 1) +
           QStringLiteral("岁，共领取") + TwoDecimalsText(amount * instalments) + QStringLiteral("元");
}

double ByAgeBand(int age, const QVector<std::pair<int, double>>& bands) {
    for (const auto& band : bands)
        if (age <= band.first) return band.second;
    return 0.0;
}

std::function<double(const ProductSession&)> RateByWorkType(QVector<double> rates) {
    return [rates](const ProductSession& s) {
        const int i = s.index(QStringLiteral("cbWorkType"));
        return (i >= 0 && i < rates.size()) ? rates[i] : 0.0;
    };
}

void TypedRateByClass(ProductDecl& d, QVector<double> presets, const QString& message) {
    d.ratePreset = std::move(presets);
    d.source = RateSource::Typed;
    d.rateControl = QStringLiteral("edFee");
    d.rateMessage = message;
}

}  // namespace Products
