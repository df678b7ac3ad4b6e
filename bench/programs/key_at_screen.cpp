// A key's cost in the real game, as a player meets it. Starts PROGRAM (the game) on an X server
// with a window manager, chooses the tower at its title with Return as a player would, and then,
// with real key events (XTEST):
//   --idle SECONDS   the game's main thread's wake-ups a second while the player stands still
//                    (voluntary and forced context switches, /proc/PID/task/PID/status):
//                    prints "idle_wakeups_per_s N"
//   --keys N [--map] N turns to the left (the A key), each followed by a pause long enough for the
//                    move to end; for each, the processor time of the whole game process (all its
//                    threads, /proc/PID/task/*/schedstat) from the key to the end of the pause, and
//                    the time from sending the key to the first report of new pixels in the game
//                    window by the X server (DAMAGE). With --map the map window is opened first
//                    (Ctrl+M) and zoomed in as far as it goes (Ctrl+=). Prints every key's figures
//                    and "key_cpu_ms MEDIAN", "key_to_pixels_ms MEDIAN".
// Left out: the X server's own work and the window manager's. The game is ended with SIGKILL.
//   key_at_screen --in DIR (--idle SECONDS | --keys N [--map]) PROGRAM [ARGS...]
//   (DISPLAY: an X server with a window manager and nothing else on it; DIR the game's folder)
#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "screen_damage.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Key symbols (X11/keysymdef.h).
constexpr uint32_t KeyReturn = 0xff0d, KeyControl = 0xffe3, KeyA = 0x61, KeyM = 0x6d, KeyEqual = 0x3d;
constexpr int ZoomSteps = 16;  // more than the map has: it stops at its largest
constexpr auto TitleSettles = milliseconds(700), GameSettles = milliseconds(3000), MapSettles = milliseconds(1500);
constexpr auto KeyPause = milliseconds(700);  // a move of the default eight frames takes 133 ms
constexpr auto FirstPixelsWait = milliseconds(2000), WindowWait = milliseconds(60000);

int Fail(const std::string& why) {
  std::fprintf(stderr, "key_at_screen: %s\n", why.c_str());
  return 2;
}

struct Options {
  const char* folder = nullptr;
  int idleSeconds = 0, keys = 0;
  bool map = false;
  char** program = nullptr;
};

bool Parse(int argc, char** argv, Options& o) {
  int i = 1;
  for (; i < argc && argv[i][0] == '-'; ++i) {
    const std::string a = argv[i];
    if (a == "--in" && i + 1 < argc) o.folder = argv[++i];
    else if (a == "--idle" && i + 1 < argc) o.idleSeconds = std::atoi(argv[++i]);
    else if (a == "--keys" && i + 1 < argc) o.keys = std::atoi(argv[++i]);
    else if (a == "--map") o.map = true;
    else return false;
  }
  o.program = argv + i;
  return i < argc && o.folder != nullptr && (o.idleSeconds > 0) != (o.keys > 0);
}

// Processor time of every thread of a process, in nanoseconds.
double ProcessCpuNs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  double total = 0;
  DIR* dir = opendir(tasks.c_str());
  if (dir == nullptr) return -1;
  while (dirent* entry = readdir(dir)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    double onCpu = 0;
    if (stat >> onCpu) total += onCpu;
  }
  closedir(dir);
  return total;
}

// Voluntary and forced context switches of the main thread: each is a wake-up or a preemption.
long MainThreadSwitches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/status");
  long total = 0;
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
      total += std::atol(line.substr(line.find(':') + 1).c_str());
  return total;
}

class Keyboard {
 public:
  explicit Keyboard(xcb_connection_t* x) : x_(x) {
    const xcb_setup_t* setup = xcb_get_setup(x);
    first_ = setup->min_keycode;
    const int count = setup->max_keycode - setup->min_keycode + 1;
    std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&std::free)> map(
        xcb_get_keyboard_mapping_reply(x, xcb_get_keyboard_mapping(x, first_, static_cast<uint8_t>(count)), nullptr),
        &std::free);
    if (!map) return;
    perCode_ = map->keysyms_per_keycode;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    syms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
  }
  // The key code whose first symbol is `sym`; 0 when there is none.
  uint8_t Code(uint32_t sym) const {
    for (size_t i = 0; perCode_ > 0 && i < syms_.size(); i += perCode_)
      if (syms_[i] == sym) return static_cast<uint8_t>(first_ + i / perCode_);
    return 0;
  }
  void Press(uint32_t sym, bool down) {
    xcb_test_fake_input(x_, down ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Code(sym), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
  }
  void Type(uint32_t sym, bool control = false) {
    if (control) Press(KeyControl, true);
    Press(sym, true);
    Press(sym, false);
    if (control) Press(KeyControl, false);
    xcb_flush(x_);
  }

 private:
  xcb_connection_t* x_;
  uint8_t first_ = 0;
  int perCode_ = 0;
  std::vector<xcb_keysym_t> syms_;
};

