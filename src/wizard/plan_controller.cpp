/*
 * Implements PlanController over its PlanDraft. Library lookups go to TextLibrary for the draft's
 * company, and pricing, line grouping and illustrations go to Products and Illustration helpers
 * working on draft.basket. save and open pass through PlanStorage and keep planId in step with the
 * draft. open replaces the whole draft and then fills the section texts again from the library by
 * their titles. fromPlanFile builds into a local draft first, so a file that fails leaves the
 * target controller unchanged.
 */
#include "wizard/plan_controller.h"

#include "document/text_library.h"
#include "plan/plan_logic.h"

#include <algorithm>
#include <functional>

namespace {

// The TbInfo flag of a library with texts; empty for the others.
QString sectionFlag(PlanController::Library library) {
    using L = PlanController::Library;
    // Only the four text libraries map to a TbInfo flag; PlanTitle and the agent lists get an
    // empty flag, which makes libraryText return empty for them.
    switch (library) {
    case L::Yinyan: return QStringLiteral("引言");
    case L::Huabaoxian: return QStringLiteral("名家话保险");
    case L::Jieshuyu: return QStringLiteral("结束语");
    case L::InsuChar: return QStringLiteral("保单特色");
    default: return QString();
    }
}

}  // namespace

PlanController::PlanController(int company) { draft.company = company; }

QStringList PlanController::choices(Library library) const {
    QStringList out;
    const int c = company();
    // Plan titles and the three agent lists have their own lookups; the remaining values, the four
    // text libraries, list their section titles by flag.
    switch (library) {
    case Library::PlanTitle:
        for (const TextLibrary::Entry& e : TextLibrary::planTitles(c)) out << e.text;
        return out;
    case Library::AgentCall:
    case Library::TelCall:
    case Library::TelNumber: {
        // Picks the agent list that matches the library: calls, telephone names or telephone
        // numbers.
        const TextLibrary::AgentList list = library == Library::AgentCall ? TextLibrary::AgentList::Call
                                            : library == Library::TelCall ? TextLibrary::AgentList::TelName
                                                                          : TextLibrary::AgentList::Tel;
        for (const TextLibrary::Entry& e : TextLibrary::agentEntries(c, list)) out << e.text;
        return out;
    }
    default:
        for (const TextLibrary::SectionText& t : TextLibrary::sections(c, sectionFlag(library))) out << t.Title;
        return out;
    }
}

QString PlanController::libraryText(Library library, const QString& title) const {
    const QString flag = sectionFlag(library);
    if (flag.isEmpty()) return QString();
    for (const TextLibrary::SectionText& t : TextLibrary::sections(company(), flag)) {
        // Only the given title is trimmed; the first section in the library's order that matches
        // wins.
        if (t.Title == title.trimmed()) return t.Memo1;
    }
    return QString();
}

void PlanController::lookUpTexts() {
    draft.YinyanText = libraryText(Library::Yinyan, draft.YinyanTitle);
    draft.HuabaoxianText = libraryText(Library::Huabaoxian, draft.HuabaoxianTitle);
    draft.JieshuyuText = libraryText(Library::Jieshuyu, draft.JieshuyuTitle);
    draft.InsuCharText = libraryText(Library::InsuChar, draft.InsuCharTitle);
}

QString PlanController::totalLabel() const { return TotalLabelText(draft.total()); }
QString PlanController::monthLabel() const { return MonthLabelText(draft.total()); }

Products::Insured PlanController::insured() const { return insuredOf(draft.InsurantAge, draft.InsurantSex); }

Products::Insured PlanController::insuredOf(const QString& ageText, const QString& sex) {
    int age = -1;
    // Resets to -1 after a failed parse, whatever ageValue may have left in age.
    if (!PlanDraft::ageValue(ageText, &age)) age = -1;
    return {age, sex};
}

Products::QuoteContext PlanController::quoteContext() const { return {company(), insured(), draft.basket}; }

Products::BasketRequote PlanController::requote(const Products::Insured& pricedFor) const {
    return Products::RequoteBasket(draft.basket, company(), pricedFor, insured());
}

int PlanController::lineIndex(const QString& name, const QString& amount) const {
    return FindBasketLine(draft.basket, name, amount);
}

QVector<int> PlanController::linesGoingWith(int index) const {
    return Products::LinesGoingWith(company(), draft.basket, index);
}

void PlanController::removeLine(int index, const QVector<int>& goingWith) {
    QVector<int> all = goingWith;
    all << index;
    // Removing from the highest index down keeps the lower indexes valid. Example: index 2 with
    // goingWith {5, 3} removes 5, then 3, then 2.
    std::sort(all.begin(), all.end(), std::greater<int>());
    for (int i : all) {
        // Indexes outside the basket, such as -1 from lineIndex, are skipped.
        if (i >= 0 && i < draft.basket.size()) draft.basket.removeAt(i);
    }
}

DraftProblem PlanController::save(const QDateTime& when) {
    const DraftProblem problem = draft.checkSave();
    // A refused check returns before anything is stored and leaves planId as it was.
    if (!problem.ok()) return problem;
    SavedPlan row = draft.toSavedPlan();
    row.shijian = when;
    // planId becomes the number PlanStorage returns for the new saved plan.
    planId = PlanStorage::save(company(), row, draft.basket);
    return {};
}

SavedPlan PlanController::open(int id, const Basket& lines) {
    const SavedPlan row = PlanStorage::load(company(), id);
    // The draft is rebuilt from the stored row and the given lines; the texts read from the row
    // are then replaced by lookUpTexts.
    draft = PlanDraft::fromSavedPlan(company(), row, lines);
    planId = id;
    lookUpTexts();
    return row;
}

// Reads the plan's stored lines, then opens with them.
SavedPlan PlanController::open(int id) { return open(id, PlanStorage::lines(company(), id)); }

TjihuashuRec PlanController::header() const {
    const TextLibrary::CompanyInfo info = TextLibrary::companyInfo(company());
    return draft.toHeader(info.About, info.Address);
}

PlanFile PlanController::planFile(const QString& user, const QDate& date) const {
    PlanFile file;
    file.company = company();
    file.header = header();
    file.basket = draft.basket;
    file.user = user;
    file.date = date;
    return file;
}

bool PlanController::fromPlanFile(const PlanFile& file, PlanController& plan, QString* error) {
    PlanDraft d;
    // On failure the target plan is left as it was, and the reason is in *error.
    if (!PlanDraft::fromPlanFile(file, d, error)) return false;
    // Assigning a fresh controller also resets the target's planId to 0.
    plan = PlanController(file.company);
    plan.draft = d;
    return true;
}

Basket PlanController::illustratedBasket() const {
    return Products::WithFlowsRestored(draft.basket, company(), insured());
}

Illustration::PlanIllustration PlanController::illustrate(int age, QString* basisProblem) const {
    // The illustration is computed with whatever basis came back, and a read problem is only
    // reported through basisProblem.
    const Illustration::SampleBasis basis = Illustration::ReadSampleBasis(company(), basisProblem);
    return Illustration::IllustratePlan(illustratedBasket(), age, draft.InsurantSex, basis);
}
