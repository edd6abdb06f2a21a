// tisa-svg-render: rasterise SVG pictures with SDL2_image (the same nanosvg path the game
// uses) and save them as PNG.
//
//   tisa-svg-render IN.svg OUT.png [WIDTH [HEIGHT]]
//   tisa-svg-render --batch LIST        each line: IN.svg<TAB>OUT.png<TAB>WIDTH<TAB>HEIGHT
//   tisa-svg-render --time IN.svg WIDTH HEIGHT [RUNS]
//                                       prints the fastest of RUNS rasterisations, in ms
//
// WIDTH or HEIGHT 0 keeps the picture's own size on that axis (SDL_image scales the other
// to keep the aspect ratio). Exit status 0 when every picture was written.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool RenderOne(const std::string& in, const std::string& out, int width, int height) {
  SDL_RWops* rw = SDL_RWFromFile(in.c_str(), "rb");
  if (rw == nullptr) {
    std::fprintf(stderr, "cannot open %s: %s\n", in.c_str(), SDL_GetError());
    return false;
  }
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
  SDL_RWclose(rw);
  if (surface == nullptr) {
    std::fprintf(stderr, "cannot rasterise %s: %s\n", in.c_str(), IMG_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(surface, out.c_str()) == 0;
  if (!ok) std::fprintf(stderr, "cannot write %s: %s\n", out.c_str(), IMG_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

// Parses a size argument; anything that is not a whole number from 0 to 16384 is refused.
bool ParseSize(const std::string& text, int* value) {
  if (text.empty() || text.size() > 5) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  *value = std::atoi(text.c_str());
  return *value <= 16384;
}

int Batch(const std::string& list) {
  std::ifstream file(list);
  if (!file) {
    std::fprintf(stderr, "cannot open list %s\n", list.c_str());
    return 1;
  }
  int failures = 0;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream row(line);
    std::string field;
    while (std::getline(row, field, '\t')) fields.push_back(field);
    int width = 0;
    int height = 0;
    if (fields.size() < 2 || (fields.size() > 2 && !ParseSize(fields[2], &width)) ||
        (fields.size() > 3 && !ParseSize(fields[3], &height))) {
      std::fprintf(stderr, "bad list line: %s\n", line.c_str());
      ++failures;
      continue;
    }
    if (!RenderOne(fields[0], fields[1], width, height)) ++failures;
  }
  return failures == 0 ? 0 : 1;
}

// Rasterises the picture RUNS times (the file read once) and prints the fastest time.
int Time(const std::string& in, int width, int height, int runs) {
  std::ifstream file(in, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "cannot open %s\n", in.c_str());
    return 1;
  }
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  double best = 1e30;
  for (int i = 0; i < runs; ++i) {
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    const auto start = std::chrono::steady_clock::now();
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    const auto end = std::chrono::steady_clock::now();
    SDL_RWclose(rw);
    if (surface == nullptr) {
      std::fprintf(stderr, "cannot rasterise %s: %s\n", in.c_str(), IMG_GetError());
      return 1;
    }
    SDL_FreeSurface(surface);
    best = std::min(best, std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::printf("%s\t%.1f ms\n", in.c_str(), best);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 5 && std::string(argv[1]) == "--time") {
    int width = 0;
    int height = 0;
    int runs = 5;
    if (!ParseSize(argv[3], &width) || !ParseSize(argv[4], &height) ||
        (argc > 5 && (!ParseSize(argv[5], &runs) || runs < 1))) {
      std::fprintf(stderr, "sizes and runs must be whole numbers\n");
      return 2;
    }
    return Time(argv[2], width, height, runs);
  }
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr,
                 "usage: %s IN.svg OUT.png [WIDTH [HEIGHT]]\n"
                 "       %s --batch LIST\n"
                 "       %s --time IN.svg WIDTH HEIGHT [RUNS]\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  if (IMG_Init(IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "IMG_Init: %s\n", IMG_GetError());
  }
  int status = 0;
  if (std::string(argv[1]) == "--batch") {
    status = Batch(argv[2]);
  } else {
    int width = 0;
    int height = 0;
    if ((argc > 3 && !ParseSize(argv[3], &width)) || (argc > 4 && !ParseSize(argv[4], &height))) {
      std::fprintf(stderr, "sizes must be whole numbers from 0 to 16384\n");
      status = 2;
    } else {
      status = RenderOne(argv[1], argv[2], width, height) ? 0 : 1;
    }
  }
  IMG_Quit();
  return status;
}
