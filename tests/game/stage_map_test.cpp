// Stage maps reach the game only through the puzzle's readers: a threshold that is not a
// number is a refused map, never a silent 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/resources.h"
#include "game/stage_map.h"

using namespace tisa::game;

namespace {
class StageMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test process: CTest runs the cases side by side.
    root_ = std::filesystem::path(TISA_TEST_TMP) / ("stage_map_test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "XML");
    tisa::engine::SetResourceRoot(root_);
  }
  void TearDown() override { tisa::engine::SetResourceRoot(TISA_RESOURCE_DIR); }
  void Write(const std::string& code, const std::string& text) { std::ofstream(root_ / "XML" / (code + ".xml")) << text; }
  std::filesystem::path root_;
};

const char* kMap = R"(<Game column="2" row="1">
  <Map index="0"><direction>2</direction><character>1</character></Map>
  <Map index="1"><direction>1</direction><goal/></Map>
  <Score><Start3>START3</Start3><Start2>2</Start2></Score>
</Game>)";

std::string MapWith(const std::string& start3) {
  std::string text = kMap;
  text.replace(text.find("START3"), 6, start3);
  return text;
}
}  // namespace

TEST_F(StageMapTest, ThresholdsComeTypedFromTheReader) {
  Write("C1S1", MapWith("4"));
  auto stage = LoadRoomStageMap(*ParseStageCode("C1S1"));
  ASSERT_TRUE(stage.ok()) << stage.error;
  StarThresholds t = ThresholdsOf(*stage.value);
  EXPECT_EQ(t.start3, 4);
  EXPECT_EQ(t.start2, 2);
}

TEST_F(StageMapTest, ABadThresholdOrAMissingMapIsRefusedWithTheReadersMessage) {
  Write("C1S2", MapWith("four"));
  auto bad = LoadRoomStageMap(*ParseStageCode("C1S2"));
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.error.find("XML/C1S2"), std::string::npos) << bad.error;
  auto missing = LoadRoomStageMap(*ParseStageCode("C1S3"));
  EXPECT_FALSE(missing.ok());
  EXPECT_NE(missing.error.find("missing"), std::string::npos) << missing.error;
}

TEST(StageCodes, OnlyTheShippedStagesArePlayable) {
  struct Case {
    const char* code;
    bool playable;
  };
  for (Case c : {Case{"C1S1", true}, {"C9S9", true}, {"C9S0", true}, {"C8S0", false}, {"C0S1", false}, {"B3S9", true},
                 {"B4S1", false}, {"B1S0", false}, {"D4S9", true}, {"D5S1", false}, {"E1S1", false}}) {
    auto code = ParseStageCode(c.code);
    ASSERT_TRUE(code) << c.code;
    EXPECT_EQ(IsPlayableStage(*code), c.playable) << c.code;
  }
}
