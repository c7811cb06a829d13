// tovanel-cli: the program's engine without windows, JSON out.
#include "cli/commands.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv) {
    // No command draws: the proposal's chart is a chart part the word processor draws itself.
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    QTextStream err(stderr);
    if (args.isEmpty() || args.first() == "--help" || args.first() == "-h") {
        err << "usage: tovanel-cli <command> [options]\ncommands:\n";
        for (const CliCommand& c : cliCommands()) err << "  " << c.usage << "\n";
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const CliCommand& c : cliCommands()) {
        if (name != QLatin1String(c.name)) continue;
        if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
            QTextStream(stdout) << "usage: tovanel-cli " << (c.help ? c.help : c.usage) << "\n";
            return 0;
        }
        return c.run(args);
    }
    return Cli::fail(QStringLiteral("unknown command \"%1\" (try --help)").arg(name), 2);
}
