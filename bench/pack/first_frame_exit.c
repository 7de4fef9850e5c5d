/* Preloaded into a program to time its start-up: the first frame that reaches
 * a shown window ends the process at once. The wall-clock time of that frame
 * (nanoseconds since the epoch) goes to the file BRELMO_FIRST_FRAME_TIME names,
 * so the program's tear-down is not counted as start-up. Frames drawn while
 * the window is still hidden do not count: nobody has seen them. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;
typedef struct SDL_Rect SDL_Rect;

/* SDL_WINDOW_SHOWN and SDL_WINDOW_HIDDEN, as SDL 2 numbers them. */
enum { kShown = 0x4, kHidden = 0x8 };

/* The next definition of `name` (SDL's own), stored through a void pointer as
 * POSIX allows for dlsym's results. */
static void next_symbol(const char *name, void *function_pointer) {
  void *symbol = dlsym(RTLD_NEXT, name);
  if (symbol == NULL) {
    fprintf(stderr, "first_frame_exit: no %s\n", name);
    _exit(111);
  }
  memcpy(function_pointer, &symbol, sizeof symbol);
}

static void exit_if_seen(SDL_Window *window, int result) {
  uint32_t (*get_flags)(SDL_Window *);
  next_symbol("SDL_GetWindowFlags", &get_flags);
  uint32_t flags = get_flags(window);
  if (result != 0 || !(flags & kShown) || (flags & kHidden)) return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char *path = getenv("BRELMO_FIRST_FRAME_TIME");
  FILE *out = path != NULL ? fopen(path, "w") : NULL;
  if (out != NULL) {
    fprintf(out, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
    fclose(out);
  }
  _exit(0);
}

int SDL_UpdateWindowSurface(SDL_Window *window) {
  int (*real)(SDL_Window *);
  next_symbol("SDL_UpdateWindowSurface", &real);
  int result = real(window);
  exit_if_seen(window, result);
  return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window *window, const SDL_Rect *rects, int count) {
  int (*real)(SDL_Window *, const SDL_Rect *, int);
  next_symbol("SDL_UpdateWindowSurfaceRects", &real);
  int result = real(window, rects, count);
  exit_if_seen(window, result);
  return result;
}
