/*
 * Tests the JSON wire form of bridge requests and responses: each variant must write one canonical
 * text and read back to an equal value. The sample tables hold canonical pairs. expect_canonical
 * checks to_json and type_name against each pair and checks that the tables cover every variant.
 * Other tests cover looser inputs that are still accepted, exact error texts for refused inputs,
 * explicit output of defaults and nulls, escaping of arbitrary path bytes, and a multi-megabyte
 * byte field.
 */
#include "vorn/motor/bridge_protocol.hpp"

#include "vorn/motor/json.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace vorn::motor {
namespace {

// Copies a view's characters into Bytes, so literals can stand for byte fields.
Bytes bytes_of(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Pairs a canonical JSON text with the message it must equal. The same pair is checked in both
// directions, writing and reading.
template <class Message>
struct Sample {
  std::string_view json;
  Message message;
};

// One message of every variant in its canonical wire form: what the bridge writes and reads back.
const Sample<BridgeRequest> request_samples[] = {
    {R"({"type":"Ping"})", request::Ping{}},
    {R"({"type":"Version"})", request::Version{}},
    {R"({"type":"ReadFile","path":"/p/scene.ron"})", request::ReadFile{"/p/scene.ron"}},
    {R"({"type":"WriteFile","path":"/p/a.bin","data":"AAEC/w=="})",
     request::WriteFile{"/p/a.bin", Bytes{0, 1, 2, 255}}},
    {R"({"type":"ListDir","path":"/p"})", request::ListDir{"/p"}},
    {R"({"type":"CreateDir","path":"/p/new/deep"})", request::CreateDir{"/p/new/deep"}},
    {R"({"type":"RemoveDir","path":"/p/old"})", request::RemoveDir{"/p/old"}},
    {R"({"type":"RemoveInProject","project_root":"/p","path":"/p/assets/x.png"})",
     request::RemoveInProject{"/p", "/p/assets/x.png"}},
    {R"({"type":"CopyFile","src":"a.png","dst":"b.png"})", request::CopyFile{"a.png", "b.png"}},
    {R"({"type":"Exists","path":"C:\\jeu\\scene.ron"})", request::Exists{"C:\\jeu\\scene.ron"}},
    {R"({"type":"Canonicalize","path":"."})", request::Canonicalize{"."}},
    {R"({"type":"WatchDir","path":"/p"})", request::WatchDir{"/p"}},
    {R"({"type":"UnwatchDir","path":"/p"})", request::UnwatchDir{"/p"}},
    {R"({"type":"CargoBuild","manifest_dir":"/g","args":["--release","--features","dev"]})",
     request::CargoBuild{"/g", {"--release", "--features", "dev"}}},
    {R"({"type":"CargoRun","manifest_dir":"/g","args":[]})", request::CargoRun{"/g", {}}},
    {R"({"type":"KillProcess","pid":4294967295})", request::KillProcess{4294967295}},
    {R"({"type":"Shutdown"})", request::Shutdown{}},
    {R"({"type":"CodegenExport","scene_path":"s.ron","output_dir":"out","project_name":"Jeu",)"
     R"("assets_source":"assets","vorn_debug_path":"../vorn-debug","icon_path":"icon.png",)"
     R"("lang":"fr"})",
     request::CodegenExport{"s.ron", "out", "Jeu", "assets", "../vorn-debug", "icon.png", "fr"}},
    {R"({"type":"EnsureAndroidDebugKeystore"})", request::EnsureAndroidDebugKeystore{}},
    {R"({"type":"CargoApkBuild","project_root":"/g","release":true,"signing":{"keystore_path":)"
     R"("k.jks","keystore_password":"pw","key_alias":"alias","key_password":"kpw"}})",
     request::CargoApkBuild{"/g", true, ApkSigning{"k.jks", "pw", "alias", "kpw"}}},
    {R"({"type":"AdbCommand","adb_exe":"adb","args":["install","-r","app.apk"]})",
     request::AdbCommand{"adb", {"install", "-r", "app.apk"}}},
    {R"({"type":"FindLastApk","project_root":"/g","release":false})",
     request::FindLastApk{"/g", false}},
    {R"({"type":"DetectAdb"})", request::DetectAdb{}},
    {R"({"type":"ApiCall","request_id":18446744073709551615,"method":"POST","path":"/api/scene",)"
     R"("body":"{\"a\":1}"})",
     request::ApiCall{18446744073709551615u, "POST", "/api/scene", R"({"a":1})"}},
};

const Sample<BridgeResponse> response_samples[] = {
    {R"({"type":"Pong"})", response::Pong{}},
    {R"({"type":"Version","bridge_version":"0.5.171","protocol_version":8})",
     response::Version{"0.5.171", 8}},
    {R"({"type":"Ok"})", response::Ok{}},
    {R"({"type":"Error","message":"Fichier introuvable : /p/é"})",
     response::Error{"Fichier introuvable : /p/é"}},
    {R"({"type":"FileContent","data":"aGVsbG8="})", response::FileContent{bytes_of("hello")}},
    {R"({"type":"DirListing","entries":[{"name":"a.ron","is_dir":false,"size":120},)"
     R"({"name":"assets","is_dir":true,"size":0}]})",
     response::DirListing{{{"a.ron", false, 120}, {"assets", true, 0}}}},
    {R"({"type":"ExistsResult","exists":true})", response::ExistsResult{true}},
    {R"({"type":"CanonicalPath","input":".","resolved":"/home/dev/p"})",
     response::CanonicalPath{".", "/home/dev/p"}},
    {R"({"type":"KeystorePath","path":"/home/dev/.android/debug.keystore"})",
     response::KeystorePath{"/home/dev/.android/debug.keystore"}},
    {R"({"type":"ApkPath","path":""})", response::ApkPath{""}},
    {R"({"type":"AdbInfo","adb_path":"/sdk/adb","devices":[{"serial":"192.168.1.5:5555",)"
     R"("state":"device","model":"Pixel_7","is_wifi":true}]})",
     response::AdbInfo{"/sdk/adb", {{"192.168.1.5:5555", "device", "Pixel_7", true}}}},
    {R"({"type":"FileChanged","path":"/p/scene.ron","kind":"Modified"})",
     response::FileChanged{"/p/scene.ron", FileChangeKind::Modified}},
    {R"({"type":"BuildOutput","stdout":"","stderr":"   Compiling jeu v0.1.0","finished":false,)"
     R"("success":null})",
     response::BuildOutput{"", "   Compiling jeu v0.1.0", false, std::nullopt}},
    {R"({"type":"ProcessStarted","pid":4242})", response::ProcessStarted{4242}},
    {R"({"type":"ApiResult","request_id":7,"status":200,"content_type":"application/json",)"
     R"("body_base64":"e30="})",
     response::ApiResult{7, 200, "application/json", "e30="}},
};

// Reads the type member with the strict JSON parser. It assumes the text parses and holds a string
// type member, which every sample does.
std::string wire_type(std::string_view json) {
  auto value = json::parse_strict(json);
  return std::string(value->as_object().at("type").as_string());
}

// Records the variant index of each sample's message, so duplicates collapse in the set. If fewer
// distinct indices are seen than the variant has alternatives, some alternative has no sample and
// the final check fails.
template <class Variant, std::size_t N>
void expect_canonical(const Sample<Variant> (&samples)[N]) {
  std::set<std::size_t> covered;
  for (const auto& [text, message] : samples) {
    covered.insert(message.index());
    EXPECT_EQ(to_json(message), text);
    // type_name must give the same name the text carries in its type member.
    EXPECT_EQ(type_name(message), wire_type(text)) << text;
  }
  EXPECT_EQ(covered.size(), std::variant_size_v<Variant>) << "a variant has no sample";
}

TEST(BridgeProtocol, WritesEveryVariantInCanonicalForm) {
  expect_canonical(request_samples);
  expect_canonical(response_samples);
}

// ASSERT returns at the first parse failure and shows its error, instead of comparing against an
// empty result.
TEST(BridgeProtocol, ReadsBackEveryVariant) {
  for (const auto& [text, message] : request_samples) {
    auto parsed = parse_bridge_request(text);
    ASSERT_TRUE(parsed.has_value()) << text << ": " << parsed.error();
    EXPECT_EQ(*parsed, message) << text;
  }
  for (const auto& [text, message] : response_samples) {
    auto parsed = parse_bridge_response(text);
    ASSERT_TRUE(parsed.has_value()) << text << ": " << parsed.error();
    EXPECT_EQ(*parsed, message) << text;
  }
}

TEST(BridgeProtocol, AcceptsAnyMemberOrderExtraMembersAndDefaults) {
  const Sample<BridgeRequest> cases[] = {
      {R"({"type":"ReadFile","path":"a","extra":[1,{"x":null}]})", request::ReadFile{"a"}},
      {" {\n \"path\" : \"a\" ,\n \"type\" : \"ReadFile\" } ", request::ReadFile{"a"}},
      {R"({"type":"Ping","path":5,"data":"not base64!"})", request::Ping{}},
      {R"({"type":"ReadFile","path":"\u00e9\ud83d\ude00\n"})", request::ReadFile{"é😀\n"}},
      {R"({"type":"WriteFile","path":"a","data":""})", request::WriteFile{"a", {}}},
      {R"({"type":"KillProcess","pid":0})", request::KillProcess{0}},
      {R"({"type":"CodegenExport","scene_path":"s","output_dir":"o","project_name":"p",)"
       R"("vorn_debug_path":"v"})",
       request::CodegenExport{"s", "o", "p", std::nullopt, "v", std::nullopt, "en"}},
      {R"({"type":"CodegenExport","scene_path":"s","output_dir":"o","project_name":"p",)"
       R"("assets_source":null,"vorn_debug_path":"v","icon_path":null,"lang":"vi"})",
       request::CodegenExport{"s", "o", "p", std::nullopt, "v", std::nullopt, "vi"}},
      {R"({"type":"CargoApkBuild","project_root":"/g","release":false})",
       request::CargoApkBuild{"/g", false, std::nullopt}},
      {R"({"type":"CargoApkBuild","project_root":"/g","release":true,"signing":null})",
       request::CargoApkBuild{"/g", true, std::nullopt}},
  };
  for (const auto& [text, message] : cases) {
    auto parsed = parse_bridge_request(text);
    ASSERT_TRUE(parsed.has_value()) << text << ": " << parsed.error();
    EXPECT_EQ(*parsed, message) << text;
  }

  // success may be omitted and then reads as nullopt. body_base64 is plain text at this layer, so
  // a value that is not valid base64 passes through unchanged.
  const Sample<BridgeResponse> responses[] = {
      {R"({"type":"BuildOutput","stdout":"o","stderr":"e","finished":false})",
       response::BuildOutput{"o", "e", false, std::nullopt}},
      {R"({"success":true,"finished":true,"stderr":"","stdout":"","type":"BuildOutput"})",
       response::BuildOutput{"", "", true, true}},
      // Decoded later, leniently: read as plain text here.
      {R"({"type":"ApiResult","request_id":1,"status":404,"content_type":"text/plain",)"
       R"("body_base64":"e30\n-"})",
       response::ApiResult{1, 404, "text/plain", "e30\n-"}},
  };
  for (const auto& [text, message] : responses) {
    auto parsed = parse_bridge_response(text);
    ASSERT_TRUE(parsed.has_value()) << text << ": " << parsed.error();
    EXPECT_EQ(*parsed, message) << text;
  }
}

// The input text and the exact error the parser must return for it.
struct Refusal {
  std::string_view json;
  std::string error;
};

// The list every unknown-request error must carry, in this exact order, so adding a variant
// changes the expected text.
constexpr std::string_view all_request_types =
    "`Ping`, `Version`, `ReadFile`, `WriteFile`, `ListDir`, `CreateDir`, `RemoveDir`, "
    "`RemoveInProject`, `CopyFile`, `Exists`, `Canonicalize`, `WatchDir`, `UnwatchDir`, "
    "`CargoBuild`, `CargoRun`, `KillProcess`, `Shutdown`, `CodegenExport`, "
    "`EnsureAndroidDebugKeystore`, `CargoApkBuild`, `AdbCommand`, `FindLastApk`, `DetectAdb`, "
    "`ApiCall`";

// Integers: -1 is a value error, but 1.5, 12.0 and 1e3 are type errors. Any number with a fraction
// or exponent counts as floating point even when whole, and prints in shortest form (12, 1000).
// 4294967296 still fits an integer and gets a u32 value error, while 18446744073709551616, one
// past the u64 maximum, is read as floating point and gets a type error. Byte strings are decoded
// strictly, so the escaped line feed in 'aGVs\nbG8=' makes 9 characters and fails on length.
TEST(BridgeProtocol, RefusesMalformedRequests) {
  // The type member is matched case-sensitively, so `ping` fails the same way as `Pingu`.
  const std::string unknown_type =
      "unknown variant `Pingu`, expected one of " + std::string(all_request_types);
  // Positions are line and 1-based column. The trailing comma fails at column 16, the closing
  // brace. The second value starts at column 17, and the raw 0xFF byte sits at column 28. A
  // duplicate member is reported at its key's closing quote: column 36 for the second path.
  // Duplicates are refused at any depth, even inside an extra member that would otherwise be
  // ignored.
  const Refusal cases[] = {
      // framing
      {R"({"path":"a"})", "missing field `type`"},
      {R"({"type":"Pingu"})", unknown_type},
      {R"({"type":"ping"})", "unknown variant `ping`, expected one of " + std::string(all_request_types)},
      {R"({"type":5})", "invalid type: integer `5`, expected a string"},
      {R"({"type":null})", "invalid type: null, expected a string"},
      {R"(["Ping"])", "invalid type: array, expected an object"},
      {R"("Ping")", "invalid type: string \"Ping\", expected an object"},
      {"null", "invalid type: null, expected an object"},
      {"", "unexpected end of input at line 1 column 1"},
      {R"({"type":"Ping",})", "syntax error at line 1 column 16"},
      {R"({"type":"Ping"} {})", "trailing characters at line 1 column 17"},
      {"{\"type\":\"ReadFile\",\"path\":\"\xff\"}", "syntax error at line 1 column 28"},
      // members
      {R"({"type":"ReadFile"})", "missing field `path`"},
      {R"({"type":"ReadFile","path":"a","path":"b"})", "duplicate field `path` at line 1 column 36"},
      {R"({"type":"Ping","type":"Ping"})", "duplicate field `type` at line 1 column 21"},
      {R"({"type":"Ping","x":{"a":1,"a":2}})", "duplicate field `a` at line 1 column 29"},
      {R"({"type":"ReadFile","path":5})", "invalid type: integer `5`, expected a string"},
      {R"({"type":"ReadFile","path":null})", "invalid type: null, expected a string"},
      {R"({"type":"CargoBuild","manifest_dir":"/g","args":"a"})",
       "invalid type: string \"a\", expected an array"},
      {R"({"type":"CargoBuild","manifest_dir":"/g","args":["a",1]})",
       "invalid type: integer `1`, expected a string"},
      {R"({"type":"CodegenExport","scene_path":"s","output_dir":"o","project_name":"p",)"
       R"("vorn_debug_path":"v","lang":null})",
       "invalid type: null, expected a string"},
      // integers
      {R"({"type":"KillProcess"})", "missing field `pid`"},
      {R"({"type":"KillProcess","pid":-1})", "invalid value: integer `-1`, expected u32"},
      {R"({"type":"KillProcess","pid":1.5})", "invalid type: floating point `1.5`, expected u32"},
      {R"({"type":"KillProcess","pid":12.0})", "invalid type: floating point `12`, expected u32"},
      {R"({"type":"KillProcess","pid":1e3})", "invalid type: floating point `1000`, expected u32"},
      {R"({"type":"KillProcess","pid":4294967296})",
       "invalid value: integer `4294967296`, expected u32"},
      {R"({"type":"KillProcess","pid":"12"})", "invalid type: string \"12\", expected u32"},
      {R"({"type":"ApiCall","request_id":-5,"method":"GET","path":"/","body":""})",
       "invalid value: integer `-5`, expected u64"},
      {R"({"type":"ApiCall","request_id":18446744073709551616,"method":"GET","path":"/","body":""})",
       "invalid type: floating point `1.8446744073709552e+19`, expected u64"},
      // byte strings
      {R"({"type":"WriteFile","path":"a"})", "missing field `data`"},
      {R"({"type":"WriteFile","path":"a","data":"aGVsbG8"})",
       "invalid base64 length 7: not a multiple of 4"},
      {R"({"type":"WriteFile","path":"a","data":"aGVs*G8="})",
       "invalid base64 character `*` at offset 4"},
      {R"({"type":"WriteFile","path":"a","data":"aGVs\nbG8="})",
       "invalid base64 length 9: not a multiple of 4"},
      {R"({"type":"WriteFile","path":"a","data":[104,105]})",
       "invalid type: array, expected a string"},
      // nested records
      {R"({"type":"CargoApkBuild","project_root":"/g"})", "missing field `release`"},
      {R"({"type":"CargoApkBuild","project_root":"/g","release":"yes"})",
       "invalid type: string \"yes\", expected a boolean"},
      {R"({"type":"CargoApkBuild","project_root":"/g","release":true,"signing":{"keystore_path":)"
       R"("k","keystore_password":"p","key_alias":"a"}})",
       "missing field `key_password`"},
      {R"({"type":"CargoApkBuild","project_root":"/g","release":true,"signing":[]})",
       "invalid type: array, expected an object"},
  };
  for (const auto& [text, error] : cases) {
    auto parsed = parse_bridge_request(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_EQ(parsed.error(), error) << text;
  }
}

// Responses follow the same rules. A u16 status stops at 65535, and an unknown change kind lists
// the three known names. finished is required, though success is optional. A request-only type
// such as Ping is an unknown response variant.
TEST(BridgeProtocol, RefusesMalformedResponses) {
  const Refusal cases[] = {
      {R"({"type":"ApiResult","request_id":1,"status":65536,"content_type":"","body_base64":""})",
       "invalid value: integer `65536`, expected u16"},
      {R"({"type":"ApiResult","request_id":1,"status":200,"content_type":""})",
       "missing field `body_base64`"},
      {R"({"type":"FileChanged","path":"p","kind":"Renamed"})",
       "unknown variant `Renamed`, expected one of `Created`, `Modified`, `Removed`"},
      {R"({"type":"BuildOutput","stdout":"","stderr":"","success":true})",
       "missing field `finished`"},
      {R"({"type":"BuildOutput","stdout":"","stderr":"","finished":true,"success":"yes"})",
       "invalid type: string \"yes\", expected a boolean"},
      {R"({"type":"DirListing","entries":[{"name":"a","is_dir":false}]})", "missing field `size`"},
      {R"({"type":"FileContent","data":"aGVsbG8"})", "invalid base64 length 7: not a multiple of 4"},
      {R"({"type":"Version","bridge_version":"x","protocol_version":-1})",
       "invalid value: integer `-1`, expected u32"},
      {R"({"type":"Ping"})",
       "unknown variant `Ping`, expected one of `Pong`, `Version`, `Ok`, `Error`, `FileContent`, "
       "`DirListing`, `ExistsResult`, `CanonicalPath`, `KeystorePath`, `ApkPath`, `AdbInfo`, "
       "`FileChanged`, `BuildOutput`, `ProcessStarted`, `ApiResult`"},
  };
  for (const auto& [text, error] : cases) {
    auto parsed = parse_bridge_response(text);
    ASSERT_FALSE(parsed.has_value()) << text;
    EXPECT_EQ(parsed.error(), error) << text;
  }
}

// progress_line puts its text in stderr with finished false and success unknown. finished(ok,
// text) sets finished and copies ok into success. Both leave stdout empty.
TEST(BridgeProtocol, BuildOutputHelpersFollowTheEventConventions) {
  EXPECT_EQ(progress_line("line"), (response::BuildOutput{"", "line", false, std::nullopt}));
  EXPECT_EQ(finished(false, "failed"), (response::BuildOutput{"", "failed", true, false}));
  EXPECT_EQ(to_json(BridgeResponse{progress_line("l")}),
            R"({"type":"BuildOutput","stdout":"","stderr":"l","finished":false,"success":null})");
  EXPECT_EQ(to_json(BridgeResponse{finished(true, "ok")}),
            R"({"type":"BuildOutput","stdout":"","stderr":"ok","finished":true,"success":true})");
}

// Output has a fixed shape. Absent optionals are written as null and the default lang en is
// written out, although the parser accepts both missing. Empty lists and byte fields appear as []
// and "".
TEST(BridgeProtocol, WritesDefaultsAndAbsentOptionalsExplicitly) {
  EXPECT_EQ(to_json(BridgeRequest{request::CodegenExport{"s", "o", "p", std::nullopt, "v",
                                                         std::nullopt}}),
            R"({"type":"CodegenExport","scene_path":"s","output_dir":"o","project_name":"p",)"
            R"("assets_source":null,"vorn_debug_path":"v","icon_path":null,"lang":"en"})");
  EXPECT_EQ(to_json(BridgeRequest{request::CargoApkBuild{"/g", false, std::nullopt}}),
            R"({"type":"CargoApkBuild","project_root":"/g","release":false,"signing":null})");
  EXPECT_EQ(to_json(BridgeResponse{response::DirListing{}}), R"({"type":"DirListing","entries":[]})");
  EXPECT_EQ(to_json(BridgeResponse{response::FileContent{}}), R"({"type":"FileContent","data":""})");
}

TEST(BridgeProtocol, EscapesTextSoAnyPathGivesValidJson) {
  response::FileChanged event{"dir/\"q\"\\\n\t\x01\x1f\x7f/\xff\xc3(", FileChangeKind::Created};
  std::string text = to_json(BridgeResponse{event});
  EXPECT_EQ(text,
            "{\"type\":\"FileChanged\",\"path\":\"dir/\\\"q\\\"\\\\\\n\\t\\u0001\\u001f\x7f/"
            "\xEF\xBF\xBD\xEF\xBF\xBD(\",\"kind\":\"Created\"}");
  auto parsed = parse_bridge_response(text);
  ASSERT_TRUE(parsed.has_value()) << parsed.error();
  EXPECT_EQ(std::get<response::FileChanged>(*parsed).path,
            "dir/\"q\"\\\n\t\x01\x1f\x7f/\xEF\xBF\xBD\xEF\xBF\xBD(");
}

// 3 MiB plus one byte gives a length that is not a multiple of 3, so the last group is padded. The
// expected size is the empty-data JSON plus ceil(n / 3) × 4. For n = 3,145,729 that is 1,048,577
// groups, or 4,194,308 characters.
TEST(BridgeProtocol, CarriesLargeBodiesIntact) {
  Bytes body((3u << 20) + 1);
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<std::uint8_t>(i * 131 + i / 7);
  std::string text = to_json(BridgeResponse{response::FileContent{body}});
  EXPECT_EQ(text.size(), std::string_view(R"({"type":"FileContent","data":""})").size() +
                             (body.size() + 2) / 3 * 4);
  auto parsed = parse_bridge_response(text);
  ASSERT_TRUE(parsed.has_value()) << parsed.error();
  // The decoded bytes must match the original exactly, with nothing truncated or altered along the
  // way.
  EXPECT_EQ(std::get<response::FileContent>(*parsed).data, body);
}

}  // namespace
}  // namespace vorn::motor
