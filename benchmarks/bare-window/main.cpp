// The floor that the game is measured against: an SDL window with one OpenGL ES frame in it, and nothing else.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 1200, SDL_WINDOW_OPENGL);
  if (!window || !SDL_GL_CreateContext(window)) {
    std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
    return 1;
  }
  glClear(GL_COLOR_BUFFER_BIT);
  glFinish();
  SDL_GL_SwapWindow(window);

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("first frame\npeak_memory %ld\n", usage.ru_maxrss / 1024);
}
