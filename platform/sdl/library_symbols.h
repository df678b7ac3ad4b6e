// Looking calls up in a library opened with dlopen, shared by the sound and the controllers.
#pragma once

#include <dlfcn.h>

#include <string>

namespace orvane {

// Looks `name` up in the library and stores it in `call`; false when the library lacks it.
template <typename Call>
bool FindCall(void* library, const char* name, Call& call) {
  call = reinterpret_cast<Call>(dlsym(library, name));
  return call != nullptr;
}

// The reason the last dlopen or dlsym failed.
inline std::string LoaderFailure() {
  const char* reason = dlerror();
  return reason != nullptr ? reason : "unknown reason";
}

}  // namespace orvane
