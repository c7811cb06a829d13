#include "test_data.h"

#include "data/dm.h"
#include "sample_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// Sample data comes from the build's template folder, or is built once per test program when
// there is none; then it is copied for each test.
const QString& templateDir() {
    static QTemporaryDir dir;
    static const QString path = []() -> QString {
#ifdef TOVANEL_TEST_TEMPLATE
        const QDir built(QStringLiteral(TOVANEL_TEST_TEMPLATE));
        if (QFileInfo::exists(built.filePath("BaseInfo.db"))) return QFileInfo(built.absolutePath()).path();
#endif
        const QString e = SampleData::prepare(dir.path() + "/Data");
        if (!e.isEmpty()) {
            ADD_FAILURE() << "sample data: " << e.toStdString();
        }
        return dir.path();
    }();
    return path;
}
}  // namespace

TestData::TestData() {
    QDir().mkpath(dir_.path() + "/Data");
    const QDir source(templateDir() + "/Data");
    for (const QString& f : source.entryList({"*.db"}, QDir::Files))
        QFile::copy(source.filePath(f), dir_.path() + "/Data/" + f);
    DM().DataModuleCreate(dir_.path());
}

TestData::~TestData() { DM().closeAll(); }

QString TestData::appPath() const { return dir_.path() + "/"; }

QString TestData::dataFile(const QString& name) const { return dir_.path() + "/Data/" + name + ".db"; }
