#include "test_data.h"

#include "data/dm.h"
#include "sample_data.h"

#include <QDir>
#include <QFile>

namespace {
// Sample data is built once per test program, then copied for each test.
const QString& templateDir() {
    static QTemporaryDir dir;
    static const QString path = [] {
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
