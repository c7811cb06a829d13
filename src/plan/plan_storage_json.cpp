#include "plan/plan_storage_json.h"

#include "data/insurers.h"
#include "plan/money_text.h"
#include "plan/plan_draft.h"
#include "plan/plan_fields.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

// Texts may come as JSON strings or numbers (an age written as 35); nothing else is a text.
bool textOf(const QJsonValue& v, const QString& name, QString& out, QString* error) {
    if (v.isString()) {
        out = v.toString();
        return true;
    }
    if (v.isDouble()) {
        out = GeneralFloatText(v.toDouble());
        return true;
    }
    if (v.isNull()) {
        out.clear();
        return true;
    }
    return fail(error, QStringLiteral("field \"%1\" must be a text").arg(name));
}

bool numberOf(const QJsonValue& v, const QString& name, double& out, QString* error) {
    if (v.isDouble()) {
        out = v.toDouble();
        return true;
    }
    bool ok = false;
    if (v.isString()) out = v.toString().trimmed().toDouble(&ok);
    return ok ? true : fail(error, QStringLiteral("field \"%1\" must be a number").arg(name));
}

// The inputs (or flows) of a line: a JSON object, given as one or as its text; empty when absent.
bool objectTextOf(const QJsonValue& v, const QString& name, QString& out, QString* error) {
    const QString wrong = QStringLiteral("field \"%1\" must be a JSON object").arg(name);
    if (v.isNull()) {
        out.clear();
        return true;
    }
    if (v.isObject()) {
        out = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        return true;
    }
    if (!v.isString()) return fail(error, wrong);
    out = v.toString();
    if (out.trimmed().isEmpty()) return true;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(out.toUtf8(), &parseError);
    return doc.isObject() ? true : fail(error, wrong);
}

// A plan file is small; anything larger is not one, and a device such as /dev/zero never ends.
constexpr qint64 kMaxPlanFileBytes = 32 * 1024 * 1024;

}  // namespace

namespace PlanJson {

QJsonObject lineToJson(const TInsuRec& line) {
    QJsonObject o;
    for (const LineField& f : PlanLineFields()) {
        switch (f.kind) {
        case LineField::Kind::PlanNumber: o.insert(f.keyName(), line.SID); break;
        case LineField::Kind::Money: o.insert(f.keyName(), line.Fee); break;
        case LineField::Kind::Text: o.insert(f.keyName(), line.*f.text); break;
        // Only lines that know their dialog carry these, so older readers see the fields they know.
        case LineField::Kind::Optional:
            if (!(line.*f.text).isEmpty()) o.insert(f.keyName(), line.*f.text);
            break;
        // Written as the objects they are, so a reader sees them as data.
        case LineField::Kind::Object:
            if (!(line.*f.text).isEmpty()) o.insert(f.keyName(), QJsonDocument::fromJson((line.*f.text).toUtf8()).object());
            break;
        }
    }
    return o;
}

bool lineFromJson(const QJsonObject& object, TInsuRec& line, QString* error) {
    line = TInsuRec();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QString& key = it.key();
        const LineField* f = PlanLineField(key);
        if (!f) return fail(error, QStringLiteral("unknown basket field \"%1\"").arg(key));
        switch (f->kind) {
        case LineField::Kind::Money:
            if (!numberOf(it.value(), key, line.Fee, error)) return false;
            break;
        case LineField::Kind::PlanNumber: {
            double sid = 0;
            if (!numberOf(it.value(), key, sid, error)) return false;
            if (!(sid >= 0 && sid <= std::numeric_limits<int>::max()) || sid != std::floor(sid))
                return fail(error, QStringLiteral("field \"SID\" must be a plan number"));
            line.SID = static_cast<int>(sid);
            break;
        }
        case LineField::Kind::Object:
            if (!objectTextOf(it.value(), key, line.*f->text, error)) return false;
            break;
        case LineField::Kind::Text:
        case LineField::Kind::Optional:
            if (!textOf(it.value(), key, line.*f->text, error)) return false;
            break;
        }
    }
    return true;
}

QJsonObject headerToJson(const TjihuashuRec& header) {
    QJsonObject o;
    for (const PlanField& f : PlanHeaderFields()) o.insert(f.keyName(), header.*f.header);
    return o;
}

bool headerFromJson(const QJsonObject& object, TjihuashuRec& header, QString* error) {
    header = TjihuashuRec();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const PlanField* f = PlanHeaderField(it.key());
        if (!f) return fail(error, QStringLiteral("unknown header field \"%1\"").arg(it.key()));
        if (!textOf(it.value(), it.key(), header.*f->header, error)) return false;
    }
    return true;
}

