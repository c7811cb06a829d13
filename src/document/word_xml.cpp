/*
 * Edits the main document part of a Word package through pugixml: it fills named bookmarks with
 * text, tables or a chart, then saves the tree. load parses the part with whitespace-only text
 * kept. It indexes bookmark starts by name (the first one wins), bookmark ends by id, and the
 * largest drawing id. Every later call works through those indexes, so load must succeed first.
 * The filling calls go through prepareRange, which pulls the bookmark into one paragraph, removes
 * what it held and hands back run formatting to reuse. The bookmark's own markers are moved, not
 * removed, so their index entries stay usable.
 */
#include "document/word_xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

#include <string>
#include <unordered_map>
#include <vector>

using pugi::xml_node;

// The nodes in the maps point into doc and are valid only for the tree that load built; load
// clears them before parsing again.
struct WordXmlData {
    pugi::xml_document doc;
    std::unordered_map<std::string, xml_node> starts;  // bookmark name -> w:bookmarkStart
    std::unordered_map<std::string, xml_node> ends;    // bookmark id -> w:bookmarkEnd
    unsigned maxDrawingId = 0;                         // the largest wp:docPr id in use
};

namespace {

// Only element nodes match; text and declaration nodes never do.
bool named(const xml_node& n, const char* name) { return n.type() == pugi::node_element && std::strcmp(n.name(), name) == 0; }

// Search starts at the parent, so a paragraph passed in yields its enclosing paragraph, if any.
xml_node ancestorParagraph(xml_node n) {
    for (xml_node p = n.parent(); p; p = p.parent())
        if (named(p, "w:p")) return p;
    return xml_node();
}

// The next node in document order (depth first), not descending into n's children when skipChildren.
xml_node nextInOrder(xml_node n, bool skipChildren = false) {
    // Without children to enter, it climbs until an ancestor has a next sibling. It returns null
    // past the last node of the document, so walks can run beyond the subtree they started in.
    if (!skipChildren && n.first_child()) return n.first_child();
    for (; n; n = n.parent())
        if (n.next_sibling()) return n.next_sibling();
    return xml_node();
}

// Exact reverse of nextInOrder: the deepest last descendant of the previous sibling, otherwise the
// parent, which comes after its own children.
xml_node previousInOrder(xml_node n) {
    if (xml_node s = n.previous_sibling()) {
        while (s.last_child()) s = s.last_child();
        return s;
    }
    return n.parent();
}

// Because the first step skips from's children, a search from a table does not find paragraphs
// inside it.
xml_node findForward(xml_node from, const char* name) {
    for (xml_node n = nextInOrder(from, true); n; n = nextInOrder(n))
        if (named(n, name)) return n;
    return xml_node();
}

// Walks in reverse, so for a marker just after a table it finds the last paragraph of that table's
// final cell.
xml_node findBackward(xml_node from, const char* name) {
    for (xml_node n = previousInOrder(from); n; n = previousInOrder(n))
        if (named(n, name)) return n;
    return xml_node();
}

// The child of paragraph p that holds n (n itself when it is a child of p).
xml_node childOf(xml_node p, xml_node n) {
    while (n && n.parent() != p) n = n.parent();
    // Returns null when n does not lie under p.
    return n;
}

// pPr counts as a marker, so the drop loops and the text-before check never touch paragraph
// properties.
bool isMarker(const xml_node& n) {
    return named(n, "w:bookmarkStart") || named(n, "w:bookmarkEnd") || named(n, "w:pPr");
}

// Run properties fit for a new run: those of a paragraph mark may carry revision marks.
void cleanRunProperties(xml_node rPr) {
    // Every occurrence of each name is removed, not just the first.
    static const char* kNotForRuns[] = {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"};
    for (const char* name : kNotForRuns)
        while (xml_node c = rPr.child(name)) rPr.remove_child(c);
}

// Appends a run holding one line of text after `after` (or as first child after pPr when
// after is empty). Tabs become w:tab, a vertical tab a line break; other control
// characters cannot be stored in the part and are dropped.
xml_node insertRun(xml_node paragraph, xml_node after, const xml_node& rPrTemplate, const QString& line) {
    // With no `after` the run is appended as the last child; in a freshly made paragraph that
    // places it after its pPr.
    xml_node r = after ? paragraph.insert_child_after("w:r", after) : paragraph.append_child("w:r");
    if (rPrTemplate) {
        xml_node rPr = r.append_copy(rPrTemplate);
        cleanRunProperties(rPr);
    }
    QString chunk;
    // Gathers consecutive printable characters into one w:t. xml:space preserve keeps leading and
    // trailing spaces, which would otherwise be dropped.
    auto flush = [&] {
        if (chunk.isEmpty()) return;
        xml_node t = r.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        const QByteArray utf8 = chunk.toUtf8();
        t.append_child(pugi::node_pcdata).set_value(utf8.constData());
        chunk.clear();
    };
    for (const QChar c : line) {
        if (c == QLatin1Char('\t')) {
            flush();
            r.append_child("w:tab");
        } else if (c == QChar(0x0B)) {
            flush();
            r.append_child("w:br");
        } else if (c.unicode() >= 0x20 && c.unicode() != 0xFFFE && c.unicode() != 0xFFFF) {
            chunk += c;
        }
    }
    flush();
    return r;
}

QStringList splitParagraphs(const QString& text) {
    // CRLF is turned into LF before lone CR, so "a\r\n\r\nb" gives "a", "", "b". Empty text gives
    // one empty string, so first() always exists.
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}

// A copy of p's paragraph properties for a paragraph split from p; the section break
// stays with the last part, so the copies leave it out.
void copyParagraphProperties(xml_node from, xml_node to) {
    xml_node pPr = from.child("w:pPr");
    if (!pPr) return;
    // Prepending keeps pPr as the paragraph's first child, where the schema wants it.
    xml_node copy = to.prepend_copy(pPr);
    if (xml_node s = copy.child("w:sectPr")) copy.remove_child(s);
}

// Moves the section break of `from` (if any) to `to`.
void moveSectionBreak(xml_node from, xml_node to) {
    // Within pPr, sectPr must come before pPrChange, so it goes just ahead of that element when
    // present and last otherwise.
    xml_node s = from.child("w:pPr").child("w:sectPr");
    if (!s) return;
    xml_node pPr = to.child("w:pPr");
    if (!pPr) pPr = to.prepend_child("w:pPr");
    xml_node before = pPr.child("w:pPrChange");
    if (before) pPr.insert_move_before(s, before);
    else pPr.append_move(s);
}

void setAttr(xml_node n, const char* name, const QString& value) {
    // pugixml copies the value, so the temporary UTF-8 buffer may die at the end of the statement.
    n.append_attribute(name) = value.toUtf8().constData();
}

xml_node border(xml_node parent, const char* name) {
    // w:sz is in eighths of a point, so 4 is a half-point single line in automatic colour.
    xml_node b = parent.append_child(name);
    b.append_attribute("w:val") = "single";
    b.append_attribute("w:sz") = "4";
    b.append_attribute("w:space") = "0";
    b.append_attribute("w:color") = "auto";
    return b;
}

}  // namespace

// Apostrophes are left as they are, so the result suits element content and double-quoted
// attributes only.
QString xmlEscaped(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

WordXml::WordXml() : d_(std::make_unique<WordXmlData>()) {}
WordXml::~WordXml() = default;

// Indexes are cleared before parsing, so a failed load leaves none pointing at the old tree.
bool WordXml::load(const QByteArray& xml) {
    d_->starts.clear();
    d_->ends.clear();
    d_->maxDrawingId = 0;
    // Whitespace-only text of w:t is content (" " between two words), so it is kept.
    const pugi::xml_parse_result r = d_->doc.load_buffer(
        xml.constData(), size_t(xml.size()),
        pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!r) {
        // r.offset is the byte position in the input where parsing failed.
        error_ = QStringLiteral("XML 格式错误（第 %1 字节）").arg(r.offset);
        return false;
    }
    xml_node body = d_->doc.child("w:document").child("w:body");
    if (!body) {
        error_ = QStringLiteral("文档正文缺失");
        return false;
    }
    // A duplicate name keeps its first start. emplace does not overwrite, so a duplicate end id
    // keeps its first end too.
    for (xml_node n = body.first_child(); n; n = nextInOrder(n)) {
        if (named(n, "w:bookmarkStart")) {
            const std::string name = n.attribute("w:name").value();
            if (!d_->starts.count(name)) d_->starts.emplace(name, n);
        } else if (named(n, "w:bookmarkEnd")) {
            d_->ends.emplace(n.attribute("w:id").value(), n);
        } else if (named(n, "wp:docPr")) {
            // as_uint yields 0 for a missing or non-numeric id, which leaves the maximum
            // unchanged.
            d_->maxDrawingId = std::max(d_->maxDrawingId, n.attribute("id").as_uint());
        }
    }
    return true;
}

// A start counts only when an end with the same w:id exists.
bool WordXml::hasBookmark(const QString& name) const {
    const auto s = d_->starts.find(name.toStdString());
    return s != d_->starts.end() && d_->ends.count(s->second.attribute("w:id").value());
}

// The map has no order, so the names are sorted to give a stable list.
QStringList WordXml::bookmarkNames() const {
    QStringList out;
    for (const auto& [name, node] : d_->starts)
        if (d_->ends.count(node.attribute("w:id").value())) out << QString::fromStdString(name);
    out.sort();
    return out;
}

namespace {

// Brings a bookmark into one paragraph with both markers as children of it and nothing
// but other markers between them. Returns the run properties of the first removed run
// (or of the text before the bookmark) through rPr.
bool prepareRange(WordXmlData& d, const QString& name, QString* error, xml_node* paragraph,
                  xml_node* startOut, xml_node* endOut, pugi::xml_document& scratch, xml_node* rPrOut) {
    const auto s = d.starts.find(name.toStdString());
    if (s == d.starts.end() || !d.ends.count(s->second.attribute("w:id").value())) {
        *error = QStringLiteral("模板中缺少书签“%1”").arg(name);
        return false;
    }
    xml_node start = s->second;
    xml_node end = d.ends[start.attribute("w:id").value()];

    // Markers outside a paragraph (between paragraphs or rows) move into the nearest one.
    xml_node ps = ancestorParagraph(start);
    // For example, a bookmark wrapped round a whole table between paragraphs gets its start put
    // after the pPr of the next paragraph and its end at the close of the previous one.
    if (!ps) {
        xml_node p = findForward(start, "w:p");
        if (!p) { *error = QStringLiteral("书签“%1”不在任何段落中").arg(name); return false; }
        xml_node pPr = p.child("w:pPr");
        if (pPr) p.insert_move_after(start, pPr); else p.prepend_move(start);
        ps = p;
    }
    xml_node pe = ancestorParagraph(end);
    if (!pe) {
        xml_node p = findBackward(end, "w:p");
        if (!p) { *error = QStringLiteral("书签“%1”不在任何段落中").arg(name); return false; }
        p.append_move(end);
        pe = p;
    }
    // Markers nested in hyperlinks and the like are lifted to paragraph level.
    if (start.parent() != ps) ps.insert_move_before(start, childOf(ps, start));
    if (end.parent() != pe) pe.insert_move_after(end, childOf(pe, end));

    xml_node rPr;
    // Only the first run carrying an rPr is remembered; later runs leave it unchanged.
    auto remember = [&](xml_node run) {
        if (!rPr && run.child("w:rPr")) rPr = scratch.append_copy(run.child("w:rPr"));
    };

    if (ps != pe) {
        // The paragraphs must be siblings; for example, one in a cell and one in the body cannot
        // be joined.
        if (ps.parent() != pe.parent()) {
            *error = QStringLiteral("书签“%1”跨越了多个表格单元格").arg(name);
            return false;
        }
        // Drop what lies between: the rest of the first paragraph, whole paragraphs and
        // tables in between, the start of the last paragraph; then join the two paragraphs.
        std::vector<xml_node> drop;
        for (xml_node n = start.next_sibling(); n; n = n.next_sibling())
            if (!isMarker(n)) { if (named(n, "w:r")) remember(n); drop.push_back(n); }
        for (xml_node n = ps.next_sibling(); n && n != pe; n = n.next_sibling()) drop.push_back(n);
        for (xml_node n = pe.first_child(); n && n != end; n = n.next_sibling())
            if (!isMarker(n)) drop.push_back(n);
        // Removal waits until all three walks are done, so no walk follows a sibling link from a
        // node that was already taken out.
        for (xml_node n : drop) n.parent().remove_child(n);
        std::vector<xml_node> moved;
        // The last paragraph's remaining children, its end marker included, move to the first; its
        // pPr is dropped except for a section break.
        for (xml_node n = pe.first_child(); n; n = n.next_sibling())
            if (!named(n, "w:pPr")) moved.push_back(n);
        for (xml_node n : moved) ps.append_move(n);
        moveSectionBreak(pe, ps);
        pe.parent().remove_child(pe);
    } else {
        // An end before its start marks nothing: the bookmark becomes an empty point.
        bool startFirst = false;
        // Whichever marker the scan meets first decides the order.
        for (xml_node n = ps.first_child(); n; n = n.next_sibling()) {
            if (n == start) { startFirst = true; break; }
            if (n == end) break;
        }
        // Moves end to sit right after start.
        if (!startFirst) ps.insert_move_after(end, start);
        std::vector<xml_node> drop;
        for (xml_node n = start.next_sibling(); n && n != end; n = n.next_sibling())
            if (!isMarker(n)) { if (named(n, "w:r")) remember(n); drop.push_back(n); }
        for (xml_node n : drop) ps.remove_child(n);
    }
    // Fallback order: the nearest run with properties before the start, then the paragraph mark's
    // rPr, whose revision marks insertRun strips later.
    if (!rPr) {
        for (xml_node n = start.previous_sibling(); n; n = n.previous_sibling())
            if (named(n, "w:r") && n.child("w:rPr")) { remember(n); break; }
    }
    if (!rPr && ps.child("w:pPr").child("w:rPr")) rPr = scratch.append_copy(ps.child("w:pPr").child("w:rPr"));
    *paragraph = ps;
    *startOut = start;
    *endOut = end;
    *rPrOut = rPr;
    return true;
}

}  // namespace

// Example: "A\nB" puts a run A after the start, then a new paragraph with run B, and moves the end
// marker and the rest of p into it, so the bookmark spans both lines. Empty text inserts nothing
// and leaves an empty bookmark.
bool WordXml::setBookmarkText(const QString& name, const QString& text) {
    pugi::xml_document scratch;
    xml_node p, start, end, rPr;
    if (!prepareRange(*d_, name, &error_, &p, &start, &end, scratch, &rPr)) return false;

    const QStringList lines = splitParagraphs(text);
    xml_node last = start;
    if (!lines.first().isEmpty()) last = insertRun(p, start, rPr, lines.first());
    if (lines.size() == 1) return true;

    // Later lines each get a new paragraph formatted like p; the rest of p (the bookmark's
    // end and whatever follows it) moves to the last one.
    std::vector<xml_node> tail;
    // The tail is collected before any paragraph is added, from the node after the first line's
    // run (or after the start).
    for (xml_node n = last.next_sibling(); n; n = n.next_sibling()) tail.push_back(n);
    xml_node cur = p;
    for (int i = 1; i < lines.size(); ++i) {
        xml_node np = p.parent().insert_child_after("w:p", cur);
        copyParagraphProperties(p, np);
        if (!lines[i].isEmpty()) insertRun(np, xml_node(), rPr, lines[i]);
        cur = np;
    }
    for (xml_node n : tail) cur.append_move(n);
    // The section break belongs to the paragraph that ends the section, which is now the last new
    // one.
    moveSectionBreak(p, cur);
    return true;
}

namespace {

// Fills an empty w:tbl node with the table; the first paragraph of its cells comes back.
xml_node buildTable(xml_node tbl, const WordTable& table) {
    // Widths are in dxa, twentieths of a point. The table width is their sum.
    int total = 0;
    for (int w : table.columnWidths) total += w;
    xml_node tblPr = tbl.append_child("w:tblPr");
    if (!table.styleId.isEmpty()) setAttr(tblPr.append_child("w:tblStyle"), "w:val", table.styleId);
    xml_node tblW = tblPr.append_child("w:tblW");
    setAttr(tblW, "w:w", QString::number(total));
    tblW.append_attribute("w:type") = "dxa";
    if (table.centredRows) tblPr.append_child("w:jc").append_attribute("w:val") = "center";
    // Explicit single borders on every side and inside line apply only when no style supplies
    // them.
    if (table.styleId.isEmpty()) {
        xml_node b = tblPr.append_child("w:tblBorders");
        for (const char* side : {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"}) border(b, side);
    }
    tblPr.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    xml_node look = tblPr.append_child("w:tblLook");
    // tblLook sets the flags explicitly: first-row formatting on, last row and columns off,
    // banding off.
    look.append_attribute("w:val") = "04A0";
    look.append_attribute("w:firstRow") = "1";
    look.append_attribute("w:lastRow") = "0";
    look.append_attribute("w:firstColumn") = "0";
    look.append_attribute("w:lastColumn") = "0";
    look.append_attribute("w:noHBand") = "1";
    look.append_attribute("w:noVBand") = "1";
    xml_node grid = tbl.append_child("w:tblGrid");
    for (int w : table.columnWidths) setAttr(grid.append_child("w:gridCol"), "w:w", QString::number(w));

    xml_node firstParagraph;
    for (int r = 0; r < table.rows.size(); ++r) {
        xml_node tr = tbl.append_child("w:tr");
        // w:tblHeader makes Word repeat the first row at the top of each page the table reaches.
        const bool heading = r == 0 && table.repeatFirstRow;
        if (heading || table.unsplitRows) {
            xml_node trPr = tr.append_child("w:trPr");
            if (table.unsplitRows) trPr.append_child("w:cantSplit");
            if (heading) trPr.append_child("w:tblHeader");
        }
        // A negative value turns this off. With keepWithNextFrom 3 in a five-row table, the
        // paragraphs of rows 3 and 4 keep with the next, which holds the last rows together.
        const bool keepNext = table.keepWithNextFrom >= 0 && r >= table.keepWithNextFrom;
        const QVector<WordTableCell>& cells = table.rows[r];
        // The column count comes from the widths: missing cells are filled empty and extra cells
        // are ignored.
        for (int c = 0; c < table.columnWidths.size(); ++c) {
            const WordTableCell cell = c < cells.size() ? cells[c] : WordTableCell();
            xml_node tc = tr.append_child("w:tc");
            xml_node tcPr = tc.append_child("w:tcPr");
            xml_node tcW = tcPr.append_child("w:tcW");
            setAttr(tcW, "w:w", QString::number(table.columnWidths[c]));
            tcW.append_attribute("w:type") = "dxa";
            tcPr.append_child("w:vAlign").append_attribute("w:val") = "center";
            // A cell must hold a paragraph; empty text still yields one empty paragraph because
            // the split gives one empty line.
            for (const QString& line : splitParagraphs(cell.text)) {
                xml_node cp = tc.append_child("w:p");
                if (!firstParagraph) firstParagraph = cp;
                if (keepNext || cell.centred) {
                    xml_node pPr = cp.append_child("w:pPr");
                    if (keepNext) pPr.append_child("w:keepNext");
                    if (cell.centred) pPr.append_child("w:jc").append_attribute("w:val") = "center";
                }
                if (line.isEmpty()) continue;
                xml_node runProps;
                pugi::xml_document colourDoc;
                if (!cell.colour.isEmpty()) {
                    runProps = colourDoc.append_child("w:rPr");
                    setAttr(runProps.append_child("w:color"), "w:val", cell.colour);
                }
                // Inserted after the pPr, or appended when the paragraph has none.
                insertRun(cp, cp.child("w:pPr"), runProps, line);
            }
        }
    }
    // Null only when the table has no rows or no columns.
    return firstParagraph;
}

}  // namespace

bool WordXml::insertTable(const QString& name, const WordTable& table) { return insertTables(name, {table}); }

bool WordXml::insertTables(const QString& name, const QVector<WordTable>& tables) {
    // An empty list simply empties the bookmark.
    if (tables.isEmpty()) return setBookmarkText(name, QString());
    pugi::xml_document scratch;
    xml_node p, start, end, rPr;
    if (!prepareRange(*d_, name, &error_, &p, &start, &end, scratch, &rPr)) return false;

    // Any non-marker child before the start counts as text before the bookmark.
    bool textBefore = false;
    for (xml_node n = p.first_child(); n && n != start; n = n.next_sibling())
        if (!isMarker(n)) { textBefore = true; break; }

    xml_node tbl;
    xml_node parent = p.parent();
    // p keeps its leading text and the table follows it. A new paragraph after the table takes
    // everything after the end marker, along with p's section break.
    if (textBefore) {
        tbl = parent.insert_child_after("w:tbl", p);
        xml_node after = parent.insert_child_after("w:p", tbl);
        copyParagraphProperties(p, after);
        std::vector<xml_node> tail;
        for (xml_node n = end.next_sibling(); n; n = n.next_sibling()) tail.push_back(n);
        for (xml_node n : tail) after.append_move(n);
        moveSectionBreak(p, after);
    } else {
        // The paragraph stays behind the table: a cell or the body must not end in a table.
        tbl = parent.insert_child_before("w:tbl", p);
    }

    // The first table has no caption; its cells' first paragraph is kept to receive the bookmark.
    xml_node firstParagraph = buildTable(tbl, tables.first());
    // Each further table follows under its caption, a paragraph like the bookmark's own.
    xml_node last = tbl;
    for (int k = 1; k < tables.size(); ++k) {
        xml_node caption = parent.insert_child_after("w:p", last);
        copyParagraphProperties(p, caption);
        xml_node pPr = caption.child("w:pPr") ? caption.child("w:pPr") : caption.prepend_child("w:pPr");
        // keepNext holds each caption on the same page as the table below it.
        if (!pPr.child("w:keepNext")) pPr.prepend_child("w:keepNext");
        if (!tables[k].caption.isEmpty()) insertRun(caption, pPr, rPr, tables[k].caption);
        last = parent.insert_child_after("w:tbl", caption);
        buildTable(last, tables[k]);
    }
    // The start is placed after the first cell paragraph's pPr and the end directly after it,
    // leaving an empty bookmark at the top of the table. With no cells, both markers stay in p.
    if (firstParagraph) {
        xml_node pPr = firstParagraph.child("w:pPr");
        if (pPr) {
            firstParagraph.insert_move_after(start, pPr);
        } else {
            firstParagraph.prepend_move(start);
        }
        firstParagraph.insert_move_after(end, start);
    }
    return true;
}

// prepareRange has already emptied the bookmark, so the drawing run lands between start and end.
// widthEmu and heightEmu give the inline extent in EMU.
bool WordXml::insertChart(const QString& name, const QString& relationshipId, qint64 widthEmu, qint64 heightEmu,
                          const QString& description) {
    pugi::xml_document scratch;
    xml_node p, start, end, rPr;
    if (!prepareRange(*d_, name, &error_, &p, &start, &end, scratch, &rPr)) return false;
    // Drawing ids must differ within the document: one past the largest in use, known since load
    // (a walk over the filled document would cost more than the chart).
    const QString xml =
        QStringLiteral(
            "<w:r xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:drawing>"
            "<wp:inline xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
            "distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent cx=\"%1\" cy=\"%2\"/>"
            "<wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/><wp:docPr id=\"%3\" name=\"%4\" descr=\"%4\"/>"
            "<wp:cNvGraphicFramePr/><a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
            "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
            "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" "
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" r:id=\"%5\"/>"
            "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>")
            .arg(widthEmu)
            .arg(heightEmu)
            .arg(d_->maxDrawingId + 1)
            .arg(xmlEscaped(description), xmlEscaped(relationshipId));
    // The fragment is parsed separately so it can be copied in as a node tree; a parse failure
    // reports the bookmark name.
    pugi::xml_document fragment;
    const QByteArray utf8 = xml.toUtf8();
    if (!fragment.load_buffer(utf8.constData(), size_t(utf8.size()))) {
        error_ = QStringLiteral("图表无法插入书签“%1”").arg(name);
        return false;
    }
    xml_node run = p.insert_copy_after(fragment.first_child(), start);
    // The run sits in a document that declares w already; the copy's own declaration goes.
    run.remove_attribute("xmlns:w");
    // Keeps the next chart's docPr id unique without walking the tree again.
    ++d_->maxDrawingId;
    return true;
}

namespace {

// The nearest non-empty w:t before (or after) n within paragraph p.
xml_node nearestText(xml_node p, xml_node n, bool forward) {
    if (!p) return xml_node();
    for (xml_node m = forward ? nextInOrder(n, true) : previousInOrder(n); m && m != p;
         m = forward ? nextInOrder(m) : previousInOrder(m)) {
        if (named(m, "w:p") || named(m, "w:tc")) break;  // left the paragraph
        if (named(m, "w:t") && *m.text().get()) return m;
    }
    return xml_node();
}

}  // namespace

// Works on the indexed markers without calling prepareRange. It removes at most one character on
// each side: with before "(" and preceding text "Total (", the text becomes "Total ".
bool WordXml::dropMarksAround(const QString& name, const QString& before, const QString& after) {
    const auto s = d_->starts.find(name.toStdString());
    if (s == d_->starts.end() || !d_->ends.count(s->second.attribute("w:id").value())) {
        error_ = QStringLiteral("模板中缺少书签“%1”").arg(name);
        return false;
    }
    const xml_node start = s->second;
    const xml_node end = d_->ends[start.attribute("w:id").value()];
    if (xml_node t = nearestText(ancestorParagraph(start), start, false)) {
        QString text = QString::fromUtf8(t.text().get());
        if (!text.isEmpty() && before.contains(text.back())) {
            text.chop(1);
            t.text().set(text.toUtf8().constData());
        }
    }
    if (xml_node t = nearestText(ancestorParagraph(end), end, true)) {
        QString text = QString::fromUtf8(t.text().get());
        if (!text.isEmpty() && after.contains(text.front())) {
            text.remove(0, 1);
            t.text().set(text.toUtf8().constData());
        }
    }
    return true;
}

// format_raw adds no indentation, so text whitespace comes out as parsed. The declaration is
// written because load kept it.
QByteArray WordXml::save() const {
    struct Writer : pugi::xml_writer {
        QByteArray out;
        void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), qsizetype(size)); }
    } writer;
    writer.out.reserve(64 * 1024);
    d_->doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return writer.out;
}
