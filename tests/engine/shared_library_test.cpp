// The libraries opened while the game runs: a function is found and works, and each
// failure (no such file, no such function) is one warning that says what the game loses.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/shared_library.h"

namespace {

using tisa::engine::SharedLibrary;

class SharedLibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    hook_ = tisa::engine::AddLogHook([this](tisa::engine::LogLevel level, std::string_view line) {
      if (level == tisa::engine::LogLevel::Warning) warnings_.emplace_back(line);
    });
  }
  void TearDown() override { tisa::engine::RemoveLogHook(hook_); }

  std::vector<std::string> warnings_;
  int hook_ = -1;
};

TEST_F(SharedLibraryTest, FindsAFunctionAndNamesOneThatIsMissing) {
  SharedLibrary c("libc.so.6", "words unavailable");
  ASSERT_TRUE(c.IsOpen());
  decltype(&std::strlen) length = nullptr;
  ASSERT_TRUE(c.Resolve(length, "strlen"));
  EXPECT_EQ(length("Tisa"), 4u);
  EXPECT_TRUE(warnings_.empty());

  decltype(&std::strlen) missing = &std::strlen;
  EXPECT_FALSE(c.Resolve(missing, "tisa_no_such_function"));
  EXPECT_EQ(missing, nullptr);
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0], "words unavailable: tisa_no_such_function missing from libc.so.6");
}

TEST_F(SharedLibraryTest, AMissingFileIsOneWarningAndResolvesNothing) {
  SharedLibrary none("libtisa-no-such-library.so.0", "pictures unavailable");
  EXPECT_FALSE(none.IsOpen());
  ASSERT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(warnings_[0].rfind("pictures unavailable: cannot load libtisa-no-such-library.so.0 (", 0), 0u)
      << warnings_[0];
  decltype(&std::strlen) length = &std::strlen;
  EXPECT_FALSE(none.Resolve(length, "strlen"));
  EXPECT_EQ(length, nullptr);
  EXPECT_EQ(warnings_.size(), 1u) << "the missing file was already reported";
}

}  // namespace
