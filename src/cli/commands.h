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
    const char* help = nullptr;  // a longer usage for "<command> --help"; else usage
};

const std::vector<CliCommand>& cliCommands();

// Shared option handling.
namespace Cli {
// Value of "--name VALUE", or fallback when absent.
QString option(const QStringList& args, const QString& name, const QString& fallback = QString());
bool hasOption(const QStringList& args, const QString& name);
// Every value of a repeatable option, in order.
QStringList options(const QStringList& args, const QString& name);
// The options a command accepts: those followed by a value (repeatable ones too) and bare flags.
struct Accepted {
    QStringList valued;
    QStringList flags = {};
};
// Empty when every argument is an accepted option with its value; otherwise the usage error.
// A value may not begin with "--": that is the next option, and the value is missing.
QString unexpectedArgument(const QStringList& args, const Accepted& accepted);
// Points the data module at --data DIR (a program folder holding Data/, or a Data folder itself),
// else at the folder of tovanel-cli. Returns false and prints why when it has no databases.
bool openData(const QStringList& args);
// Prints one line to stderr and returns the exit code 1 (or code).
int fail(const QString& message, int code = 1);
void printJson(const QJsonValue& value);
}  // namespace Cli
