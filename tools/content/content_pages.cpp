#include "content_pages.h"

#include "viewers/doc_library.h"
#include "viewers/info_sections.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringEncoder>
#include <stdexcept>

namespace Content {
namespace {

const char* const kStyle =
    "body{font-family:'Noto Serif CJK SC','SimSun',serif;font-size:14px;line-height:1.75;"
    "margin:14px 26px 30px;color:#222;background:#fff}"
    "h1{font-size:20px;text-align:center;margin:8px 0 4px}"
    "h2{font-size:15px;margin:18px 0 6px;color:#0f4f8f;border-bottom:1px solid #d8e2f0}"
    ".sub{text-align:center;color:#555;margin:0 0 10px}"
    ".note{color:#665;font-size:12px;border:1px solid #e0dcc0;background:#fbf9ec;padding:6px 10px}"
    "ol,ul{margin:4px 0 6px 30px;padding:0}li{margin:2px 0}"
    "table{border-collapse:collapse;margin:6px 0}td,th{border:1px solid #bbb;padding:3px 8px}"
    "a{color:#0645ad}.nav{font-size:12px;margin-bottom:8px}.topics li{margin:4px 0}";

[[noreturn]] void fail(const QString& what) { throw std::runtime_error(what.toStdString()); }

QJsonObject source(const QString& name) {
    QFile f(":/content/" + name);
    if (!f.open(QIODevice::ReadOnly)) fail("missing source " + name);
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    if (err.error != QJsonParseError::NoError || !doc.isObject())
        fail(QStringLiteral("%1: %2 at %3").arg(name, err.errorString()).arg(err.offset));
    return doc.object();
}

QString esc(const QString& s) { return s.toHtmlEscaped(); }

QString text(const QJsonObject& o, const char* key, const QString& where) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isString() || v.toString().isEmpty()) fail(QStringLiteral("%1: missing \"%2\"").arg(where, QLatin1String(key)));
    return v.toString();
}

QStringList strings(const QJsonValue& v) {
    QStringList out;
    for (const QJsonValue& x : v.toArray()) out << x.toString();
    return out;
}

QString paragraphs(const QStringList& ps) {
    QString out;
    for (const QString& p : ps) out += "<p>" + esc(p) + "</p>\n";
    return out;
}

QString list(const QStringList& items, const char* tag = "ol") {
    if (items.isEmpty()) return QString();
    QString out = QStringLiteral("<%1>").arg(QLatin1String(tag));
    for (const QString& i : items) out += "<li>" + esc(i) + "</li>";
    return out + QStringLiteral("</%1>\n").arg(QLatin1String(tag));
}

QString htmlPage(const QString& title, const QString& body, bool declareCharset = true) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"zh-CN\"><head>%1<title>%2</title><style>%3</style>"
                          "</head>\n<body>\n%4</body></html>\n")
        .arg(declareCharset ? QStringLiteral("<meta charset=\"utf-8\">") : QString(), esc(title),
             QLatin1String(kStyle), body);
}

// Fills {company} and {name} in clause texts.
QString fill(QString s, const QString& company, const QString& name) {
    return s.replace("{company}", company).replace("{name}", name);
}
QStringList fill(QStringList l, const QString& company, const QString& name) {
    for (QString& s : l) s = fill(s, company, name);
    return l;
}

// ---- terms ----

struct Catalogue {
    const char* source;
    int flag;
};
const Catalogue kCatalogues[] = {{"terms_taikang.json", 1}, {"terms_taiping.json", 2}, {"terms_pingan.json", 3},
                                 {"terms_renshou.json", 4}, {"terms_xinhua.json", 5}};