QJsonObject toJson(const PlanFile& plan) {
    QJsonArray basket;
    for (const TInsuRec& line : plan.basket) basket.append(lineToJson(line));
    QJsonObject o{{"company", plan.company}, {"header", headerToJson(plan.header)}, {"basket", basket},
                  {"user", plan.user}};
    if (plan.date.isValid()) o.insert("date", plan.date.toString(Qt::ISODate));
    if (plan.ID > 0) o.insert("ID", plan.ID);
    if (!plan.saved.isEmpty()) o.insert("saved", plan.saved);
    return o;
}

bool fromJson(const QByteArray& text, PlanFile& plan, QString* error) {
    plan = PlanFile();
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &parseError);
    if (doc.isNull()) return fail(error, QStringLiteral("not JSON: %1").arg(parseError.errorString()));
    if (!doc.isObject()) return fail(error, QStringLiteral("the plan must be a JSON object"));
    const QJsonObject o = doc.object();
    for (auto it = o.begin(); it != o.end(); ++it) {
        const QString& key = it.key();
        const QJsonValue v = it.value();
        if (key == "company") {
            const double n = v.toDouble(-1);
            if (!v.isDouble() || n != static_cast<int>(n) || !Insurers::withWizard(static_cast<int>(n)))
                return fail(error, QStringLiteral("\"company\" must be 1 to 5"));
            plan.company = static_cast<int>(n);
        } else if (key == "header") {
            if (!v.isObject()) return fail(error, QStringLiteral("\"header\" must be an object"));
            if (!headerFromJson(v.toObject(), plan.header, error)) return false;
        } else if (key == "basket") {
            if (!v.isArray()) return fail(error, QStringLiteral("\"basket\" must be a list"));
            const QJsonArray lines = v.toArray();
            for (int i = 0; i < lines.size(); ++i) {
                const QString where = QStringLiteral("basket line %1: ").arg(i + 1);
                if (!lines[i].isObject()) return fail(error, where + QStringLiteral("must be an object"));
                TInsuRec line;
                QString why;
                if (!lineFromJson(lines[i].toObject(), line, &why)) return fail(error, where + why);
                plan.basket.push_back(line);
            }
        } else if (key == "user") {
            if (!textOf(v, key, plan.user, error)) return false;
        } else if (key == "date") {
            plan.date = QDate::fromString(v.toString(), Qt::ISODate);
            if (!v.isString() || !plan.date.isValid())
                return fail(error, QStringLiteral("\"date\" must be YYYY-MM-DD"));
        } else if (key == "ID") {
            const double n = v.toDouble(-1);
            if (!v.isDouble() || n < 0 || n > std::numeric_limits<int>::max() || n != std::floor(n))
                return fail(error, QStringLiteral("\"ID\" must be a plan number"));
            plan.ID = static_cast<int>(n);
        } else if (key == "saved") {
            if (!textOf(v, key, plan.saved, error)) return false;
        } else {
            return fail(error, QStringLiteral("unknown field \"%1\"").arg(key));
        }
    }
    if (plan.company == 0) return fail(error, QStringLiteral("\"company\" is missing"));
    return true;
}

bool readFile(const QString& path, PlanFile& plan, QString* error) {
    const QString tooLarge = QStringLiteral("%1: larger than %2 MiB, not a plan file").arg(path).arg(kMaxPlanFileBytes >> 20);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return fail(error, QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    if (!f.isSequential() && f.size() > kMaxPlanFileBytes) return fail(error, tooLarge);
    // Devices and pipes tell no size: read at most one byte beyond the limit.
    QByteArray text;
    for (;;) {
        const QByteArray chunk = f.read(std::min<qint64>(1 << 20, kMaxPlanFileBytes + 1 - text.size()));
        if (chunk.isEmpty()) break;
        text += chunk;
        if (text.size() > kMaxPlanFileBytes) return fail(error, tooLarge);
    }
    if (f.error() != QFileDevice::NoError)
        return fail(error, QStringLiteral("cannot read %1: %2").arg(path, f.errorString()));
    QString why;
    if (fromJson(text, plan, &why)) return true;
    return fail(error, QStringLiteral("%1: %2").arg(path, why));
}

bool savedPlanFrom(const PlanFile& plan, SavedPlan& row, QString* error) {
    PlanDraft draft;
    if (!PlanDraft::fromPlanFile(plan, draft, error)) return false;
    if (!PlanDraft::ageValue(draft.InsurantAge, nullptr))
        return fail(error, QStringLiteral("InsurantAge \"%1\" is not a whole number").arg(draft.InsurantAge));
    row = draft.toSavedPlan();
    return true;
}

}  // namespace PlanJson
