#include "products/taiping/wushiyiwai.h"

#include "products/kit.h"
#include "products/product_session.h"

namespace Products {
namespace Wushiyiwai {

namespace {
using Table = double[3][6];  // 年交; 趸交 10年; 趸交 15年

double pick(const Table& t, int payMethod, int payTerm, int workType) {
    if (workType < 0 || workType > 5 || payMethod < 0 || payMethod > 1) return 0.0;
    if (payMethod == 0) return t[0][workType];
    return payTerm == 1 ? t[2][workType] : payTerm == 0 ? t[1][workType] : 0.0;
}

// The amount fields have no key filter: each sheet keeps its own controls, the second with a "1".
QVector<ControlDecl> sheet(const QString& sheetName, const QString& caption, const QString& suffix) {
    ControlDecl amount = DigitsEdit("edInsuAmount" + suffix, "保额(元)：", 8, false);
    amount.digitsOnly = false;
    return {Sheet(sheetName, caption),
            amount,
            Combo("cbPayMethod" + suffix, "交费方式：", {"年交", "趸交"}),
            Combo("cbPayTerm" + suffix, "交费期间：", {"10年", "15年"}),
            Combo("cbInsuTerm" + suffix, "保险期间：", {"一年"}),
            Combo("cbWorkType" + suffix, "职业级别：", {"第一类", "第二类", "第三类", "第四类", "第五类", "第六类"})};
}

// OK: an empty family amount becomes "0" and costs nothing; a typed one is read here.
std::optional<Message> readFamily(ProductSession& s, Quote&) {
    QString typed = s.text("edInsuAmount1").trimmed();
    if (typed.isEmpty()) {
        s.state("edInsuAmount1").text = QStringLiteral("0");
        typed = QStringLiteral("0");
    }
    const auto amount = ParseInteger(typed);
    if (!amount) return ErrorMessage(ConversionError(typed));
    s.values["family"] = static_cast<double>(*amount);
    return std::nullopt;
}
}  // namespace

double InsuredRate(int payMethod, int payTerm, int workType) {
    static const Table t = {{2.2, 2.8, 4.4, 5.6, 8.4, 11.2}, {20, 25, 40, 50, 75, 100}, {28, 36, 56, 70, 105, 140}};
    return pick(t, payMethod, payTerm, workType);
}

double FamilyRate(int payMethod, int payTerm, int workType) {
    static const Table t = {{2, 2.5, 4, 5, 7.5, 10}, {18, 22, 36, 45, 67.5, 90}, {25, 32, 51, 63, 94.5, 126}};
    return pick(t, payMethod, payTerm, workType);
}

ProductDecl Declaration() {
    ProductDecl d = Product(2, "TwushiyiwaishanghaiFm", {"太平无事意外伤害保险"}, "无事意外伤害保险");
    d.controls = sheet("Tab95Sheet1", "被保险人", QString()) + sheet("Tab95Sheet2", "直系亲属", "1");
    // 趸交's rates depend on the term, so the pay term stays open under every pay method.
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control == QLatin1String("cbPayMethod")) s.setIndex("cbPayTerm", 0);
        if (control == QLatin1String("cbPayMethod1")) s.setIndex("cbPayTerm1", 0);
    };
    d.checks = {AgeBetween(18, 60, "被保险人的年龄已经超过了购买年龄(60岁)或不到购买年龄(18岁)。")};
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        return InsuredRate(s.index("cbPayMethod"), s.index("cbPayTerm"), s.index("cbWorkType"));
    };
    d.payout.compute = readFamily;  // no link: OK only
    d.premium = [](const Quote& q) {
        const ProductSession& s = q.session;
        return static_cast<double>(q.A) / 1000 * q.rate +
               s.values.value("family") / 1000 * FamilyRate(s.index("cbPayMethod1"), s.index("cbPayTerm1"), s.index("cbWorkType1"));
    };
    d.benefits = {Item("残疾保险金%d—%d元", [](const Quote& q) { return Args{PercentOf(q.A, 10), q.A}; }),
                  ItemA("身故保险金%d元"),
                  Item("残疾保障特别给付金%d元/年，共给付10年", [](const Quote& q) { return Args{PercentOf(q.A, 10)}; })};
    // The line is recorded as one year's cover and is illustrated as such. The special payment
    // after a disability is stated as its ten instalments at once. The family's part is in the
    // premium only: its cover is not told.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        using namespace Illustration;
        LineFlows f = Flows(r, {Level(Risk::AccidentDeath, q.A), Level(Risk::Disability, q.A),
                                Level(Risk::Disability, 10 * PercentOf(q.A, 10))});
        return f;
    };
    return d;
}

}  // namespace Wushiyiwai
}  // namespace Products
