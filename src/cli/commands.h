#pragma once
// tovanel-cli subcommands. Each takes the arguments after its name and returns the exit code.
#include <QJsonValue>
#include <QStringList>
#include <functional>
#include <vector>

struct CliCommand {
    const char* name;
    const char* usage;
    std::function<int(const QStringList&)> run;
};

const std::vector<CliCommand>& cliCommands();

// Shared option handling.
namespace Cli {
// Value of "--name VALUE", or fallback when absent.
QString option(const QStringList& args, const QString& name, const QString& fallback = QString());
bool hasOption(const QStringList& args, const QString& name);
// Every value of a repeatable option, in order.
QStringList options(const QStringList& args, const QString& name);
// Points the data module at --data DIR (a program folder holding Data/, or a Data folder itself),
// else at the folder of tovanel-cli. Returns false and prints why when it has no databases.
bool openData(const QStringList& args);
// Prints one line to stderr and returns the exit code 1 (or code).
int fail(const QString& message, int code = 1);
void printJson(const QJsonValue& value);
}  // namespace Cli
