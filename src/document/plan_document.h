#pragma once
// The proposal document: a style template (Report/<style code>.docx) with its bookmarks
// filled from the plan header and the product table built from the basket. No widgets.
#include "illustration/illustration.h"
#include "plan/insu_rec.h"
#include "plan/plan_header.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

struct PlanDocumentInput {
    PlanDocumentInput() = default;
    PlanDocumentInput(TjihuashuRec h, Basket b, QString user, QDate d)
        : header(std::move(h)), basket(std::move(b)), userName(std::move(user)), date(d) {}

    TjihuashuRec header;
    Basket basket;
    QString userName;  // the logged-in user (book4, book15)
    QDate date;        // book18
    // For the illustration pages of a template that has them: the insurer's sample basis.
    Illustration::SampleBasis basis;
};

// Bookmarks a template may hold for the illustration pages; a template without them builds as
// before. book20 the insured, book21 the cover of each line, book22 the protection by risk,
// book23 the illustration table, book24 the chart, book25 the note on the sample basis.
const QStringList& PlanIllustrationBookmarkNames();

// The chart's size in the document, in EMU (16 cm × 8 cm).
constexpr qint64 kChartWidthEmu = 5760000;
constexpr qint64 kChartHeightEmu = 2880000;

// One line per "<li>…</li>" item of a benefit text, joined by '\r'; nothing after the last.
QString BenefitLinesToText(const QString& benefit);

// Every bookmark a template must hold: book1 to book19 without book10.
const QStringList& PlanBookmarkNames();

// The texts written into the bookmarks (those of the plan's fields and the agent's name and the
// date), in the order they are filled: book12, the table, comes before book1, which is last.
QVector<QPair<QString, QString>> PlanBookmarkTexts(const PlanDocumentInput& input);

// The user name written beside the agent alias (book4, book15), and whether the brackets the
// template puts around it stay: only when both are given and the alias does not already hold
// the name. "小李（李文华）", but "李文华（泰康人寿业务经理）" alone and never "（）".
struct AgentName {
    QString text;
    bool bracketed = false;
};
AgentName AgentNameBesideAlias(const QString& alias, const QString& userName);

// The date as it appears in the plan: 2004年03月09日.
QString PlanDateText(const QDate& date);

// Table columns in points, and their headings.
extern const int kPlanTableWidthsPt[4];
extern const char* const kPlanTableHeadings[4];

struct PlanBuildResult {
    QByteArray docx;
    QString error;  // a message for the user; empty on success
    bool ok() const { return error.isEmpty(); }
};

// AppPath + "Report/" + style code + ".docx"; empty when the code is empty or would leave
// the Report folder.
QString PlanTemplatePath(const QString& appPath, const QString& styleCode);

// The most read from a template, and the most any of its parts may unpack to: real templates
// are a few hundred kB, and a larger file is taken for a wrong file, not read to the end.
constexpr qint64 kMaxTemplateBytes = 32 * 1024 * 1024;

// Fills the template. A template that is missing, unreadable or lacks a bookmark gives no
// document at all and an error naming the template or the bookmark.
PlanBuildResult MakeWordPlan(const QString& templatePath, const PlanDocumentInput& input);
PlanBuildResult MakeWordPlan(const QByteArray& templateBytes, const QString& templateName,
                             const PlanDocumentInput& input);

// The folder the program writes proposals into: "计划书" in the user's documents folder.
QString PlanDocumentFolder();

// A file name made of the holder and the time, safe to use as one path component.
QString PlanDocumentFileName(const QString& holder, const QDateTime& when);

// Writes bytes as a new file in folder (created when missing); an existing file is never
// replaced, a number is added instead. Returns the path, or empty with the reason in error.
QString SaveNewPlanDocument(const QString& folder, const QString& holder, const QDateTime& when,
                            const QByteArray& bytes, QString* error);
