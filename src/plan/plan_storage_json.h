#pragma once
// The plan file shared by tovanel-cli's document and plans commands:
// {"company": 1..5, "header": {the 21 TjihuashuRec fields by name},
//  "basket": [{TInsuRec fields by name}, ...], "user": "...", "date": "YYYY-MM-DD"}.
// Unknown field names are refused so that a misspelt field does not silently go missing.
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

// A TbMakeRec row as a JSON object keyed by column name (lines use lineToJson).
QJsonObject savedPlanToJson(const SavedPlan& row);

}  // namespace PlanJson
