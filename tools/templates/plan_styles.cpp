#include "plan_styles.h"

#include "data/insurers.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace PlanStyles {
namespace {

const QStringList kKeys = {"theme",   "motto",       "primary",    "accent",    "tint",       "ink",
                           "page",    "heading_font", "body_font", "latin_font", "title_size", "cover",
                           "heading", "ornament",    "page_border", "order",    "header_align"};

bool isColour(const QString& v) {
    static const QRegularExpression re(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return re.match(v).hasMatch();
}

QString check(const QHash<QString, QString>& v, PlanStyle* s) {
    for (const QString& k : kKeys)
        if (!v.contains(k)) return QStringLiteral("%1 is missing").arg(k);
    for (const char* k : {"primary", "accent", "tint", "ink"})
        if (!isColour(v[k])) return QStringLiteral("%1 is not RRGGBB").arg(k);
    if (v["page"] != "none" && !isColour(v["page"])) return QStringLiteral("page is neither none nor RRGGBB");
    auto oneOf = [&](const char* key, const QStringList& allowed) -> QString {
        return allowed.contains(v[key]) ? QString()
                                        : QStringLiteral("%1 must be one of %2").arg(key, allowed.join(' '));
    };
    for (const QString& e : {oneOf("cover", {"band", "centered", "frame", "left", "split", "minimal"}),
                             oneOf("heading", {"bar", "underline", "shaded", "boxed", "ornament", "numbered"}),
                             oneOf("page_border", {"none", "single", "double", "thickThinSmallGap",
                                                   "thinThickSmallGap", "dotted", "dashed", "triple"}),
                             oneOf("header_align", {"left", "center", "right"})})
        if (!e.isEmpty()) return e;
    bool ok = false;
    const int size = v["title_size"].toInt(&ok);
    if (!ok || size < 12 || size > 60) return QStringLiteral("title_size must be 12 to 60");
    const QStringList order = v["order"].split(' ', Qt::SkipEmptyParts);
    const QSet<QString> expected = {"intro", "quote", "feature", "plan", "closing"};
    if (order.size() != 5 || QSet<QString>(order.begin(), order.end()) != expected)
        return QStringLiteral("order must name intro quote feature plan closing once each");
    s->theme = v["theme"];
    s->motto = v["motto"];
    s->primary = v["primary"].toUpper();
    s->accent = v["accent"].toUpper();
    s->tint = v["tint"].toUpper();
    s->ink = v["ink"].toUpper();
    s->page = v["page"] == "none" ? QString() : v["page"].toUpper();
    s->headingFont = v["heading_font"];
    s->bodyFont = v["body_font"];
    s->latinFont = v["latin_font"];
    s->titleSize = size;
    s->cover = v["cover"];
    s->heading = v["heading"];
    s->ornament = v["ornament"];
    s->pageBorder = v["page_border"];
    s->order = order;
    s->headerAlign = v["header_align"];
    return QString();
}

}  // namespace

bool parse(const QString& text, QVector<PlanStyle>* styles, QString* error) {
    styles->clear();
    QHash<QString, QString> values;
    QString name;
    int blockLine = 0;
    auto close = [&]() -> bool {
        if (name.isEmpty()) return true;
        PlanStyle s;
        s.name = name;
        const QString e = check(values, &s);
        if (!e.isEmpty()) {
            *error = QStringLiteral("line %1 [%2]: %3").arg(blockLine).arg(name, e);
            return false;
        }
        styles->push_back(s);
        values.clear();
        return true;
    };
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            if (!close()) return false;
            name = line.mid(1, line.size() - 2).trimmed();
            blockLine = i + 1;
            continue;
        }
        const int eq = line.indexOf('=');
        if (eq < 0 || name.isEmpty()) {
            *error = QStringLiteral("line %1: expected [style] or key = value").arg(i + 1);
            return false;
        }
        const QString key = line.left(eq).trimmed();
        if (!kKeys.contains(key)) {
            *error = QStringLiteral("line %1: unknown key %2").arg(i + 1).arg(key);
            return false;
        }
        values[key] = line.mid(eq + 1).trimmed();
    }
    if (!close()) return false;
    if (styles->isEmpty()) {
        *error = QStringLiteral("no styles");
        return false;
    }
    return true;
}

const QVector<PlanStyle>& builtIn() {
    static const QVector<PlanStyle> styles = [] {
        QFile f(QStringLiteral(":/templates/styles.txt"));
        QVector<PlanStyle> out;
        QString error;
        if (!f.open(QIODevice::ReadOnly) || !parse(QString::fromUtf8(f.readAll()), &out, &error))
            qFatal("styles.txt: %s", qPrintable(error.isEmpty() ? f.errorString() : error));
        return out;
    }();
    return styles;
}

const QVector<PlanInsurer>& insurers() {
    static const QVector<PlanInsurer> list = [] {
        QVector<PlanInsurer> out;
        for (const Insurer& i : Insurers::all())
            if (i.hasWizard) out.push_back({i.stylePrefix, i.loginName});
        return out;
    }();
    return list;
}

}  // namespace PlanStyles
