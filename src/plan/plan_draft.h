#pragma once
// The plan being edited, without widgets: what the plan form's two pages hold, its checks with
// the messages the user sees, and its conversions to and from the saved plan, the plan header
// and the plan file. The plan form, tovanel-cli plans and tovanel-cli document share it.
#include "plan/insu_rec.h"
#include "plan/plan_header.h"
#include "plan/plan_storage.h"
#include "plan/plan_storage_json.h"

#include <QDate>
#include <QString>

// What a check refused: the message as the user sees it and the field that gets the focus.
struct DraftProblem {
    enum class Field { None, HoldName, InsurantAge };
    QString message;  // empty when the check passed
    Field focus = Field::None;
    bool ok() const { return message.isEmpty(); }
};

class PlanDraft {
public:
    int company = 0;  // CompanyIndex of the insurer the plan is for
    // Page 1, as typed
    QString HoldName;
    QString InsurantName;
    QString InsurantSex;
    QString InsurantAge;
    Basket basket;
    QString InsuCharTitle;
    QString InsuCharText;
    // Page 2
    QString fengge;  // style name without the insurer prefix
    QString PlanTitle;
    QString YinyanTitle;
    QString YinyanText;
    QString HuabaoxianTitle;
    QString HuabaoxianText;
    QString JieshuyuTitle;
    QString JieshuyuText;
    QString AgentCall;
    QString TelCall;
    QString TelNumber;

    // Fees are yuan of one payment; beyond this a fee is a typing or file error, and the
    // totals and their texts stay exact enough to print.
    static constexpr double MaxFee = 1e12;

    // The insured's age from its text: digits only (blanks around them allowed), at most three.
    static bool ageValue(const QString& text, int* age);

    double total() const;

    // Before the product picker opens: the products are priced for the insured's age.
    DraftProblem checkAdd() const;
    // Before leaving page 1 and before finishing.
    DraftProblem checkPageOne() const;
    // Before saving: required fields, a basket, an age that is a number, fees that are amounts.
    DraftProblem checkSave() const;
    // Before a document is made from a plan file, which needs no age: one that is given must
    // be a number, and the fees amounts.
    DraftProblem checkDocument() const;
    // Fees a plan file can carry but no product dialog makes: infinite, not a number, too large.
    DraftProblem checkFees() const;
    // The message with the plan-file field it is about, for tovanel-cli.
    QString fileMessage(const DraftProblem& problem) const;

    // The TbMakeRec row that saving writes (after checkSave; totals are the storage's).
    SavedPlan toSavedPlan() const;
    static PlanDraft fromSavedPlan(int company, const SavedPlan& row, const Basket& lines);

    // The header the finish builds; the totals always come from the basket.
    TjihuashuRec toHeader(const QString& companyAbout, const QString& companyAddress) const;

    // The plan file: its StyleCode may carry the company's prefix or none; another insurer's
    // prefix is refused. The header's totals are not read: they follow from the basket.
    static bool fromPlanFile(const PlanFile& file, PlanDraft& draft, QString* error);
    PlanFile toPlanFile(const QString& companyAbout, const QString& companyAddress, const QString& user = QString(),
                        const QDate& date = QDate()) const;
};
