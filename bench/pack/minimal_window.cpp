// The floor a pack's start-up is measured against: a window opened the way a
// pack opens its own (same place, size, kind and software surface), filled
// once and shown, then waiting for the player to close it.
//
// Built a second time with BRELMO_FLOOR_IDLE_THREAD: the same window with one
// thread that only sleeps, started first. It shows what having a second
// thread at all costs SDL's start-up (the pack builds its window on one).
#include <SDL.h>

#include <cstdio>

#ifdef BRELMO_FLOOR_IDLE_THREAD
#include <pthread.h>
#include <unistd.h>

namespace {
void* SleepForEver(void*) {
  for (;;) pause();
}
}  // namespace
#endif

int main() {
#ifdef BRELMO_FLOOR_IDLE_THREAD
  pthread_t sleeper;
  if (pthread_create(&sleeper, nullptr, SleepForEver, nullptr) != 0) {
    std::fprintf(stderr, "pthread_create failed\n");
    return 1;
  }
  pthread_detach(sleeper);
#endif
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("        minimal", 148, 141, 478, 362,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_UTILITY | SDL_WINDOW_SKIP_TASKBAR);
  if (window == nullptr) {
    std::fprintf(stderr, "SDL_CreateWindow: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_SetWindowMinimumSize(window, 478, 362);
  SDL_SetWindowMaximumSize(window, 478, 362);
  SDL_ShowWindow(window);
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface != nullptr) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0x20, 0x30, 0x28));
    SDL_UpdateWindowSurface(window);
  }
  SDL_Event event;
  bool running = true;
  while (running && SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) running = false;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED && surface != nullptr)
      SDL_UpdateWindowSurface(window);
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