QVector<Page> renderCatalogue(const QJsonObject& clauses, const Catalogue& cat, QVector<ViewRow>* rows) {
    const QJsonObject src = source(QString::fromLatin1(cat.source));
    const QString company = text(src, "company", cat.source);
    const QString folder = docFolderFor(DocKind::Terms, cat.flag);
    const QJsonObject kinds = clauses.value("kinds").toObject();
    const QJsonObject texts = clauses.value("texts").toObject();
    QVector<Page> pages;
    QStringList files;
    int order = 0;
    for (const QJsonValue& pv : src.value("products").toArray()) {
        const QJsonObject p = pv.toObject();
        const QString where = QStringLiteral("%1 product %2").arg(QLatin1String(cat.source)).arg(order / 10 + 1);
        const QString name = text(p, "name", where), file = text(p, "file", where);
        if (files.contains(file)) fail(where + ": file used twice: " + file);
        files << file;
        const QString kindKey = text(p, "kind", where);
        const QJsonObject kind = kinds.value(kindKey).toObject();
        if (kind.isEmpty()) fail(where + ": unknown kind " + kindKey);
        const bool oneYear = kind.value("oneYear").toBool();
        const QStringList cover = strings(p.value("cover"));
        if (cover.isEmpty()) fail(where + ": no cover");
        order += 10;
        if (rows) rows->push_back({name, file, cat.flag, order, strings(p.value("aliases"))});

        QVector<std::pair<QString, QString>> articles;
        auto T = [&](const char* key) { return fill(texts.value(QLatin1String(key)).toString(), company, name); };
        auto TL = [&](const char* key) { return fill(strings(texts.value(QLatin1String(key))), company, name); };
        articles.push_back({"保险合同的构成", "<p>" + esc(T("contract")) + "</p>"});
        articles.push_back({"投保范围", "<p>" + esc(fill(text(p, "ages", where), company, name)) + "</p>" +
                                         paragraphs(TL("acceptance"))});
        articles.push_back({"保险期间", "<p>" + esc(text(p, "term", where)) + "</p>"});
        articles.push_back({"保险责任", "<p>" + esc(T("coverIntro")) + "</p>" + list(cover) +
                                         paragraphs(strings(p.value("coverNotes")))});
        const QJsonObject ex = kind.value("exclusions").toObject();
        articles.push_back({"责任免除", "<p>" + esc(ex.value("intro").toString()) + "</p>" +
                                         list(strings(ex.value("items"))) + paragraphs(strings(ex.value("after")))});
        articles.push_back({"保险费的交付", "<p>" + esc(text(p, "pay", where)) + "</p>" +
                                             paragraphs(oneYear ? TL("payOneYear") : TL("payLong"))});
        if (!oneYear) {
            articles.push_back({"犹豫期", paragraphs(TL("hesitation"))});
            articles.push_back({"合同效力的中止与恢复", paragraphs(TL("reinstate"))});
        }
        if (p.value("dividend").toBool()) articles.push_back({"红利分配", paragraphs(TL("dividend"))});
        QString claims = "<p>" + esc(T("claimsIntro")) + "</p>";
        for (const QJsonValue& cv : kind.value("claims").toArray()) {
            const QJsonObject c = cv.toObject();
            claims += "<p>" + esc(c.value("benefit").toString()) + "：</p>" + list(strings(c.value("documents")), "ul");
        }
        claims += paragraphs(TL("claimsAfter"));
        articles.push_back({"保险金的申请", claims});
        articles.push_back({"保险金的给付", paragraphs(TL("payout"))});
        articles.push_back({"合同解除", paragraphs(oneYear ? TL("surrenderOneYear") : TL("surrenderLong"))});
        articles.push_back({"明确说明与如实告知", paragraphs(TL("disclosure"))});
        articles.push_back({"年龄和性别错误", paragraphs(TL("age"))});
        QString defs = "<p>" + esc(T("definitionsIntro")) + "</p><ol>";
        QJsonArray allDefs = kind.value("definitions").toArray();
        for (const QJsonValue& d : clauses.value("definitions").toArray()) allDefs.append(d);
        for (const QJsonValue& d : allDefs) {
            const QJsonArray pair = d.toArray();
            defs += "<li><b>" + esc(pair.at(0).toString()) + "</b>：" + esc(pair.at(1).toString()) + "</li>";
        }
        articles.push_back({"释义", defs + "</ol>\n"});

        QString body = "<h1>" + esc(company) + "</h1>\n<p class=\"sub\"><b>" + esc(name) + "条款</b><br>" +
                       esc(p.value("label").toString(kind.value("label").toString())) +
                       (p.value("dividend").toBool() ? "・分红型" : "") +
                       "</p>\n<p class=\"note\">" + esc(T("notice")) + "</p>\n";
        for (int i = 0; i < articles.size(); ++i)
            body += "<h2>" + chineseNumber(i + 1) + "　" + articles[i].first + "</h2>\n" + articles[i].second;
        pages.push_back({folder + file, htmlPage(name + "条款", body).toUtf8()});
    }
    return pages;
}

