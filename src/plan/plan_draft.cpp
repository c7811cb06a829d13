/*
 * Holds the plan as the texts the form shows and checks it, each check returning a DraftProblem
 * whose empty message means it passed. The conversions to and from the saved row, the header and
 * the plan file all walk PlanHeaderFields and copy through its member pointers, so a field moves
 * only where both sides have a pointer. The saved age is the exception and goes through ageValue.
 * Totals are never read back: toHeader derives them from the basket each time.
 */
#include "plan/plan_draft.h"

#include "data/insurers.h"
#include "plan/money_text.h"
#include "plan/plan_fields.h"
#include "plan/plan_logic.h"

#include <cmath>

namespace {

DraftProblem problem(const QString& message, DraftProblem::Field focus = DraftProblem::Field::None) {
    return DraftProblem{message, focus};
}

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// NaN and infinities fail isfinite; any magnitude of 1e12 or more fails too, while negative fees
// below that pass.
bool isAmount(double fee) { return std::isfinite(fee) && std::fabs(fee) < PlanDraft::MaxFee; }

}  // namespace

// Accepts one to three ASCII digits after trimming, so 0 to 999: " 45 " gives 45, while "4a" and
// "1000" fail. On failure *age is left as it was, and a null age pointer only tests the text.
bool PlanDraft::ageValue(const QString& text, int* age) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 3) return false;
    int n = 0;
    for (const QChar c : t) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
        n = n * 10 + (c.unicode() - '0');
    }
    if (age) *age = n;
    return true;
}

double PlanDraft::total() const { return BasketTotal(basket); }

DraftProblem PlanDraft::checkAdd() const {
    // Blank is tested before non-numeric so each gets its own message.
    if (InsurantAge.trimmed().isEmpty()) return problem(QStringLiteral("请先填写被保险人年龄！"));
    // Only digits can be typed; a pasted text lands here.
    if (!ageValue(InsurantAge, nullptr))
        return problem(QStringLiteral("被保险人年龄必须是数字！"), DraftProblem::Field::InsurantAge);
    return {};
}

// The first failing test wins, in this order; the age is only required here, not parsed, and fees
// are not checked.
DraftProblem PlanDraft::checkPageOne() const {
    if (HoldName.trimmed().isEmpty()) return problem(QStringLiteral("请输入投保人称谓！"), DraftProblem::Field::HoldName);
    if (InsurantAge.trimmed().isEmpty())
        return problem(QStringLiteral("请填入被保险人年龄！"), DraftProblem::Field::InsurantAge);
    if (basket.isEmpty()) return problem(QStringLiteral("请先添加险种！"));
    if (InsuCharText.isEmpty())
        return problem(QStringLiteral("请选择保单特色。如果没有合适的特色请到\n“设置”-->“保单特色”录入后再进行选择。"));
    return {};
}

DraftProblem PlanDraft::checkSave() const {
    // The age is not trimmed here, so an age of blanks only gets past this test and is refused by
    // ageValue below with the digits message.
    if (HoldName.trimmed().isEmpty() || InsurantAge.isEmpty())
        return problem(QStringLiteral("请先填写完必填信息！"), DraftProblem::Field::HoldName);
    if (basket.isEmpty()) return problem(QStringLiteral("没有添加险种，不能保存！"));
    // Only digits can be typed into the age; a pasted text would be stored as 0.
    if (!ageValue(InsurantAge, nullptr))
        return problem(QStringLiteral("被保险人年龄必须是数字！"), DraftProblem::Field::InsurantAge);
    return checkFees();
}

DraftProblem PlanDraft::checkDocument() const {
    if (!InsurantAge.trimmed().isEmpty() && !ageValue(InsurantAge, nullptr))
        return problem(QStringLiteral("被保险人年龄必须是数字！"), DraftProblem::Field::InsurantAge);
    return checkFees();
}

// Reports the first bad line by its 1-based number. The total is checked as well because lines
// under the limit can still sum past it: a monthly fee of 9e11 counts 12 times, 1.08e13, and
// fails.
DraftProblem PlanDraft::checkFees() const {
    for (int i = 0; i < basket.size(); ++i)
        if (!isAmount(basket[i].Fee))
            return problem(QStringLiteral("basket line %1: Fee must be a finite number of yuan, less than 1e12 in size")
                               .arg(i + 1));
    if (!isAmount(total())) return problem(QStringLiteral("basket: the total of the fees must be less than 1e12 yuan"));
    return {};
}

