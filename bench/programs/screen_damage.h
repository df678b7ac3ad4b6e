// What reaches the screen, as the X server tells it: every change to a window's pixels (the
// DAMAGE extension), stamped with the server's own clock, on a connection of its own. A frame
// counts as shown when the server has taken its pixels, not when the program painted it.
#pragma once

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

struct Damage {
  uint32_t serverMs;  // the X server's timestamp
  std::chrono::steady_clock::time_point received;
  int x, y, width, height;  // in the window
};

class DamageWatch {
 public:
  // Watches `window` of the X server that DISPLAY names.
  explicit DamageWatch(uint32_t window) : x_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(x_)) {
      failure_ = "no X server (DISPLAY)";
      return;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x_, &xcb_damage_id);
    if (ext == nullptr || !ext->present) {
      failure_ = "the X server has no DAMAGE extension";
      return;
    }
    firstEvent_ = ext->first_event;
    std::free(xcb_damage_query_version_reply(x_, xcb_damage_query_version(x_, 1, 1), nullptr));
    damage_ = xcb_generate_id(x_);
    xcb_generic_error_t* error =
        xcb_request_check(x_, xcb_damage_create_checked(x_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES));
    if (error != nullptr) {
      std::free(error);
      failure_ = "cannot watch the window";
      return;
    }
    ok_ = true;
  }
  ~DamageWatch() { xcb_disconnect(x_); }
  DamageWatch(const DamageWatch&) = delete;
  DamageWatch& operator=(const DamageWatch&) = delete;

  bool Ok() const { return ok_; }
  const std::string& Failure() const { return failure_; }

  // Every report the server has made until now (a round trip first, so none is still on its way).
  std::vector<Damage> Take() {
    std::free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
    std::vector<Damage> out;
    while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) Keep(e, out);
    return out;
  }

  // Waits until `until` for the next report; false when none came.
  bool Next(std::chrono::steady_clock::time_point until, Damage& next) {
    std::vector<Damage> got;
    for (;;) {
      while (xcb_generic_event_t* e = xcb_poll_for_event(x_)) Keep(e, got);
      if (!got.empty()) {
        next = got.front();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0 || xcb_connection_has_error(x_)) return false;
      pollfd connection{xcb_get_file_descriptor(x_), POLLIN, 0};
      poll(&connection, 1, static_cast<int>(left.count()) + 1);
    }
  }

 private:
  void Keep(xcb_generic_event_t* e, std::vector<Damage>& out) {
    if ((e->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY) {
      const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
      out.push_back(
          {d->timestamp, std::chrono::steady_clock::now(), d->area.x, d->area.y, d->area.width, d->area.height});
    }
    std::free(e);
  }

  xcb_connection_t* x_;
  uint8_t firstEvent_ = 0;
  uint32_t damage_ = 0;
  bool ok_ = false;
  std::string failure_;
};

// The frames in a run of damage reports: the pixels of one frame reach the server in a few
// requests at once, frames some 16 ms apart; a gap of `gapMs` or more starts a new frame. Returns
// the server time at which each frame began.
inline std::vector<uint32_t> FrameStarts(const std::vector<Damage>& reports, uint32_t gapMs) {
  std::vector<uint32_t> starts;
  uint32_t last = 0;
  for (const Damage& d : reports) {
    if (starts.empty() || d.serverMs - last >= gapMs) starts.push_back(d.serverMs);
    last = d.serverMs;
  }
  return starts;
}

}  // namespace bench
