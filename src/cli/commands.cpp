#include "cli/commands.h"

int runPlans(const QStringList& args);

// Each subcommand's file defines its entry; the list below is the whole command set.
const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> all = {
        {"plans", "plans save --company N --plan PLAN.json | list --company N [--holder TEXT] | show --company N --id ID | delete --company N --id ID  [--data DIR]", runPlans},
    };
    return all;
}
