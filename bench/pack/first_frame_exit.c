/* Preloaded into a program to time its start-up: the first frame that reaches
 * a shown window ends the process at once, so the time to the first frame on
 * screen is the process's whole run time. Frames drawn while the window is
 * still hidden do not count: nobody has seen them. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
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
  if (result == 0 && (flags & kShown) && !(flags & kHidden)) _exit(0);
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
