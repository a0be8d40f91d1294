#include "ws/summaries.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

using namespace motor;

TEST(Summaries, Requests) {
  const std::pair<BridgeRequest, const char*> cases[] = {
      {request::Ping{}, "Ping"},
      {request::Shutdown{}, "Shutdown"},
      {request::EnsureAndroidDebugKeystore{}, "EnsureAndroidDebugKeystore"},
      {request::DetectAdb{}, "DetectAdb"},
      {request::ReadFile{"/p/a.txt"}, "ReadFile(/p/a.txt)"},
      {request::WriteFile{"a", Bytes(5)}, "WriteFile(a, 5 bytes)"},
      {request::ListDir{"d"}, "ListDir(d)"},
      {request::CreateDir{"d"}, "CreateDir(d)"},
      {request::RemoveDir{"d"}, "RemoveDir(d)"},
      {request::Exists{"e"}, "Exists(e)"},
      {request::Canonicalize{"c"}, "Canonicalize(c)"},
      {request::WatchDir{"w"}, "WatchDir(w)"},
      {request::UnwatchDir{"w"}, "UnwatchDir(w)"},
      {request::RemoveInProject{"/r", "x"}, "RemoveInProject(root=/r, path=x)"},
      {request::CopyFile{"a", "b"}, "CopyFile(a → b)"},
      {request::CargoBuild{"/m", {"build", "--release"}},
       R"(CargoBuild(manifest_dir=/m, args=["build", "--release"]))"},
      {request::CargoRun{"/m", {}}, "CargoRun(manifest_dir=/m, args=[])"},
      {request::KillProcess{42}, "KillProcess(pid=42)"},
      {request::CodegenExport{"s.ron", "/out", "Game", std::nullopt, "", std::nullopt, "en"},
       "CodegenExport(scene=s.ron, out=/out, name=Game)"},
      {request::CargoApkBuild{"/r", true, std::nullopt}, "CargoApkBuild(root=/r, release=true)"},
      {request::AdbCommand{"adb", {"shell", "say \"hi\""}}, R"(AdbCommand(["shell", "say \"hi\""]))"},
      {request::FindLastApk{"/r", false}, "FindLastApk(root=/r, release=false)"},
      {request::ApiCall{1, "GET", "/api/x", ""}, "ApiCall(GET /api/x)"},
  };
  for (const auto& [request, expected] : cases) EXPECT_EQ(request_summary(request), expected);
}

TEST(Summaries, AnswersAndEvents) {
  const std::pair<BridgeResponse, const char*> answers[] = {
      {response::Pong{}, "Pong"},
      {response::Ok{}, "Ok"},
      {response::Version{"0.5.171", 8}, "Version(v0.5.171, proto=8)"},
      {response::Error{"boom"}, "Error(boom)"},
      {response::FileContent{Bytes(3)}, "FileContent(3 bytes)"},
      {response::DirListing{{DirEntry{}, DirEntry{}}}, "DirListing(2 entries)"},
      {response::ExistsResult{true}, "ExistsResult(true)"},
      {response::CanonicalPath{"a", "/x/a"}, "CanonicalPath(/x/a)"},
      {response::KeystorePath{"/k"}, "KeystorePath(/k)"},
      {response::ApkPath{""}, "ApkPath()"},
      {response::AdbInfo{"/adb", {AdbDevice{}}}, "AdbInfo(/adb, 1 devices)"},
      {response::FileChanged{"/f", FileChangeKind::Created}, "FileChanged(/f)"},
      {response::BuildOutput{"", "x", true, false}, "BuildOutput(finished=true, success=Some(false))"},
      {response::BuildOutput{"", "x", false, std::nullopt}, "BuildOutput(finished=false, success=None)"},
      {response::ProcessStarted{7}, "ProcessStarted(pid=7)"},
      {response::ApiResult{3, 200, "t", ""}, "ApiResult(id=3, status=200)"},
  };
  for (const auto& [answer, expected] : answers) EXPECT_EQ(answer_summary(answer), expected);

  EXPECT_EQ(event_summary(response::FileChanged{"/f", FileChangeKind::Removed}), "FileChanged(/f)");
  EXPECT_EQ(event_summary(response::ProcessStarted{9}), "ProcessStarted(9)");
  EXPECT_EQ(event_summary(response::Ok{}), "BridgeResponse");
  EXPECT_EQ(event_summary(response::BuildOutput{"", "done", true, true}),
            "BuildOutput(finished=true, success=Some(true), stderr=done)");
  // Sixty characters, not bytes: "é" is two bytes.
  const std::string long_line = std::string(59, 'a') + "éééé";
  EXPECT_EQ(event_summary(response::BuildOutput{"", long_line, false, std::nullopt}),
            "BuildOutput(finished=false, success=None, stderr=" + std::string(59, 'a') + "é)");
}

TEST(Summaries, RequestTagIsMillisecondsModuloOneHundredThousand) {
  using namespace std::chrono;
  EXPECT_EQ(request_tag(system_clock::time_point(milliseconds(1'700'000'012'345))), 12345u);
  EXPECT_EQ(request_tag(system_clock::time_point(milliseconds(1'700'000'000'042))), 42u);
  EXPECT_EQ(request_tag(system_clock::time_point(milliseconds(-5))), 0u);
}

}  // namespace
}  // namespace vorn::bridge