// ---- laws ----

QVector<Page> renderLaws(QVector<ViewRow>* rows) {
    const QJsonObject src = source("laws.json");
    QVector<Page> pages;
    for (int flag = 1; flag <= 5; ++flag) {
        const QString folder = docFolderFor(DocKind::Law, flag);
        int order = 0;
        for (const QJsonValue& lv : src.value("laws").toArray()) {
            const QJsonObject law = lv.toObject();
            const QString title = text(law, "title", "laws.json"), file = text(law, "file", "laws.json");
            order += 10;
            if (rows) rows->push_back({title, file, flag, order, {}});
            QString body = "<h1>" + esc(title) + "</h1>\n<p class=\"sub\">" + esc(law.value("source").toString()) +
                           "</p>\n<p class=\"note\">" + esc(src.value("notice").toString()) + "</p>\n" +
                           paragraphs(strings(law.value("intro")));
            for (const QJsonValue& sv : law.value("sections").toArray()) {
                const QJsonObject s = sv.toObject();
                body += "<h2>" + esc(s.value("heading").toString()) + "</h2>\n" + paragraphs(strings(s.value("items")));
            }
            pages.push_back({folder + file, htmlPage(title, body).toUtf8()});
        }
    }
    return pages;
}

// ---- information pages ----

QVector<Page> renderInfo() {
    const QJsonObject src = source("info.json");
    const QJsonObject topics = src.value("topics").toObject();
    QVector<Page> pages;
    QStringEncoder gbk("GBK");
    if (!gbk.isValid()) fail("the GBK encoder is not available");

    QString index = "<h1>" + esc(text(src, "title", "info.json")) + "</h1>\n" + paragraphs(strings(src.value("intro"))) +
                    "<ul class=\"topics\">";
    for (const InfoSection& section : infoSections()) {
        if (section.key.isEmpty()) continue;
        const QJsonObject t = topics.value(section.key).toObject();
        const QString where = "info.json topic " + section.key;
        const QString title = text(t, "title", where);
        index += QStringLiteral("<li><a href=\"%1/index.htm\"><b>%2</b></a>　%3</li>")
                     .arg(section.key, esc(section.caption), esc(text(t, "summary", where)));

        const QString dir = QStringLiteral("info/info/%1/").arg(section.key);
        const QString nav = QStringLiteral("<p class=\"nav\"><a href=\"../index.htm\">信息总汇</a> &gt; %1</p>\n")
                                .arg(esc(section.caption));
        QString start = nav + "<h1>" + esc(title) + "</h1>\n" + paragraphs(strings(t.value("intro")));
        for (const QJsonValue& sv : t.value("sections").toArray()) {
            const QJsonObject s = sv.toObject();
            start += "<h2>" + esc(s.value("heading").toString()) + "</h2>\n" + paragraphs(strings(s.value("paras")));
        }
        start += "<h2>延伸阅读</h2>\n<ul>";
        const QJsonArray subs = t.value("pages").toArray();
        if (subs.size() < 2) fail(where + ": fewer than two further pages");
        for (const QJsonValue& pv : subs) {
            const QJsonObject p = pv.toObject();
            const QString file = text(p, "file", where), ptitle = text(p, "title", where);
            start += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(file, esc(ptitle));
            const bool oldPage = p.value("gbk").toBool();
            const QString subNav = QStringLiteral("<p class=\"nav\"><a href=\"../index.htm\">信息总汇</a> &gt; "
                                                  "<a href=\"index.htm\">%1</a></p>\n").arg(esc(section.caption));
            QString body = subNav + "<h1>" + esc(ptitle) + "</h1>\n" + paragraphs(strings(p.value("paras")));
            for (const QJsonValue& sv : p.value("sections").toArray()) {
                const QJsonObject s = sv.toObject();
                body += "<h2>" + esc(s.value("heading").toString()) + "</h2>\n" + paragraphs(strings(s.value("paras")));
            }
            // Old pages were saved in the Chinese code page and declare no charset.
            const QString html = htmlPage(ptitle, body, !oldPage);
            pages.push_back({dir + file, oldPage ? QByteArray(gbk.encode(html)) : html.toUtf8()});
            if (gbk.hasError()) fail(where + ": " + file + " has characters outside GBK");
        }
        start += "</ul>\n";
        pages.push_back({dir + "index.htm", htmlPage(title, start).toUtf8()});
    }
    index += "</ul>\n" + paragraphs(strings(src.value("footer")));
    pages.push_back({"info/info/index.htm", htmlPage(text(src, "title", "info.json"), index).toUtf8()});
    return pages;
}

}  // namespace

