#pragma once
// The plan form's work without widgets: the plan being edited (the entry as typed and the
// basket), its checks, totals, the library choices, the insured its lines are priced for,
// saving and opening, the proposal's header and the illustration. The plan form binds its
// controls to it; tovanel-cli drives it for plans, document and illustrate.
#include "illustration/illustration.h"
#include "plan/plan_draft.h"
#include "plan/plan_header.h"
#include "plan/plan_storage.h"
#include "plan/plan_storage_json.h"
#include "products/quote_context.h"
#include "products/requote.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class PlanController {
public:
    explicit PlanController(int company);

    int company() const { return draft.company; }
    PlanDraft draft;
    int planId = 0;  // the saved plan last saved or opened; 0 for none

    // The libraries the plan chooses its texts from; agent lists choose values, not texts.
    enum class Library { PlanTitle, Yinyan, Huabaoxian, Jieshuyu, InsuChar, AgentCall, TelCall, TelNumber };
    // The entries in the order they were entered. DataError when the database fails.
    QStringList choices(Library library) const;
    // The text filed under a title (the one entered first when two share it); empty for none
    // and for libraries without texts.
    QString libraryText(Library library, const QString& title) const;
    // The draft's texts looked up again under its titles, as a reopened plan shows them.
    void lookUpTexts();

    // "合计：…元" and "每月：…元" of the basket.
    QString totalLabel() const;
    QString monthLabel() const;

    // The insured the page shows: age -1 while it is not a number.
    Products::Insured insured() const;
    static Products::Insured insuredOf(const QString& ageText, const QString& sex);
    // What a product dialog opened from this plan quotes for.
    Products::QuoteContext quoteContext() const;
    // The basket priced for the page's insured, when its lines were priced for `pricedFor`.
    Products::BasketRequote requote(const Products::Insured& pricedFor) const;

    // The basket line the list shows with this name and amount; -1 for none.
    int lineIndex(const QString& name, const QString& amount) const;
    // The lines that go when that line is deleted: the free lines it brought and, for the last
    // main policy, the riders (Products::LinesGoingWith). DataError when the database fails.
    QVector<int> linesGoingWith(int index) const;
    // Removes the line and the lines going with it.
    void removeLine(int index, const QVector<int>& goingWith);

    // The save checks, then one new saved plan: planId is its number and the basket's lines
    // carry it. A refused check is returned and nothing is saved; DataError when the database
    // fails (nothing half-written).
    DraftProblem save(const QDateTime& when = QDateTime::currentDateTime());
    // A saved plan with these lines becomes the draft, its texts looked up again; the stored
    // row is returned (its totals as saved). DataError when there is no such plan.
    SavedPlan open(int id, const Basket& lines);
    SavedPlan open(int id);

    // The proposal's header: the draft with the insurer's own introduction and address.
    TjihuashuRec header() const;
    // The plan as a plan file (what plans show prints and document reads).
    PlanFile planFile(const QString& user = QString(), const QDate& date = QDate()) const;
    // A plan file becomes the draft (its header's texts as given). False with the reason when
    // the file's company or style is not this plan's.
    static bool fromPlanFile(const PlanFile& file, PlanController& plan, QString* error);

    // The basket with figures by year for every line that can have them (older lines get them
    // back from their products), for the illustration and the proposal.
    Basket illustratedBasket() const;
    // The benefit illustration of the draft's insured on the insurer's sample basis; a basis
    // that could not be read is described in *basisProblem.
    Illustration::PlanIllustration illustrate(int age, QString* basisProblem = nullptr) const;
};
