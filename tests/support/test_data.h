#pragma once
// A fresh copy of the sample data for one test, with the data module pointed at it. With
// TOVANEL_TEST_PG_INFO set (by the test server fixture, see pg_server.sh) the insurer data
// is a fresh PostgreSQL database cloned from the loaded sample data instead of files.
#include "data/sql_dialect.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TestData {
public:
    TestData();   // builds (once per process) and copies the sample databases
    ~TestData();  // closes every connection
    QString appPath() const;           // the program folder of this test
    QString dataFile(const QString& name) const;  // Data/<name>.db
    // The engine the insurer databases of this run are on.
    static Engine engine();
    // Ends every session on this test's server database, as a server restart would.
    void dropServerSessions() const;
private:
    QTemporaryDir dir_;
    QString serverDatabase_;
};

// Fixture for tests that need databases.
class DataTest : public ::testing::Test {
protected:
    TestData data;
};
