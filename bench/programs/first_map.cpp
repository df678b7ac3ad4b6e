// Start-up as the X server sees it: starts a program and waits for the first of its windows to be
// mapped. The clock runs from just before the program is spawned to the map event, inside this
// one process: no shell, no second clock. Prints "map_ms N" and ends the program (SIGKILL: its
// teardown is not start-up).
//   first_map [--in DIR] PROGRAM [ARGS...]   (DISPLAY: an X server where nothing else maps windows;
//                                           PROGRAM with its path, DIR its working folder)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(60);
constexpr int WakeEveryMs = 50;  // to notice a program that ended without a window

int Fail(const char* why) {
  std::fprintf(stderr, "first_map: %s\n", why);
  return 2;
}

// Map events of every top-level window, from before the program starts.
bool WatchTopLevelMaps(xcb_connection_t* x) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(
      xcb_request_check(x, xcb_change_window_attributes_checked(x, screen->root, XCB_CW_EVENT_MASK, &mask)),
      &std::free);
  return error == nullptr;
}

// Milliseconds from `start` to the first map event; -1 when the program ends first (`ended`, and
// it is reaped) or takes too long.
double WaitForMap(xcb_connection_t* x, pid_t child, Clock::time_point start, bool& ended) {
  pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() - start < GiveUpAfter && !xcb_connection_has_error(x)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    if ((ended = waitpid(child, nullptr, WNOHANG) == child)) return -1;
    poll(&connection, 1, WakeEveryMs);
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const char* folder = nullptr;
  if (argc > 3 && std::strcmp(argv[1], "--in") == 0) folder = argv[2], first = 3;
  if (first >= argc) return Fail("usage: first_map [--in DIR] PROGRAM [ARGS...]");
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return Fail("no X server (DISPLAY)");
  if (!WatchTopLevelMaps(x)) return Fail("cannot watch the screen's windows");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (folder != nullptr) posix_spawn_file_actions_addchdir_np(&actions, folder);
  // What the program prints is not part of its start-up here.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const Clock::time_point start = Clock::now();
  if (posix_spawn(&child, argv[first], &actions, nullptr, argv + first, environ) != 0) return Fail("cannot start it");
  bool ended = false;
  const double ms = WaitForMap(x, child, start, ended);
  if (!ended) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }
  xcb_disconnect(x);
  posix_spawn_file_actions_destroy(&actions);
  if (ms < 0) return Fail("no window was mapped");
  std::printf("map_ms %.2f\n", ms);
  return 0;
}
