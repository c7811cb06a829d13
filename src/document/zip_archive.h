#pragma once
// A zip archive held in memory (libzip): read entries, replace or add some, and take the
// new archive's bytes. Entries not touched are copied as they are, without recompressing.
#include <QByteArray>
#include <QString>
#include <list>

struct zip;
struct zip_source;

class ZipArchive {
public:
    // An existing archive given by its bytes; an empty array starts a new archive.
    explicit ZipArchive(const QByteArray& bytes = QByteArray());
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    bool isOpen() const { return archive_ != nullptr; }
    QString errorString() const { return error_; }

    bool contains(const QString& name) const;
    // The entry's unpacked size as the archive states it; -1 when it is missing.
    qint64 entrySize(const QString& name) const;
    // False when the entry is missing or cannot be read.
    bool read(const QString& name, QByteArray* out);
    // Replaces the entry, or adds it when missing.
    bool write(const QString& name, const QByteArray& data);
    // Writes the archive and returns its bytes; the object is closed afterwards. Empty on failure.
    QByteArray finish();

private:
    void fail(const QString& what);

    QByteArray original_;
    std::list<QByteArray> pending_;  // data handed to libzip must live until the archive is written
    zip_source* source_ = nullptr;
    zip* archive_ = nullptr;
    QString error_;
};
