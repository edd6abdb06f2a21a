// tisa-save: the progress file for players and maintainers.
//   tisa-save dump FILE               print the record as JSON
//   tisa-save new FILE                write a fresh first-run record
//   tisa-save set FILE CODE STARS     set one story or bonus stage's stars
// Exits non-zero with a message on a bad file or bad arguments.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "game/save_file.h"
#include "game/stage_code.h"
#include "game/user_data_json.h"
#include "game/user_data_stream.h"

namespace {

using tisa::game::UserData;

int Usage() {
  std::cerr << "usage: tisa-save dump FILE\n"
               "       tisa-save new FILE\n"
               "       tisa-save set FILE CODE STARS   (CODE like C1S1 or B2S3, STARS 0-3)\n";
  return 2;
}

bool ReadRecord(const std::string& file, UserData& data) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "tisa-save: cannot open " << file << "\n";
    return false;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  auto decoded = tisa::game::DecodeUserData(bytes.str());
  if (!decoded.data) {
    std::cerr << "tisa-save: " << file << " is not a progress file: " << decoded.error << "\n";
    return false;
  }
  data = std::move(*decoded.data);
  return true;
}

// The game's own crash-safe whole-file write.
bool WriteRecord(const std::string& file, const UserData& data) {
  std::string error;
  if (tisa::game::SaveFile::WriteWholeFile(file, tisa::game::EncodeUserData(data), &error)) return true;
  std::cerr << "tisa-save: " << error << "\n";
  return false;
}

int Set(const std::string& file, const std::string& codeText, const std::string& starsText) {
  auto code = tisa::game::ParseStageCode(codeText);
  if (!code || (code->kind != 'C' && code->kind != 'B')) {
    std::cerr << "tisa-save: " << codeText << " is not a story or bonus stage code\n";
    return 2;
  }
  int stars = -1;
  if (starsText.size() == 1 && starsText[0] >= '0' && starsText[0] <= '3') stars = starsText[0] - '0';
  if (stars < 0) {
    std::cerr << "tisa-save: stars must be 0 to 3, not " << starsText << "\n";
    return 2;
  }
  UserData data;
  if (!ReadRecord(file, data)) return 1;
  auto* stage = data.FindStage(*code);
  if (!stage) {
    std::cerr << "tisa-save: " << file << " has no record for stage " << codeText << "\n";
    return 1;
  }
  stage->starCount = stars;
  return WriteRecord(file, data) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::string command = argv[1];
  std::string file = argv[2];
  if (command == "dump" && argc == 3) {
    UserData data;
    if (!ReadRecord(file, data)) return 1;
    std::cout << tisa::game::UserDataToJson(data);
    return 0;
  }
  if (command == "new" && argc == 3) return WriteRecord(file, UserData::NewRecord()) ? 0 : 1;
  if (command == "set" && argc == 5) return Set(file, argv[3], argv[4]);
  return Usage();
}
