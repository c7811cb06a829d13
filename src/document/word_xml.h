#pragma once
// The main part of a .docx (word/document.xml) opened for filling: bookmark texts and a
// table put in a bookmark's place. Paragraph and run formatting around a bookmark is kept.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

struct WordXmlData;

struct WordTableCell {
    QString text;           // '\r' or '\n' starts a new paragraph in the cell
    bool centred = false;   // paragraphs centred
    QString colour;         // RRGGBB of the text, empty for the template's
};

struct WordTable {
    QVector<int> columnWidths;               // twips (1/20 point)
    QVector<QVector<WordTableCell>> rows;    // rows x columns
    bool centredRows = true;
    bool repeatFirstRow = true;              // the heading row repeats on every page
    bool unsplitRows = true;                 // a row never runs on over a page break
    int keepWithNextFrom = -1;               // rows from this one on stay on the page of what follows
    QString styleId;                         // table style of the template; empty: plain borders
    QString caption;                         // insertTables: the paragraph above a table after the first
};

class WordXml {
public:
    WordXml();
    ~WordXml();

    // False (and errorString) when the bytes are not a WordprocessingML main part.
    bool load(const QByteArray& xml);
    QString errorString() const { return error_; }

    bool hasBookmark(const QString& name) const;
    QStringList bookmarkNames() const;

    // Replaces what the bookmark holds by text. A '\r' or '\n' (or "\r\n") starts a new
    // paragraph with the formatting of the bookmark's paragraph. The bookmark then spans
    // the new text.
    bool setBookmarkText(const QString& name, const QString& text);

    // Replaces what the bookmark holds by a table; the bookmark moves to the start of the
    // first cell.
    bool insertTable(const QString& name, const WordTable& table);
    // Tables one after another at the bookmark, each after the first under its caption.
    bool insertTables(const QString& name, const QVector<WordTable>& tables);

    // Replaces what the bookmark holds by a chart in line with the text: relationshipId names
    // the chart part (word/_rels/document.xml.rels), the size is in EMU (914400 an inch).
    bool insertChart(const QString& name, const QString& relationshipId, qint64 widthEmu, qint64 heightEmu,
                       const QString& description);

    // Removes one of the characters `before` that the text just before the bookmark ends with,
    // and one of `after` that the text just after it starts with, in the same paragraph: the
    // brackets around a name left out, the colon after a caption left empty. False when the
    // bookmark is missing; characters that are not there are left alone.
    bool dropMarksAround(const QString& name, const QString& before, const QString& after);

    QByteArray save() const;

private:
    std::unique_ptr<WordXmlData> d_;
    QString error_;
};

// Escapes text for an XML text node or attribute.
QString xmlEscaped(const QString& text);
