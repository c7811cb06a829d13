#pragma once
// The plan file shared by tovanel-cli's document, illustrate and plans commands; its format is
// documented in docs/plan-file.md and its fields are declared in plan/plan_fields.h. Unknown
// field names are refused so that a misspelt field does not silently go missing.
#include "plan/insu_rec.h"
#include "plan/plan_header.h"
#include "plan/plan_storage.h"

#include <QByteArray>
#include <QDate>
#include <QJsonObject>
#include <QString>

struct PlanFile {
    int company = 0;
    TjihuashuRec header;
    Basket basket;
    QString user;
    QDate date;  // invalid when the file gives none
    // The saved plan it was shown from (plans show), for the reader: saving makes a new plan.
    int ID = 0;
    QString saved;
};

namespace PlanJson {

QJsonObject lineToJson(const TInsuRec& line);
bool lineFromJson(const QJsonObject& object, TInsuRec& line, QString* error);

QJsonObject headerToJson(const TjihuashuRec& header);
bool headerFromJson(const QJsonObject& object, TjihuashuRec& header, QString* error);

QJsonObject toJson(const PlanFile& plan);
bool fromJson(const QByteArray& text, PlanFile& plan, QString* error);
bool readFile(const QString& path, PlanFile& plan, QString* error);

// The TbMakeRec row that saving this plan writes (totals are left to PlanStorage::save), as
// PlanDraft makes it: fengge is the style without the company's prefix (another insurer's is
// an error), the library columns take the titles, InsurantAge the value of the age text (an
// error when it is not a whole number of years).
bool savedPlanFrom(const PlanFile& plan, SavedPlan& row, QString* error);

}  // namespace PlanJson
