#include "platform/audio/alsa_quiet.h"

#include <dlfcn.h>

namespace audio::internal {

namespace {

// The handler's form in ALSA's own header (the header is not needed to build the game).
using ErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                              const char* format, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void dropMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietAlsaMessages() {
  static bool done = false;
  if (done) return;
  done = true;
  // Opened by the name SDL opens it by, and never closed: SDL's back end then gets this
  // same loaded library, handler and all.
  void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return;
  auto set = reinterpret_cast<SetErrorHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&dropMessage);
}

}  // namespace audio::internal
