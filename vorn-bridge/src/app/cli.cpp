/*
 * Builds the CLI11 parser for the bridge's options and its copy-telemetry subcommand, parses argv
 * and turns the result into a CliOutcome. Help, version and parse errors arrive as CLI11
 * exceptions; they are printed here and returned as a CliExit with status 0 or 2. Otherwise a
 * parsed subcommand yields a TelemetryCopyCli, and anything else yields the filled Cli. Options
 * write straight into Cli fields, so the fields' initial values are the defaults.
 */
#include "app/cli.hpp"

#include <CLI/CLI.hpp>

#include <iostream>
#include <string_view>

#include <vorn/motor/bridge_protocol.hpp>

#include "telemetry/db.hpp"

namespace vorn::bridge {
namespace {

constexpr std::string_view description =
    "Bridge local pour Kelvane web. Lance un serveur WebSocket (accès fichiers / build) et un "
    "serveur HTTP (fichiers statiques de l'éditeur web)";

constexpr std::string_view remote_help_short =
    "⚠️ Autorise les requêtes HTTP venant d'adresses non-loopback (LAN/internet). Sans ce flag, "
    "`/fs/*`, `/api/*`, `/telemetry/*` répondent 403 aux clients distants — le bridge donne un accès "
    "fichier + exécution de processus complet à toute personne qui atteint son port";

constexpr std::string_view remote_help_long_tail =
    ".\n\nÀ n'activer QUE sur un réseau de confiance (LAN privé de dev) ou avec un reverse-proxy "
    "authentifié devant.";

constexpr std::string_view web_dir_help =
    "Dossier contenant les fichiers web (index.html, .wasm, .js). Par défaut : vorn-editor-web/web/ "
    "relatif au CWD";

constexpr std::string_view telemetry_db_help =
    "Base de télémétrie : un fichier SQLite (créé s'il manque) ou une URI PostgreSQL "
    "postgresql://USER@HOTE:PORT/BASE (ou postgres://…) ; le mot de passe se met plutôt dans "
    "~/.pgpass ou PGPASSWORD";

constexpr std::string_view copy_help =
    "Copie un fichier SQLite de télémétrie dans une base PostgreSQL (les quatre tables, avec leurs "
    "ids, et les séquences avancées), puis s'arrête. Refuse une base cible qui contient déjà de la "
    "télémétrie, sauf avec --replace";

// "-h" shows the short help texts, "--help" the long ones.
int print_help(CLI::App& app, CLI::Option& remote, bool long_form) {
  // The long remote warning is set on the option just before printing, so -h shows only the short
  // text. The option keeps the long text afterwards.
  if (long_form) remote.description(std::string(remote_help_short) + std::string(remote_help_long_tail));
  std::cout << app.help() << std::flush;
  return 0;
}

}  // namespace

CliOutcome parse_cli(int argc, const char* const* argv) {
  Cli cli;
  // Kept apart from cli.web_dir so that the optional stays empty unless --web-dir was given; the
  // count check after parsing fills it.
  std::string web_dir;

  CLI::App app{std::string(description), "vorn-bridge"};
  // Separate flags make CLI11 throw CallForHelp for -h and CallForAllHelp for --help, which the
  // catch clauses tell apart.
  app.set_help_flag("-h", "Print help (see more with '--help')");
  app.set_help_all_flag("--help", "Print help (see a summary with '-h')");
  app.set_version_flag("-V,--version", "vorn-bridge " + std::string(motor::bridge_version),
                       "Print version");
  // Every option records its initial value, so help lists the Cli defaults.
  app.option_defaults()->always_capture_default();

  app.add_option("-p,--port", cli.port, "Port WebSocket")->type_name("PORT");
  app.add_option("--http-port", cli.http_port, "Port HTTP pour servir l'éditeur web")
      ->type_name("HTTP_PORT");
  app.add_option("-b,--bind", cli.bind, "Adresse d'écoute")->type_name("BIND");
  auto* web_dir_option =
      app.add_option("--web-dir", web_dir, std::string(web_dir_help))->type_name("WEB_DIR");
  auto* remote =
      app.add_flag("--dangerously-allow-remote", cli.dangerously_allow_remote,
                   std::string(remote_help_short));
  app.add_option("--allow-origin", cli.allow_origins,
                 "Origine de navigateur acceptée en plus des origines loopback "
                 "(ex. http://devbox.lan:9801) ; répétable")
      ->type_name("ORIGIN");
  app.add_option("--telemetry-db", cli.telemetry_db, std::string(telemetry_db_help))->type_name("DB");

  // Filled only when the subcommand is used; its two positionals are required only within it.
  TelemetryCopyCli copy;
  auto* copy_command = app.add_subcommand("copy-telemetry", std::string(copy_help));
  copy_command->add_option("SQLITE_FILE", copy.sqlite_file, "Fichier SQLite source (lu sans être modifié)")
      ->required()
      ->check(CLI::ExistingFile);
  copy_command->add_option("POSTGRES_URI", copy.postgres_uri, "Base PostgreSQL cible (postgresql://…)")
      ->required()
      ->check(CLI::Validator(
          [](const std::string& uri) {
            // An empty string tells CLI11 the value is accepted; any other text becomes the error
            // message.
            return is_postgres_uri(uri) ? std::string() : std::string("expected a postgresql:// or postgres:// URI");
          },
          "URI"));
  copy_command->add_flag("--replace", copy.replace,
                         "Vide d'abord les tables de télémétrie de la base cible si elles ne sont pas vides");

  // The order of the catch clauses matters: in CLI11 the help and version exceptions derive from
  // ParseError, so the generic clause must come last.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return CliExit{print_help(app, *remote, false)};
  } catch (const CLI::CallForAllHelp&) {
    return CliExit{print_help(app, *remote, true)};
  } catch (const CLI::CallForVersion& version) {
    std::cout << version.what() << '\n' << std::flush;
    return CliExit{0};
  } catch (const CLI::ParseError& error) {
    std::cerr << "error: " << error.what() << "\n\nFor more information, try '--help'.\n"
              << std::flush;
    return CliExit{2};
  }
  // A parsed subcommand takes precedence over any main options given alongside it.
  if (copy_command->parsed()) return copy;
  if (web_dir_option->count() > 0) cli.web_dir = web_dir;
  return cli;
}

}  // namespace vorn::bridge
