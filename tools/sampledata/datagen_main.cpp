// tovanel-datagen --out DIR: creates or updates the program's databases under DIR.
#include "sample_data.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int i = args.indexOf("--out");
    if (i < 0 || i + 1 >= args.size()) {
        QTextStream(stderr) << "usage: tovanel-datagen --out DIR\n";
        return 2;
    }
    QStringList log;
    const QString error = SampleData::prepare(args[i + 1], &log);
    QTextStream out(stdout);
    for (const QString& line : log) out << "sample data: " << line << "\n";
    if (!error.isEmpty()) {
        QTextStream(stderr) << "tovanel-datagen: " << error << "\n";
        return 1;
    }
    return 0;
}
