// tovanel-cli: the program's engine without windows, JSON out.
#include "cli/commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <memory>
#include <optional>

int main(int argc, char** argv) {
    // The proposal's chart is drawn with the charting widgets; the CLI shows no window, so it
    // draws offscreen unless told otherwise.
    const bool draws = argc > 1 && qstrcmp(argv[1], "document") == 0;
    if (draws && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A GUI application wants a private runtime folder; a session without one (cron, a root
    // shell) gets a fresh one for this run instead of a warning on every call.
    std::optional<QTemporaryDir> runtime;
    if (draws && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.emplace().isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime->path()));
    const std::unique_ptr<QCoreApplication> app(draws ? new QApplication(argc, argv) : new QCoreApplication(argc, argv));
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
