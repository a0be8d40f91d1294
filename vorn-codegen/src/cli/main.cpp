// vorn-codegen: command-line front of the code generator.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/check_command.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Scene file tools of the vorn code generator", "vorn-codegen"};
  // Exactly one subcommand is required, so a bare invocation ends as a parse error.
  app.require_subcommand(1);

  vorn::codegen::cli::CheckOptions check;
  CLI::App* check_command = app.add_subcommand("check", "Validate a scene file and summarise it");
  check_command->add_flag("--json", check.json, "Print the parsed scene as one JSON object");
  check_command->add_option("FILE", check.file, "Scene file (RON)")->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // app.exit prints the help or the error and returns its code; a help request gives 0, and any
    // other parse error is reported as 2.
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;  // usage errors exit with 2
  }
  // check is the only subcommand registered, so it is the only one dispatched.
  if (check_command->parsed()) return vorn::codegen::cli::run_check(check, std::cout, std::cerr);
  return 2;
}
