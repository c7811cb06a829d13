#pragma once
// A fresh copy of the sample data for one test, with the data module pointed at it.
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class TestData {
public:
    TestData();   // builds (once per process) and copies the sample databases
    ~TestData();  // closes every connection
    QString appPath() const;           // the program folder of this test
    QString dataFile(const QString& name) const;  // Data/<name>.db
private:
    QTemporaryDir dir_;
};

// Fixture for tests that need databases.
class DataTest : public ::testing::Test {
protected:
    TestData data;
};