// Adds the raw header values so a plan-file user sees what was read; a problem without a field
// comes back unchanged.
QString PlanDraft::fileMessage(const DraftProblem& p) const {
    switch (p.focus) {
    case DraftProblem::Field::HoldName:
        return QStringLiteral("%1 (header HoldName \"%2\", InsurantAge \"%3\")").arg(p.message, HoldName, InsurantAge);
    case DraftProblem::Field::InsurantAge:
        return QStringLiteral("%1 (header InsurantAge \"%2\")").arg(p.message, InsurantAge);
    case DraftProblem::Field::None:
        break;
    }
    return p.message;
}

// Copies only fields that have both a saved and a draft member; the age has no saved text and is
// parsed into the row's integer, which succeeds after checkSave has passed.
SavedPlan PlanDraft::toSavedPlan() const {
    SavedPlan row;
    for (const PlanField& f : PlanHeaderFields()) {
        if (f.saved && f.draft) row.*f.saved = f.trimmedWhenSaved ? (this->*f.draft).trimmed() : this->*f.draft;
    }
    ageValue(InsurantAge, &row.InsurantAge);
    return row;
}

// Library texts have no saved member and stay empty here; the age returns as its number, so " 045"
// saved as 45 reopens as "45".
PlanDraft PlanDraft::fromSavedPlan(int company, const SavedPlan& row, const Basket& lines) {
    // Only the library titles are stored; their texts are looked up again when shown.
    PlanDraft d;
    d.company = company;
    for (const PlanField& f : PlanHeaderFields()) {
        if (f.saved && f.draft) d.*f.draft = row.*f.saved;
    }
    d.InsurantAge = QString::number(row.InsurantAge);
    d.basket = lines;
    return d;
}

// Copies every field the draft has (insurer facts and totals have none), then fills those from the
// arguments and the basket. A total of 1500.5 gives "1500.50" and a month of "125.04". An unknown
// company leaves StyleCode without a prefix.
TjihuashuRec PlanDraft::toHeader(const QString& companyAbout, const QString& companyAddress) const {
    const Insurer* insurer = Insurers::withWizard(company);
    TjihuashuRec h;
    for (const PlanField& f : PlanHeaderFields()) {
        if (f.draft) h.*f.header = f.trimmedInHeader ? (this->*f.draft).trimmed() : this->*f.draft;
    }
    h.StyleCode = (insurer ? insurer->stylePrefix : QString()) + fengge;
    h.CompanyAbout = companyAbout;
    h.CompanyAddress = companyAddress;
    const double sum = total();
    h.TotalFeeText = MoneyText(sum);
    h.MonthFeeText = MonthFeeText(sum);
    return h;
}

bool PlanDraft::fromPlanFile(const PlanFile& file, PlanDraft& d, QString* error) {
    const Insurer* insurer = Insurers::withWizard(file.company);
    if (!insurer) return fail(error, QStringLiteral("\"company\" must be 1 to 5"));
    const TjihuashuRec& h = file.header;
    QString style = h.StyleCode.trimmed();
    // The first two characters are looked up as an insurer prefix: this company's is stripped
    // ("rs风格一" becomes "风格一"), another's is refused, and a style that no insurer owns is kept
    // whole.
    if (const Insurer* owner = Insurers::byStylePrefix(style.left(2))) {
        if (owner != insurer)
            return fail(error, QStringLiteral("style code %1 is not company %2's (%3)")
                                   .arg(style)
                                   .arg(file.company)
                                   .arg(insurer->stylePrefix));
        style.remove(0, 2);
    }
    // Reset only after every check has passed, so a refused file leaves the caller's draft
    // untouched.
    d = PlanDraft();
    d.company = file.company;
    for (const PlanField& f : PlanHeaderFields()) {
        if (f.draft) d.*f.draft = h.*f.header;
    }
    d.fengge = style;
    d.basket = file.basket;
    return true;
}

// The header comes from toHeader, so the file's totals always match its basket.
PlanFile PlanDraft::toPlanFile(const QString& companyAbout, const QString& companyAddress, const QString& user,
                               const QDate& date) const {
    PlanFile f;
    f.company = company;
    f.header = toHeader(companyAbout, companyAddress);
    f.basket = basket;
    f.user = user;
    f.date = date;
    return f;
}
