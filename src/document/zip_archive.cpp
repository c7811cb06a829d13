#include "document/zip_archive.h"

#include <zip.h>

namespace {
// Fixed entry times keep generated files identical from one build to the next.
constexpr time_t kEntryTime = 1104537600;  // 2005-01-01
}

ZipArchive::ZipArchive(const QByteArray& bytes) : original_(bytes) {
    zip_error_t err;
    zip_error_init(&err);
    source_ = zip_source_buffer_create(original_.isEmpty() ? nullptr : original_.constData(),
                                       zip_uint64_t(original_.size()), 0, &err);
    if (!source_) {
        error_ = QString::fromUtf8(zip_error_strerror(&err));
        zip_error_fini(&err);
        return;
    }
    archive_ = zip_open_from_source(source_, original_.isEmpty() ? ZIP_TRUNCATE : 0, &err);
    if (!archive_) {
        error_ = QString::fromUtf8(zip_error_strerror(&err));
        zip_source_free(source_);
        source_ = nullptr;
    } else {
        // Keep the source alive past zip_close: the written archive is read back from it.
        zip_source_keep(source_);
    }
    zip_error_fini(&err);
}

ZipArchive::~ZipArchive() {
    if (archive_) zip_discard(archive_);
    if (source_) zip_source_free(source_);
}

void ZipArchive::fail(const QString& what) {
    error_ = what;
    if (archive_) error_ += ": " + QString::fromUtf8(zip_strerror(archive_));
}

bool ZipArchive::contains(const QString& name) const {
    return archive_ && zip_name_locate(archive_, name.toUtf8().constData(), 0) >= 0;
}

qint64 ZipArchive::entrySize(const QString& name) const {
    if (!archive_) return -1;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, name.toUtf8().constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
    return qint64(st.size);
}

bool ZipArchive::read(const QString& name, QByteArray* out) {
    if (!archive_) return false;
    const QByteArray n = name.toUtf8();
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(archive_, n.constData(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
        error_ = QStringLiteral("%1: no such entry").arg(name);
        return false;
    }
    zip_file_t* f = zip_fopen(archive_, n.constData(), 0);
    if (!f) {
        fail(name);
        return false;
    }
    out->resize(qsizetype(st.size));
    const zip_int64_t got = zip_fread(f, out->data(), st.size);
    zip_fclose(f);
    if (got < 0 || zip_uint64_t(got) != st.size) {
        fail(name);
        return false;
    }
    return true;
}

bool ZipArchive::write(const QString& name, const QByteArray& data) {
    if (!archive_) return false;
    pending_.push_back(data);
    const QByteArray& kept = pending_.back();
    zip_source_t* s = zip_source_buffer(archive_, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!s) {
        fail(name);
        return false;
    }
    // A replaced entry keeps the original's compression settings, whatever is asked for;
    // an entry deleted and added anew takes the level set below.
    const QByteArray n = name.toUtf8();
    const zip_int64_t old = zip_name_locate(archive_, n.constData(), 0);
    if (old >= 0 && zip_delete(archive_, zip_uint64_t(old)) != 0) {
        zip_source_free(s);
        fail(name);
        return false;
    }
    const zip_int64_t index = zip_file_add(archive_, n.constData(), s, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(s);
        fail(name);
        return false;
    }
    // The fastest level: WordprocessingML shrinks nearly as well, at a fraction of the time.
    // A picture is compressed already and is stored as it is.
    const bool packed = name.endsWith(QLatin1String(".jpeg")) || name.endsWith(QLatin1String(".jpg")) ||
                        name.endsWith(QLatin1String(".png"));
    zip_set_file_compression(archive_, zip_uint64_t(index), packed ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
    zip_file_set_mtime(archive_, zip_uint64_t(index), kEntryTime, 0);
    return true;
}

QByteArray ZipArchive::finish() {
    if (!archive_) return QByteArray();
    if (zip_close(archive_) != 0) {
        fail(QStringLiteral("writing the archive"));
        zip_discard(archive_);
        archive_ = nullptr;
        return QByteArray();
    }
    archive_ = nullptr;
    QByteArray result;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_open(source_) != 0) {
        error_ = QStringLiteral("reading the written archive");
        return QByteArray();
    }
    if (zip_source_stat(source_, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        result.resize(qsizetype(st.size));
        const zip_int64_t got = zip_source_read(source_, result.data(), st.size);
        if (got < 0 || zip_uint64_t(got) != st.size) result.clear();
    }
    zip_source_close(source_);
    if (result.isEmpty()) error_ = QStringLiteral("reading the written archive");
    pending_.clear();
    return result;
}
