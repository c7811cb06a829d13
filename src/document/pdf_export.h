#pragma once
// A finished proposal (.docx) laid out as PDF by LibreOffice, run headless with a profile of its
// own so it never meets a LibreOffice the user has open. No widgets.
#include <QByteArray>
#include <QString>

struct PdfExportOptions {
    // An existing file at the target is replaced only when asked; otherwise a number is added
    // to the name ("(2)"), as new proposals are saved.
    bool replace = false;
    // LibreOffice gets this long; then it is stopped with everything it started.
    int timeoutMs = 120000;
    // The program to run; empty: soffice (or libreoffice) as installed.
    QString program;
};

struct PdfExportResult {
    QString path;   // the PDF written
    QString error;  // a message for the user; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The installed LibreOffice, or empty.
QString FindLibreOffice();

// The PDF beside a .docx: same folder, same stem.
QString PdfPathBeside(const QString& docxPath);

// Converts the document and writes the PDF at pdfPath, never anywhere else. Runs an event loop
// while LibreOffice works (when an application object exists), so windows stay painted.
PdfExportResult ConvertDocxToPdf(const QByteArray& docx, const QString& pdfPath,
                                 const PdfExportOptions& options = {});
PdfExportResult ConvertDocxFileToPdf(const QString& docxPath, const QString& pdfPath,
                                     const PdfExportOptions& options = {});