QString chineseNumber(int n) {
    static const QString digits = QStringLiteral("零一二三四五六七八九");
    QString s;
    if (n >= 10) {
        if (n / 10 > 1) s += digits[n / 10];
        s += QStringLiteral("十");
        if (n % 10) s += digits[n % 10];
    } else {
        s = digits[n];
    }
    return QStringLiteral("第") + s + QStringLiteral("条");
}

QVector<Page> allPages() {
    const QJsonObject clauses = source("clauses.json");
    QVector<Page> pages;
    for (const Catalogue& c : kCatalogues) pages += renderCatalogue(clauses, c, nullptr);
    pages += renderLaws(nullptr);
    pages += renderInfo();
    return pages;
}

QVector<ViewRow> termsRows() {
    const QJsonObject clauses = source("clauses.json");
    QVector<ViewRow> rows;
    for (const Catalogue& c : kCatalogues) renderCatalogue(clauses, c, &rows);
    return rows;
}

QVector<ViewRow> lawRows() {
    QVector<ViewRow> rows;
    renderLaws(&rows);
    return rows;
}

QString seedSql(const QString& table, const QString& titleColumn, const QVector<ViewRow>& rows,
                const QString& comment) {
    auto quote = [](QString s) { return "'" + s.replace("'", "''") + "'"; };
    QString out = "-- " + comment + "\n-- Written by tovanel-contentgen --seed from tools/content/sources; edit the sources.\n";
    for (const ViewRow& r : rows)
        out += QStringLiteral("INSERT INTO %1 (%2, FileName, Flag, OrderBy) VALUES (%3, %4, %5, %6);\n")
                   .arg(table, titleColumn, quote(r.title), quote(r.fileName))
                   .arg(r.flag)
                   .arg(r.orderBy);
    return out;
}

int writePages(const QString& appDir, const QVector<Page>& pages) {
    int written = 0;
    for (const Page& page : pages) {
        const QString path = QDir(appDir).filePath(page.path);
        QFile existing(path);
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == page.bytes) continue;
        existing.close();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(page.bytes) != page.bytes.size())
            fail("cannot write " + path);
        ++written;
    }
    return written;
}

}  // namespace Content
