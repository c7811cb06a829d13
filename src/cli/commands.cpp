#include "cli/commands.h"

int runQuote(const QStringList& args);
int runCalc(const QStringList& args);
int runPlans(const QStringList& args);
int runDocument(const QStringList& args);
int runIllustrate(const QStringList& args);
int runDb(const QStringList& args);
extern const char* const kCalcUsage;
extern const char* const kDbUsage;
extern const char* const kDocumentUsage;

// Each subcommand's file defines its entry; the list below is the whole command set.
const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> all = {
        {"calc", "calc tax|saving|edu|forex|loan [options] (calc with no options lists them)", runCalc, kCalcUsage},
        {"quote", "quote --company N --age A --sex 男|女 --product NAME [--amount YUAN_OR_UNITS] [--set CONTROL=VALUE | --click CONTROL]... [--data DIR]", runQuote},
        {"document", "document --plan PLAN.json [--out FILE.docx] [--pdf FILE.pdf] [--data DIR]", runDocument, kDocumentUsage},
        {"illustrate", "illustrate --plan PLAN.json [--format json|csv] [--data DIR]", runIllustrate},
        {"db", "db migrate [--data DIR] | copy --from sqlite:DIR|postgresql://… --to sqlite:DIR|postgresql://…", runDb, kDbUsage},
        {"plans", "plans save --company N --plan PLAN.json [--repeat N] | list --company N [--holder TEXT] | show --company N --id ID | delete --company N --id ID  [--data DIR]", runPlans},
    };
    return all;
}
