#include "cli/commands.h"

// Each subcommand's file defines its entry; the list below is the whole command set.
const std::vector<CliCommand>& cliCommands() {
    static const std::vector<CliCommand> all = {};
    return all;
}