// Top-level maps on the screen, from before the program starts.
bool WatchTopLevelMaps(xcb_connection_t* x) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_generic_error_t* error =
      xcb_request_check(x, xcb_change_window_attributes_checked(x, screen->root, XCB_CW_EVENT_MASK, &mask));
  std::free(error);
  return error == nullptr;
}

bool WaitForMap(xcb_connection_t* x, Clock::time_point until) {
  pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
  while (Clock::now() < until && !xcb_connection_has_error(x)) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (mapped) return true;
    }
    poll(&connection, 1, 20);
  }
  return false;
}

// The window the window manager has made active: the game's own, once it has shown.
uint32_t ActiveWindow(xcb_connection_t* x) {
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  const char name[] = "_NET_ACTIVE_WINDOW";
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> atom(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 1, sizeof name - 1, name), nullptr), &std::free);
  if (!atom || atom->atom == XCB_NONE) return 0;
  std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> active(
      xcb_get_property_reply(x, xcb_get_property(x, 0, screen->root, atom->atom, XCB_ATOM_WINDOW, 0, 1), nullptr),
      &std::free);
  if (!active || xcb_get_property_value_length(active.get()) < 4) return 0;
  return *static_cast<uint32_t*>(xcb_get_property_value(active.get()));
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

int Measure(const Options& o, xcb_connection_t* x, Keyboard& keys, pid_t game) {
  if (!WaitForMap(x, Clock::now() + WindowWait)) return Fail("the title window never showed");
  std::this_thread::sleep_for(TitleSettles);
  keys.Type(KeyReturn);  // the tower
  if (!WaitForMap(x, Clock::now() + WindowWait)) return Fail("the game window never showed");
  std::this_thread::sleep_for(GameSettles);  // the sound opens after the first frame
  if (o.idleSeconds > 0) {
    const long before = MainThreadSwitches(game);
    std::this_thread::sleep_for(std::chrono::seconds(o.idleSeconds));
    const long after = MainThreadSwitches(game);
    std::printf("idle_wakeups_per_s %.2f\n", static_cast<double>(after - before) / o.idleSeconds);
    return 0;
  }
  const uint32_t window = ActiveWindow(x);
  if (window == 0) return Fail("no active window (is a window manager running?)");
  if (o.map) {
    keys.Type(KeyM, true);
    std::this_thread::sleep_for(MapSettles);
    for (int i = 0; i < ZoomSteps; ++i) {
      keys.Type(KeyEqual, true);
      std::this_thread::sleep_for(milliseconds(100));
    }
    std::this_thread::sleep_for(MapSettles);
  }
  bench::DamageWatch screen(window);
  if (!screen.Ok()) return Fail(screen.Failure());
  std::vector<double> cpuMs, pixelsMs;
  for (int i = 0; i < o.keys; ++i) {
    screen.Take();
    const double cpu = ProcessCpuNs(game);
    const Clock::time_point sent = Clock::now();
    keys.Type(KeyA);
    bench::Damage first{};
    const bool shown = screen.Next(sent + FirstPixelsWait, first);
    std::this_thread::sleep_until(sent + KeyPause);
    cpuMs.push_back((ProcessCpuNs(game) - cpu) / 1e6);
    pixelsMs.push_back(shown ? std::chrono::duration<double, std::milli>(first.received - sent).count() : -1);
    std::printf("key %2d: %.3f ms processor, %.2f ms to the first pixels\n", i + 1, cpuMs.back(), pixelsMs.back());
  }
  if (std::count(pixelsMs.begin(), pixelsMs.end(), -1.0) > 0) return Fail("a key showed nothing");
  std::printf("key_cpu_ms %.3f\nkey_to_pixels_ms %.2f\n", Median(cpuMs), Median(pixelsMs));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!Parse(argc, argv, o))
    return Fail("usage: key_at_screen --in DIR (--idle SECONDS | --keys N [--map]) PROGRAM [ARGS...]");
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) return Fail("no X server (DISPLAY)");
  const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(x, &xcb_test_id);
  if (xtest == nullptr || !xtest->present) return Fail("the X server has no XTEST extension");
  Keyboard keys(x);
  for (uint32_t sym : {KeyReturn, KeyControl, KeyA, KeyM, KeyEqual})
    if (keys.Code(sym) == 0) return Fail("the keyboard lacks a key this needs");
  if (!WatchTopLevelMaps(x)) return Fail("cannot watch the screen's windows");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, o.folder);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t game = 0;
  if (posix_spawn(&game, o.program[0], &actions, nullptr, o.program, environ) != 0) return Fail("cannot start it");
  const int result = Measure(o, x, keys, game);
  kill(game, SIGKILL);
  waitpid(game, nullptr, 0);
  posix_spawn_file_actions_destroy(&actions);
  xcb_disconnect(x);
  return result;
}
