// The reference deck: every product of every insurer quoted on its sample cases and, where its
// lines state their flows, illustrated, compared with the reviewed outputs under reference/.
// A change that moves a figure shows up here as a readable difference; scripts/regenerate-deck.sh
// writes the outputs anew and shows what moved, for review before it is committed.
#include "data/insurers.h"
#include "illustration/illustration.h"
#include "plan/money_text.h"
#include "plan/rounding.h"
#include "products_test_support.h"
#include "support/test_data.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

using namespace Products;

// Each deck entry must stay on one line, because the comparison goes line by line. The list markup
// becomes separators, so "<li>A</li><li>B</li>" reads "A / B", and newlines become spaces.
QString oneLine(QString text) {
    text.replace(QStringLiteral("</li><li>"), QStringLiteral(" / "));
    text.remove(QStringLiteral("<li>"));
    text.remove(QStringLiteral("</li>"));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The years a deck shows of a line: the first five, every tenth, and the last.
bool shownYear(int year, int last) { return year <= 5 || year % 10 == 0 || year == last; }

// One illustrated year per deck line. The joint column appears only when non-zero, and the three
// cumulative dividend columns only for participating lines.
QString rowText(const Illustration::YearRow& r, bool dividends) {
    using Illustration::IllustrationMoney;
    QString text = QStringLiteral("    %1 age %2 | prem %3 cum %4 | death %5 | surv %6 cum %7 | cash %8")
                       .arg(r.year)
                       .arg(r.age)
                       .arg(IllustrationMoney(r.premium), IllustrationMoney(r.cumulativePremium),
                            IllustrationMoney(r.deathBenefit), IllustrationMoney(r.survival),
                            IllustrationMoney(r.cumulativeSurvival), IllustrationMoney(r.cashValue));
    if (r.jointDeath != 0) text += QStringLiteral(" | joint %1").arg(IllustrationMoney(r.jointDeath));
    if (dividends)
        text += QStringLiteral(" | div %1 %2 %3")
                    .arg(IllustrationMoney(r.cumulativeDividend[0]), IllustrationMoney(r.cumulativeDividend[1]),
                         IllustrationMoney(r.cumulativeDividend[2]));
    return text;
}

// The deck of one insurer, as text.
QString deckOf(int company) {
    const Insurer* insurer = Insurers::find(company);
    QStringList out = {QStringLiteral("# Reference deck: %1 (company %2)").arg(insurer->companyName).arg(company),
                       QStringLiteral("# Sample rates and the sample basis; regenerate with scripts/regenerate-deck.sh.")};
    for (const QString& rule : RoundingRules()) out << QStringLiteral("# rounding: ") + rule;
    // Each case gets a blank line and a heading starting "==", which the comparison uses to name
    // where a difference lies. Each line then gets its fields, its benefit, and either "no flows"
    // or its cover and paying years, summary and chosen rows.
    for (const SampleCase& c : SampleCases(company)) {
        out << QString();
        out << QStringLiteral("== %1 (%2) · %3 %4岁%5")
                   .arg(c.decl->pickerNames.value(0), c.decl->dialogClass, c.sex)
                   .arg(c.age)
                   .arg(c.payModeText.isEmpty() ? QString() : QStringLiteral(" · ") + c.payModeText);
        const Outcome out1 = RunSampleCase(c, company);
        if (out1.message) out << QStringLiteral("  message: ") + out1.message->text;
        for (const TInsuRec& line : out1.lines) {
            out << QStringLiteral("  line %1 | %2 | %3 | %4 | %5 | fee %6")
                       .arg(line.InsuName, line.Amount, line.InsuTerm, line.PayTerm, line.PayMethod,
                            GeneralFloatText(line.Fee));
            if (!line.Benefit.isEmpty()) out << QStringLiteral("    benefit: ") + oneLine(line.Benefit);
            const Illustration::LineIllustration ill =
                Illustration::IllustrateLine(line, c.age, c.sex, Illustration::SampleBasis());
            if (ill.leftOut) {
                out << QStringLiteral("    no flows");
                continue;
            }
            out << QStringLiteral("    years %1, paying %2%3").arg(ill.coverYears).arg(ill.payingYears).arg(
                       ill.participating ? QStringLiteral(", participating") : QString());
            QStringList summary;
            for (const auto& item : Illustration::ProtectionSummary({line}, c.age, c.sex)) summary << item.text;
            if (!summary.isEmpty()) out << QStringLiteral("    summary: ") + summary.join(QStringLiteral("；"));
            // Row count stands in for the last year. With 23 rows the deck shows years 1–5, 10, 20
            // and 23.
            for (const auto& r : ill.rows)
                if (shownYear(r.year, ill.rows.size())) out << rowText(r, ill.participating);
        }
    }
    // The text ends with a newline, so the file's last split element is empty on both sides.
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString deckPath(int company) {
    // Each insurer's deck file is named by its style prefix inside the deck folder.
    return QStringLiteral(TOVANEL_DECK_DIR "/deck_%1.txt").arg(Insurers::find(company)->stylePrefix);
}

class ReferenceDeck : public DataTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReferenceDeck, ProductsQuoteAndIllustrateAsReviewed) {
    const int company = GetParam();
    const QString now = deckOf(company);
    const QString path = deckPath(company);
    // With TOVANEL_WRITE_DECK=1 the deck is written instead of compared. QSaveFile replaces the
    // file only on commit, so a failed write leaves the reviewed deck intact.
    if (qEnvironmentVariable("TOVANEL_WRITE_DECK") == QLatin1String("1")) {
        QDir().mkpath(QStringLiteral(TOVANEL_DECK_DIR));
        QSaveFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(now.toUtf8());
        ASSERT_TRUE(f.commit()) << path.toStdString();
        return;
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString() << ": run scripts/regenerate-deck.sh";
    const QStringList reviewed = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    const QStringList current = now.split(QLatin1Char('\n'));
    // Name the case of each differing line, and stop after a screenful.
    QString caseHeading;
    int shown = 0;
    for (int i = 0; i < std::max(reviewed.size(), current.size()) && shown < 20; ++i) {
        // value(i) yields an empty string past the end, so extra or missing lines show against an
        // empty side.
        const QString a = reviewed.value(i), b = current.value(i);
        // The heading comes from the current text, so a failure names the case as it is now.
        if (b.startsWith(QStringLiteral("=="))) caseHeading = b;
        if (a == b) continue;
        ADD_FAILURE() << path.toStdString() << ":" << i + 1 << " in " << caseHeading.toStdString() << "\n  reviewed: "
                      << a.toStdString() << "\n  now:      " << b.toStdString();
        ++shown;
        // When the counts differ, every later line is shifted, so only the first difference is
        // reported. Otherwise at most 20 are.
        if (reviewed.size() != current.size()) break;  // a line added or dropped moves all below
    }
}

// Names each instance by the insurer's style prefix instead of a number.
std::string insurerName(const ::testing::TestParamInfo<int>& info) {
    return Insurers::find(info.param)->stylePrefix.toStdString();
}

// The range end is exclusive, so LastWithWizard itself is included.
INSTANTIATE_TEST_SUITE_P(AllInsurers, ReferenceDeck, ::testing::Range(Insurers::First, Insurers::LastWithWizard + 1),
                         insurerName);

}  // namespace
