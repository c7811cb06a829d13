#pragma once
// Reads a finished .docx back: its main part as XML, bookmark texts and the product table.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <pugixml.hpp>

struct CellInfo {
    QString text;           // paragraphs joined by '\r'
    int paragraphs = 0;
    int width = 0;          // tcW, twips
    QString vAlign;
    QString jc;             // of the first paragraph
    QString colour;         // of the first run
};

class DocxReader {
public:
    explicit DocxReader(const QByteArray& docx);
    bool ok() const { return ok_; }

    QByteArray part(const QString& name) const;
    pugi::xml_node body() const { return doc_.child("w:document").child("w:body"); }

    // Text between the bookmark's start and end in document order; a paragraph boundary in
    // between gives '\r'. Null QString when the bookmark is missing.
    QString bookmarkText(const QString& name) const;
    int bookmarkCount(const QString& name) const;
    // The paragraph holding the bookmark's start.
    pugi::xml_node bookmarkParagraph(const QString& name) const;

    // The table whose cell holds the bookmark.
    pugi::xml_node tableAt(const QString& name) const;
    static QVector<QVector<CellInfo>> cells(pugi::xml_node table);
    static QVector<int> gridWidths(pugi::xml_node table);
    static QString paragraphText(pugi::xml_node p);

private:
    QByteArray docx_;
    pugi::xml_document doc_;
    bool ok_ = false;
};
