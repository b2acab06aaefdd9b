#pragma once

namespace CLI {
class App;
}

/// Each of these adds one sub-command. A command that fails throws.
namespace playtest {

void AddTourCommand(CLI::App& app);
void AddBenchCommand(CLI::App& app);
void AddSoakCommand(CLI::App& app);

}  // namespace playtest
