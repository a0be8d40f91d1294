#include "ws/secret_redaction.hpp"

#include <gtest/gtest.h>

namespace vorn::bridge {
namespace {

TEST(SecretRedaction, PasswordValuesAreMasked) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"keystore_password":"s3cret","key_alias":"a","key_password": "k\"ey"})",
       R"({"keystore_password":"***","key_alias":"a","key_password": "***"})"},
      {R"({"type":"CargoApkBuild","signing":{"keystore_password" : "cut-off)",
       R"({"type":"CargoApkBuild","signing":{"keystore_password" : "***)"},
      {R"({"key_password":5,"path":"keystore_password"})", R"({"key_password":5,"path":"keystore_password"})"},
      {R"({"type":"Ping"})", R"({"type":"Ping"})"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(redact_secrets(text), expected) << text;
}

}  // namespace
}  // namespace vorn::bridge
