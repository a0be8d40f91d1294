/*
 * Runs a real bridge process and drives it over a WebSocket client. Its PATH starts with fake
 * keytool, cargo and adb shell scripts, and HOME is a fresh directory. The tests cover the Android
 * debug keystore, cargo apk builds with and without signing, finding the newest APK, locating adb,
 * and forwarding adb commands as job events. The fake scripts write their arguments, environment
 * and pid to files, so each test can check exactly what the bridge passed and that passwords never
 * reach its logs.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "harness.hpp"
#include "tools_support.hpp"

namespace vorn::e2e {
namespace {

namespace fs = std::filesystem;
using namespace motor;

// Records every call; -help can be made to fail, and generation creates the keystore
// unless told to fail.
constexpr std::string_view fake_keytool = R"(
printf '%s\n' "$*" >> "$HOME/keytool-calls.txt"
if [ "$1" = "-help" ]; then
  if [ -f "$HOME/keytool-help-fails" ]; then exit 2; fi
  exit 0
fi
if [ -f "$HOME/keytool-fails" ]; then echo "keytool error: boom" >&2; exit 1; fi
while [ $# -gt 0 ]; do
  if [ "$1" = "-keystore" ]; then shift; echo keystore > "$1"; fi
  shift
done
)";

// The fake cargo hands off to fake-cargo.sh in its working directory, so each project decides what
// a build does. Without that script it fails, which shows that cargo was started in the wrong
// folder.
constexpr std::string_view fake_cargo = R"(
if [ -x ./fake-cargo.sh ]; then exec ./fake-cargo.sh "$@"; fi
echo "no fake-cargo.sh in $PWD" >&2
exit 1
)";

// --version and devices answer as a real adb would, with the same two devices the parser tests
// use. logcat writes its pid to a file and prints lines forever, so a test can check it gets
// killed. Any other command echoes its arguments to both streams and exits with code 3.
constexpr std::string_view fake_adb = R"(
case "$1" in
  --version) echo "Android Debug Bridge version 1.0.41"; exit 0 ;;
  devices)
    printf 'List of devices attached\n* daemon started successfully\n'
    printf 'emulator-5554          device product:x model:Pixel_7 device:y\n'
    printf '192.168.1.20:5555\tdevice\n\n'
    exit 0 ;;
  logcat)
    echo $$ > "$HOME/adb.pid"
    while :; do echo line; /bin/sleep 0.05; done ;;
esac
echo "out:$*"
echo "err:$*" >&2
exit 3
)";

// Writes the package, shows what it was given, and floods its standard output.
constexpr std::string_view apk_build = R"(
printf '%s\n' "$*" > args.txt
printf '%s|%s\n' "$CARGO_APK_RELEASE_KEYSTORE" "$CARGO_APK_RELEASE_KEYSTORE_PASSWORD" > env.txt
head -c 1048576 /dev/zero
echo 'Compiling game v0.1.0' >&2
printf 'bad \377 line\n' >&2
echo 'Finished release' >&2
)";

// Any of these a test does not set is removed from the bridge's environment, so adb lookups and
// keystore paths see only what the test arranged.
const std::vector<std::string> android_variables{"USERPROFILE", "ANDROID_HOME", "ANDROID_SDK_ROOT",
                                                 "LOCALAPPDATA"};

// A bridge whose HOME is a fresh folder and whose PATH starts with the fake tools.
class Android : public ::testing::Test {
 protected:
  Android() {
    write_script(tools_.path() / "keytool", fake_keytool);
    write_script(tools_.path() / "cargo", fake_cargo);
    write_script(tools_.path() / "adb", fake_adb);
  }
  // PATH is only defaulted, so a test may replace it entirely. HOME is always forced to the
  // temporary folder. Every Android variable the caller did not supply goes into the unset list.
  void start(std::map<std::string, std::string> extra_env = {}) {
    extra_env.try_emplace("PATH", path_with(tools_.path()));
    extra_env["HOME"] = home_.path().string();
    auto unset = android_variables;
    for (const auto& [name, value] : extra_env) std::erase(unset, name);
    bridge_ = std::make_unique<Bridge>(Bridge::Options{{}, std::move(extra_env), unset});
    client_ = std::make_unique<WsClient>(bridge_->ws_port());
  }
  BridgeResponse ask(const BridgeRequest& request) { return call(*client_, request); }
  // Creates the project with the apk_build script as fake-cargo.sh. An empty manifest writes no
  // Cargo.toml, for the missing-manifest cases.
  std::string project(const std::string& manifest) {
    const auto root = dir_.path() / "game";
    write_script(root / "fake-cargo.sh", apk_build);
    if (!manifest.empty()) write_file(root / "Cargo.toml", manifest);
    return root.string();
  }
  std::string keytool_calls() { return read_file(home_.path() / "keytool-calls.txt"); }
  // Joins both streams so that a search for a secret covers everything the bridge printed.
  std::string all_logs() { return bridge_->process().out().text() + "\n" + bridge_->process().err().text(); }

  TempDir tools_;
  TempDir home_;
  TempDir dir_;
  std::unique_ptr<Bridge> bridge_;
  std::unique_ptr<WsClient> client_;
};

TEST_F(Android, DebugKeystoreIsCreatedOnceWithKeytool) {
  start();
  const auto keystore = (home_.path() / ".android/debug.keystore").string();
  // The keystore lives in HOME/.android, and the reply carries only its path.
  EXPECT_EQ(ask(request::EnsureAndroidDebugKeystore{}), BridgeResponse(response::KeystorePath{keystore}));
  // The record joins keytool's arguments with spaces, so the dname, passed as one argument, reads
  // as several words here.
  EXPECT_EQ(keytool_calls(),
            "-genkeypair -v -keystore " + keystore +
                " -storepass android -alias androiddebugkey -keypass android -keyalg RSA -keysize 2048"
                " -validity 10000 -dname CN=Android Debug,O=Android,C=US\n");
  EXPECT_TRUE(bridge_->process().err().wait_for("[bridge] Android debug keystore ready: " + keystore, 2s));
  // Present now: keytool is not run again.
  EXPECT_EQ(ask(request::EnsureAndroidDebugKeystore{}), BridgeResponse(response::KeystorePath{keystore}));
  // One recorded line means keytool ran once in total. The second request found the file and
  // started no keytool at all, not even -help.
  EXPECT_EQ(std::ranges::count(keytool_calls(), '\n'), 1);
}

TEST_F(Android, KeystoreFailuresAreExplained) {
  write_file(home_.path() / "keytool-fails", "");
  start();
  // keytool's standard error, trailing newline included, is appended to the error message.
  const auto failed = BridgeResponse(response::Error{"keytool a échoué (exit status: 1): keytool error: boom\n"});
  EXPECT_EQ(ask(request::EnsureAndroidDebugKeystore{}), failed);
  EXPECT_TRUE(bridge_->process().err().wait_for("[bridge] EnsureAndroidDebugKeystore ERR : keytool a échoué", 2s));
  // .android is created before keytool runs, so it remains after keytool fails.
  EXPECT_TRUE(fs::is_directory(home_.path() / ".android"));  // made before keytool ran

  // A regular file where the folder should be makes directory creation fail with "File exists".
  // That error is reported instead of keytool's.
  fs::remove(home_.path() / ".android");
  write_file(home_.path() / ".android", "a file in the way");
  EXPECT_EQ(ask(request::EnsureAndroidDebugKeystore{}),
            BridgeResponse(response::Error{"Création " + (home_.path() / ".android").string() +
                                           ": File exists (os error 17)"}));
}

TEST_F(Android, UnsignedApkBuildForwardsStandardErrorOnly) {
  start();
  const std::string manifest = "[package]\nname = \"game\"\n";
  const auto root = project(manifest);
  // The request is answered Ok at once, and the build's output follows as BuildOutput events until
  // one marked finished.
  EXPECT_EQ(ask(request::CargoApkBuild{root, false, std::nullopt}), BridgeResponse(response::Ok{}));
  const auto events = receive_until_finished(*client_);
  // The megabyte written to standard output is never forwarded. Standard error lines arrive one by
  // one, the line holding an invalid byte is missing, and the last empty text belongs to the
  // finished event.
  EXPECT_EQ(stderr_texts(events), (std::vector<std::string>{"Compiling game v0.1.0", "Finished release", ""}));
  EXPECT_EQ(events.back(), finished(true, ""));
  // An unsigned build passes no --release and sets neither keystore variable.
  EXPECT_EQ(read_file(fs::path(root) / "args.txt"), "apk build --lib\n");
  EXPECT_EQ(read_file(fs::path(root) / "env.txt"), "|\n");
  EXPECT_EQ(read_file(fs::path(root) / "Cargo.toml"), manifest);
  EXPECT_TRUE(bridge_->process().err().wait_for("[Bridge] cargo apk build release=false dans " + root, 2s));
  EXPECT_TRUE(bridge_->process().err().wait_for("[Bridge] cargo apk finished — success: true", 2s));
}

TEST_F(Android, SignedApkBuildPassesSecretsThroughTheEnvironmentOnly) {
  start();
  const auto root = project(
      "[package]\nname = \"game\"\n\n[package.metadata.android.signing.release]\npath = \"old.jks\"\n"
      "keystore_password = \"old-secret\"\nkey_alias = \"a\"\nkey_password = \"old-key\"\n\n"
      "[dependencies]\nbevy = \"0.18\"\n");
  // The Windows-style keystore path reaches the environment with forward slashes.
  const ApkSigning signing{R"(C:\keys\rel.jks)", "s3cret-store", "upload", "s3cret-key"};
  EXPECT_EQ(ask(request::CargoApkBuild{root, true, signing}), BridgeResponse(response::Ok{}));
  const auto events = receive_until_finished(*client_);
  EXPECT_EQ(stderr_texts(events), (std::vector<std::string>{R"(🔑 Signing configured: C:\keys\rel.jks)",
                                                            "Compiling game v0.1.0", "Finished release", ""}));
  EXPECT_EQ(events.back().success, true);
  EXPECT_EQ(read_file(fs::path(root) / "args.txt"), "apk build --lib --release\n");
  // The keystore path and store password travel in environment variables. args.txt shows they
  // never appear on the command line.
  EXPECT_EQ(read_file(fs::path(root) / "env.txt"), "C:/keys/rel.jks|s3cret-store\n");
  // The stored table is gone, with its passwords; the tables around it stay.
  EXPECT_EQ(read_file(fs::path(root) / "Cargo.toml"),
            "[package]\nname = \"game\"\n\n[dependencies]\nbevy = \"0.18\"\n");
  EXPECT_TRUE(bridge_->process().err().wait_for("[Bridge] cargo apk finished — success: true", 2s));
  // The bridge's output is read on a thread of its own: the line may not have been read yet.
  EXPECT_TRUE(bridge_->process().out().wait_for(
      "[Bridge:watch] → BuildOutput(finished=false, success=None, stderr=🔑 Signing configured", 2s));
  // No log line on either stream contains the password, including the BuildOutput trace that
  // mentions the keystore.
  EXPECT_EQ(all_logs().find("s3cret"), std::string::npos);

  // A malformed request that carries a password does not show it either.
  const auto answer = client_->request(
      R"({"type":"CargoApkBuild","project_root":"x","release":"yes","signing":{"keystore_password":"s3cret-store"}})");
  EXPECT_TRUE(answer.starts_with(R"({"type":"Error","message":"Invalid JSON: )")) << answer;
  EXPECT_TRUE(bridge_->process().err().wait_for("  payload: ", 2s));
  EXPECT_EQ(all_logs().find("s3cret"), std::string::npos);
}

TEST_F(Android, SignedBuildWithoutManifestFailsBeforeBuilding) {
  start();
  const auto root = project("");
  EXPECT_EQ(ask(request::CargoApkBuild{root, true, ApkSigning{"k.jks", "p", "a", "k"}}),
            BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive_until_finished(*client_),
            std::vector{finished(false, "✗ Patch Cargo.toml: No such file or directory (os error 2)")});
  EXPECT_FALSE(fs::exists(fs::path(root) / "args.txt"));
}

TEST_F(Android, KeytoolThatFailsHelpStopsTheBuild) {
  // keytool -help is probed even for an unsigned build, and a nonzero exit ends the job before
  // cargo runs.
  write_file(home_.path() / "keytool-help-fails", "");
  start();
  EXPECT_EQ(ask(request::CargoApkBuild{project(""), false, std::nullopt}), BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive_until_finished(*client_),
            std::vector{finished(false, "✗ APK build failed: keytool présent mais a retourné le code exit status: 2")});
}

// The system would read the project, and the keystore, cut at the NUL.
TEST_F(Android, PathsHoldingANulAreRefused) {
  start();
  const std::string nul(1, '\0');
  const std::string manifest = "[package]\nname = \"game\"\n";
  const auto root = project(manifest);
  const auto refused = finished(false, "✗ APK build failed: path contains a NUL character");
  EXPECT_EQ(ask(request::CargoApkBuild{root + nul, false, std::nullopt}), BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive_until_finished(*client_), std::vector{refused});
  EXPECT_EQ(ask(request::CargoApkBuild{root, true, ApkSigning{"k.jks" + nul + "x", "p", "a", "k"}}),
            BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive_until_finished(*client_), std::vector{refused});
  EXPECT_FALSE(fs::exists(fs::path(root) / "args.txt"));
  EXPECT_EQ(read_file(fs::path(root) / "Cargo.toml"), manifest);

  // FindLastApk answers a NUL-holding path with an empty path rather than an error, while the
  // clean path still finds the file.
  write_file(fs::path(root) / "target/debug/apk/game.apk", "1");
  EXPECT_EQ(ask(request::FindLastApk{root + nul, false}), BridgeResponse(response::ApkPath{""}));
  EXPECT_EQ(ask(request::FindLastApk{root, false}),
            BridgeResponse(response::ApkPath{(fs::path(root) / "target/debug/apk/game.apk").string()}));
}

TEST_F(Android, NewestPackageIsFound) {
  start();
  const auto root = dir_.path() / "game";
  // A project with no APK folder gives an empty path, not an error.
  EXPECT_EQ(ask(request::FindLastApk{root.string(), false}), BridgeResponse(response::ApkPath{""}));
  const auto apk_dir = root / "target/debug/apk";
  write_file(apk_dir / "old.apk", "1");
  write_file(apk_dir / "new.apk", "2");
  // Backdating old.apk by an hour makes the result depend on modification time, not on name or on
  // the order of writing.
  fs::last_write_time(apk_dir / "old.apk", fs::last_write_time(apk_dir / "new.apk") - std::chrono::hours(1));
  EXPECT_EQ(ask(request::FindLastApk{root.string(), false}),
            BridgeResponse(response::ApkPath{(apk_dir / "new.apk").string()}));
  // With the release flag set, the debug folder is not used, so nothing is found.
  EXPECT_EQ(ask(request::FindLastApk{root.string(), true}), BridgeResponse(response::ApkPath{""}));
}

TEST_F(Android, AdbIsFoundInTheSdkBeforeThePath) {
  TempDir sdk;
  TempDir broken_sdk;
  write_script(sdk.path() / "platform-tools/adb", fake_adb);
  write_script(broken_sdk.path() / "platform-tools/adb", "exit 1\n");
  // ANDROID_HOME holds an adb that exits with 1 and ANDROID_SDK_ROOT holds the working fake. The
  // reply names the ANDROID_SDK_ROOT copy and lists its two devices.
  start({{"ANDROID_HOME", broken_sdk.path().string()}, {"ANDROID_SDK_ROOT", sdk.path().string()}});
  const std::vector<AdbDevice> devices{{"emulator-5554", "device", "Pixel_7", false},
                                       {"192.168.1.20:5555", "device", "", true}};
  EXPECT_EQ(ask(request::DetectAdb{}),
            BridgeResponse(response::AdbInfo{(sdk.path() / "platform-tools/adb").string(), devices}));
  EXPECT_TRUE(bridge_->process().out().wait_for("→ AdbInfo(" + (sdk.path() / "platform-tools/adb").string() + ", 2 devices)", 2s));
}

TEST_F(Android, AdbFromThePathWhenNoSdkHasIt) {
  start();
  const auto answer = ask(request::DetectAdb{});
  ASSERT_TRUE(std::holds_alternative<response::AdbInfo>(answer)) << to_json(answer);
  // With no SDK variable set, the reply falls back to the bare name "adb", resolved through PATH.
  EXPECT_EQ(std::get<response::AdbInfo>(answer).adb_path, "adb");
  EXPECT_EQ(std::get<response::AdbInfo>(answer).devices.size(), 2u);
}

TEST_F(Android, AdbCommandForwardsBothStreams) {
  start();
  // An empty adb path means the default adb. The two streams are read separately, so their lines
  // can arrive in either order and are sorted before comparing; exit code 3 makes the finished
  // event unsuccessful.
  EXPECT_EQ(ask(request::AdbCommand{"", {"shell", "echo", "hi"}}), BridgeResponse(response::Ok{}));
  auto events = receive_until_finished(*client_);
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events.back(), finished(false, ""));
  events.pop_back();
  std::ranges::sort(events, {}, &response::BuildOutput::stdout_text);
  EXPECT_EQ(events[0], (response::BuildOutput{"", "err:shell echo hi", false, std::nullopt}));
  EXPECT_EQ(events[1], (response::BuildOutput{"out:shell echo hi", "", false, std::nullopt}));
  EXPECT_TRUE(bridge_->process().err().wait_for(R"([Bridge] adb ["shell", "echo", "hi"])", 2s));

  // A nonexistent adb path still gets Ok first. The launch failure then arrives as the finished
  // event.
  EXPECT_EQ(ask(request::AdbCommand{(dir_.path() / "no-adb").string(), {"devices"}}), BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive_until_finished(*client_),
            std::vector{finished(false, "Error launching adb: No such file or directory (os error 2)")});
}

TEST_F(Android, AdbJobOfAClosedConnectionLeavesNoProcess) {
  start();
  WsClient other(bridge_->ws_port());
  EXPECT_EQ(ask(request::AdbCommand{"adb", {"logcat"}}), BridgeResponse(response::Ok{}));
  // Waiting for the first line ensures logcat has started and written its pid before it is read.
  EXPECT_EQ(std::get<response::BuildOutput>(receive(*client_)).stdout_text, "line");
  const auto pid = std::stoi(read_file(home_.path() / "adb.pid"));
  client_->close();
  // Closing the connection must end its running job's process within 5 s. The other client's Ping
  // shows the bridge itself keeps serving.
  EXPECT_TRUE(process_gone(pid, 5s));
  EXPECT_EQ(call(other, request::Ping{}), BridgeResponse(response::Pong{}));
}

TEST_F(Android, WithoutTheToolsEveryRequestSaysWhy) {
  TempDir empty;
  // PATH names an empty folder. Keytool then fails with an error reply naming the launch failure,
  // the signed build stops at its keytool check, and DetectAdb returns an empty path with no
  // devices instead of an error.
  start({{"PATH", empty.path().string()}});
  EXPECT_EQ(ask(request::EnsureAndroidDebugKeystore{}),
            BridgeResponse(response::Error{
                "Lancement keytool: No such file or directory (os error 2) (JDK installé ? keytool dans le PATH ?)"}));
  EXPECT_EQ(ask(request::CargoApkBuild{project(""), true, ApkSigning{"k", "p", "a", "k"}}),
            BridgeResponse(response::Ok{}));
  EXPECT_EQ(receive_until_finished(*client_),
            std::vector{finished(false,
                                 "✗ APK build failed: keytool introuvable dans le PATH. Installe un JDK (OpenJDK, "
                                 "Temurin, Android Studio) et ajoute son dossier bin/ au PATH.")});
  EXPECT_EQ(ask(request::DetectAdb{}), BridgeResponse(response::AdbInfo{"", {}}));
}

}  // namespace
}  // namespace vorn::e2e
