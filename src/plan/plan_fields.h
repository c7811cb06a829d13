#pragma once
// Every field of a plan, declared once: the header's fields and a basket line's, each with its
// plan-file key, the database column that saves it, the plan form's control and the proposal's
// bookmarks. The draft, the saved-plan store, the plan file, the CLI, the plan form and the
// document read these tables instead of naming the fields again.
#include "plan/insu_rec.h"
#include "plan/plan_header.h"

#include <QString>
#include <QStringList>
#include <vector>

class PlanDraft;
struct SavedPlan;

struct PlanField {
    enum class Kind {
        Text,          // typed by the agent
        Age,           // the insured's age: a whole number of years when saved
        Style,         // the style; the header and the plan file carry the insurer's prefix
        LibraryTitle,  // a library title: saved; its text is looked up again when reopened
        LibraryText,   // a library text: never saved
        InsurerFact,   // the insurer's own text, from its database
        Total,         // follows from the basket
    };
    const char* key;     // the plan file's and the header's name
    const char* column;  // its TbMakeRec column; nullptr when it is not saved
    Kind kind;
    QString TjihuashuRec::*header;
    QString PlanDraft::*draft;  // nullptr for insurer facts and totals
    QString SavedPlan::*saved;  // nullptr for columns that are not texts and fields not saved
    const char* control;        // the plan form's control; nullptr when it has none
    QStringList bookmarks;      // where the proposal prints it
    bool trimmedWhenSaved;      // blanks around it are dropped in the saved row
    bool trimmedInHeader;       // and in the header the finish builds

    QString keyName() const { return QString::fromLatin1(key); }
};

// The header's 21 fields in TjihuashuRec order.
const std::vector<PlanField>& PlanHeaderFields();
// The field of a plan-file key; nullptr for an unknown one.
const PlanField* PlanHeaderField(const QString& key);

struct LineField {
    enum class Kind {
        Text,
        Money,       // Fee: yuan of one payment
        PlanNumber,  // SID
        Optional,    // a text kept only on lines that have it (DialogClass)
        Object,      // a JSON object (Inputs, Flows), stored as its compact text
    };
    const char* key;  // the plan file's name and the TbReport column alike
    Kind kind;
    QString TInsuRec::*text;  // nullptr for Fee and SID
    // Added to TbReport after the first saved plans: a database may lack these columns.
    bool laterColumn;

    QString keyName() const { return QString::fromLatin1(key); }
};

// A basket line's fields in TbReport order.
const std::vector<LineField>& PlanLineFields();
const LineField* PlanLineField(const QString& key);
