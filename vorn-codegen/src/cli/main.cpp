// vorn-codegen: command-line front of the code generator.
#include <CLI/CLI.hpp>

#include <iostream>

#include "cli/check_command.hpp"
#include "cli/export_command.hpp"
#include "vorn/codegen/export.hpp"

int main(int argc, char** argv) {
  CLI::App app{"Scene file tools and project export of the vorn code generator", "vorn-codegen"};
  app.require_subcommand(1);

  vorn::codegen::cli::CheckOptions check;
  CLI::App* check_command = app.add_subcommand("check", "Validate a scene file and summarise it");
  check_command->add_flag("--json", check.json, "Print the parsed scene as one JSON object");
  check_command->add_option("FILE", check.file, "Scene file (RON)")->required();

  vorn::codegen::cli::ExportOptions export_options;
  CLI::App* export_command = app.add_subcommand("export", "Generate the game project of a scene file");
  export_command->add_option("--scene", export_options.scene, "Scene file (RON)")->required();
  export_command->add_option("--out", export_options.out, "Project folder, created if missing")->required();
  export_command->add_option("--name", export_options.name, "The game's name")->required();
  export_command->add_option("--lang", export_options.lang, "Language of banners and stubs: en, fr, vi, ja")
      ->capture_default_str();
  export_command->add_option("--assets", export_options.assets, "Folder copied to the project's assets");
  export_command->add_option("--icon", export_options.icon, "Image made into the application icons");
  export_command->add_option("--vorn-debug", export_options.vorn_debug, "Folder of the vorn-debug crate");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? 0 : 2;  // usage errors exit with 2
  }
  if (check_command->parsed()) return vorn::codegen::cli::run_check(check, std::cout, std::cerr);
  if (export_command->parsed()) {
    return vorn::codegen::cli::run_export_command(export_options, vorn::codegen::executable_dir(), std::cout,
                                                  std::cerr);
  }
  return 2;
}
