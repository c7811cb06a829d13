#include "docx_reader.h"

#include "document/zip_archive.h"

#include <cstring>

namespace {
bool named(pugi::xml_node n, const char* name) { return n.type() == pugi::node_element && !std::strcmp(n.name(), name); }

pugi::xml_node next(pugi::xml_node n) {
    if (n.first_child()) return n.first_child();
    for (; n; n = n.parent())
        if (n.next_sibling()) return n.next_sibling();
    return {};
}

void appendRunText(pugi::xml_node n, QString& out) {
    if (named(n, "w:t")) out += QString::fromUtf8(n.text().get());
    else if (named(n, "w:tab")) out += '\t';
    else if (named(n, "w:br")) out += QChar(0x0B);
}
}  // namespace

DocxReader::DocxReader(const QByteArray& docx) : docx_(docx) {
    const QByteArray xml = part("word/document.xml");
    ok_ = !xml.isEmpty() && doc_.load_buffer(xml.constData(), size_t(xml.size()), pugi::parse_default | pugi::parse_ws_pcdata_single);
}

QByteArray DocxReader::part(const QString& name) const {
    ZipArchive zip(docx_);
    QByteArray out;
    if (!zip.read(name, &out)) return QByteArray();
    return out;
}

int DocxReader::bookmarkCount(const QString& name) const {
    int n = 0;
    for (pugi::xml_node x = body(); x; x = next(x))
        if (named(x, "w:bookmarkStart") && name == x.attribute("w:name").value()) ++n;
    return n;
}

pugi::xml_node DocxReader::bookmarkParagraph(const QString& name) const {
    for (pugi::xml_node x = body(); x; x = next(x))
        if (named(x, "w:bookmarkStart") && name == x.attribute("w:name").value()) {
            for (pugi::xml_node p = x.parent(); p; p = p.parent())
                if (named(p, "w:p")) return p;
        }
    return {};
}

QString DocxReader::bookmarkText(const QString& name) const {
    pugi::xml_node start;
    for (pugi::xml_node x = body(); x && !start; x = next(x))
        if (named(x, "w:bookmarkStart") && name == x.attribute("w:name").value()) start = x;
    if (!start) return QString();
    const std::string id = start.attribute("w:id").value();
    QString out(QLatin1String(""));
    for (pugi::xml_node x = next(start); x; x = next(x)) {
        if (named(x, "w:bookmarkEnd") && id == x.attribute("w:id").value()) return out;
        if (named(x, "w:p")) out += '\r';
        appendRunText(x, out);
    }
    return QString();
}

pugi::xml_node DocxReader::tableAt(const QString& name) const {
    for (pugi::xml_node p = bookmarkParagraph(name); p; p = p.parent())
        if (named(p, "w:tbl")) return p;
    return {};
}

QString DocxReader::paragraphText(pugi::xml_node p) {
    QString out;
    struct Walk {
        static void go(pugi::xml_node n, QString& out) {
            for (pugi::xml_node c : n.children()) {
                appendRunText(c, out);
                go(c, out);
            }
        }
    };
    Walk::go(p, out);
    return out;
}

QVector<QVector<CellInfo>> DocxReader::cells(pugi::xml_node table) {
    QVector<QVector<CellInfo>> rows;
    for (pugi::xml_node tr : table.children("w:tr")) {
        QVector<CellInfo> row;
        for (pugi::xml_node tc : tr.children("w:tc")) {
            CellInfo c;
            c.width = tc.child("w:tcPr").child("w:tcW").attribute("w:w").as_int();
            c.vAlign = QString::fromUtf8(tc.child("w:tcPr").child("w:vAlign").attribute("w:val").value());
            QStringList texts;
            for (pugi::xml_node p : tc.children("w:p")) {
                if (c.paragraphs++ == 0) {
                    c.jc = QString::fromUtf8(p.child("w:pPr").child("w:jc").attribute("w:val").value());
                    c.colour = QString::fromUtf8(p.child("w:r").child("w:rPr").child("w:color").attribute("w:val").value());
                }
                texts << paragraphText(p);
            }
            c.text = texts.join('\r');
            row << c;
        }
        rows << row;
    }
    return rows;
}

QVector<int> DocxReader::gridWidths(pugi::xml_node table) {
    QVector<int> w;
    for (pugi::xml_node g : table.child("w:tblGrid").children("w:gridCol")) w << g.attribute("w:w").as_int();
    return w;
}
