#include "products/renshou/hongtai.h"

#include "products/kit.h"
#include "products/product_session.h"

namespace Products::Hongtai {

namespace {

const QString kMonthly = QStringLiteral("月交");

// Rows: ages 0–5, 6–10, …, 56–60. Columns: for each term 5/10/15/20 years 年交, 趸交, 月交.
const double kFactors[12][12] = {
    {1022.53, 1048.32, 1215.04, 1064.70, 1144.02, 1265.48, 1123.06, 1234.50, 1334.98, 1175.22, 1330.98, 1397.02},
    {1022.68, 1048.75, 1215.90, 1064.92, 1145.32, 1266.08, 1123.22, 1236.67, 1335.34, 1175.30, 1334.03, 1397.24},
    {1022.66, 1048.71, 1215.76, 1064.84, 1145.04, 1265.87, 1123.12, 1236.08, 1335.15, 1175.17, 1333.06, 1397.00},
    {1022.64, 1048.67, 1215.67, 1064.83, 1144.93, 1265.83, 1123.09, 1235.87, 1335.08, 1175.05, 1332.56, 1396.77},
    {1022.64, 1048.67, 1215.68, 1064.82, 1144.94, 1265.80, 1123.01, 1235.72, 1334.88, 1174.74, 1331.81, 1396.23},
    {1022.63, 1048.66, 1215.61, 1064.74, 1144.73, 1265.56, 1122.74, 1234.92, 1334.32, 1174.05, 1329.62, 1395.03},
    {1022.59, 1048.58, 1215.34, 1064.57, 1144.19, 1265.02, 1122.24, 1233.20, 1333.25, 1172.83, 1325.39, 1392.93},
    {1022.51, 1048.38, 1214.84, 1064.25, 1143.20, 1264.08, 1121.39, 1230.22, 1331.45, 1170.82, 1318.32, 1389.46},
    {1022.38, 1048.07, 1213.99, 1063.74, 1141.57, 1262.53, 1120.00, 1225.41, 1328.53, 1167.59, 1307.19, 1383.89},
    {1022.17, 1047.58, 1212.60, 1062.90, 1138.96, 1260.03, 1117.78, 1217.85, 1323.84, 1162.50, 1290.27, 1375.15},
    {1021.87, 1046.78, 1210.37, 1061.56, 1134.84, 1256.01, 1114.25, 1206.31, 1316.45, 0, 0, 0},
    {1021.27, 1045.50, 1206.78, 1059.42, 1128.49, 1249.66, 0, 0, 0, 0, 0, 0},
};

// The sum insured the entered premium buys.
double SumInsured(const Quote& q) {
    const double per = q.session.text("cbPayMethod") == kMonthly ? 100.0 : 1000.0;
    return q.amount() / per * q.rate;
}


}  // namespace

double Factor(int termIndex, int payMethodIndex, int age) {
    if (age < 0 || age > 60 || termIndex < 0 || termIndex > 3 || payMethodIndex < 0 || payMethodIndex > 2) return 0.0;
    const int band = age <= 5 ? 0 : (age - 1) / 5;
    return kFactors[band][termIndex * 3 + payMethodIndex];
}

ProductDecl Declaration() {
    const int renshou = 4;
    ProductDecl d = Product(renshou, "TrenshouhongtaiFm", {"鸿泰两全保险(分红型)"}, "鸿泰两全保险(分红型)", DialogKind::Special);
    d.caption = QStringLiteral("人寿鸿泰分红型");
    ControlDecl premium = PremiumEdit(AmountEdit(QStringLiteral("保费(元)：")));
    premium.digitsOnly = false;  // any key reaches the field; a non-number fails at conversion
    premium.hint = QStringLiteral("输入想交的保费");
    premium.labelColor = QStringLiteral("rgb(0,128,0)");
    const QStringList terms = {"5年", "10年", "15年", "20年"};
    d.controls = {premium, InsuTermCombo(terms), PayMethodCombo({"年交", "趸交", "月交"}), PayTermCombo(terms)};
    // The pay term follows the insurance term and is never the user's choice.
    d.termMirror = true;
    d.onShow = [](ProductSession& s) { s.setEnabled("cbPayTerm", false); };
    d.onChange = [](ProductSession& s, const QString& control) {
        if (control != QLatin1String("cbPayMethod")) return;
        s.setIndex("cbPayTerm", SinglePremium(s) ? -1 : s.index("cbInsuTerm"));
    };
    d.checks = {AgeAtMost(60, "被保险人的年龄已经超过了购买年龄(60岁)。")};
    d.requiredMessage = QStringLiteral("请输入保费！");
    d.source = RateSource::Constant;
    d.constantRate = [](const ProductSession& s) {
        return Factor(s.index("cbInsuTerm"), s.index("cbPayMethod"), s.insuredAge());
    };
    d.refusal = [](const ProductSession& s, const QString&) {
        return QStringLiteral("%1岁不能投保%2期%3").arg(s.insuredAge()).arg(s.text("cbInsuTerm"), s.text("cbPayMethod"));
    };
    d.premium = [](const Quote& q) { return q.amount(); };
    d.record = [](const Quote& q, TInsuRec& rec) {
        rec.Amount = FormatText("%0.2f", {SumInsured(q)});
        if (SinglePremium(q.session)) rec.PayTerm.clear();
    };
    d.benefits = {
        Item("满期保险金：%f元",
             [](const Quote& q) {
                 const double b = SumInsured(q);
                 return Args{SinglePremium(q.session) ? b : LeadingNumber(q.session.text("cbInsuTerm")) * b};
             }),
        Item("身故保险金：无息返还所交保费(因疾病一年内)；%f元%s(一年后)",
             [](const Quote& q) {
                 return Args{SumInsured(q), SinglePremium(q.session) ? QString() : QStringLiteral("×保单年数")};
             }),
        Item("每年从保险公司领取红利(利率由公司每年宣布)"),
    };
    // Everything is paid in the sum the premium bought: at maturity once for each year of cover,
    // on death once for each policy year (once only for a single premium); death in the first
    // year returns the premiums paid.
    d.flows = [](const Quote& q, const TInsuRec& r) {
        using namespace Illustration;
        const double b = SumInsured(q);
        if (SinglePremium(q.session)) return Flows(r, {AtMaturity(b), Level(Risk::Death, b).firstYear()});
        const int years = LeadingNumber(q.session.text("cbInsuTerm"));
        return Flows(r, {AtMaturity(years * b), Growing(Risk::Death, b, 1.0).firstYear()});
    };
    return d;
}

}  // namespace Products::Hongtai
