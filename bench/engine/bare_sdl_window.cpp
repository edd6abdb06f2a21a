// The floor for start-up: a bare SDL program that opens a window and presents one frame.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", 0, 0, 1920, 1080, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  if (const char* mark = SDL_getenv("TISA_BENCH_T0")) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("first-frame-ms %.3f\n", (double(now.tv_sec) * 1e9 + double(now.tv_nsec) - std::atof(mark)) / 1e6);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
