// Sound ports: the looping tune and the one-shot wave effects.
#pragma once

#include <string>

namespace orvane {

enum class MusicStatus { NotOpen, Playing, Stopped };

class Music {
 public:
  virtual ~Music() = default;
  virtual bool Open(const std::string& path) = 0;  // replaces nothing: callers close first
  virtual void PlayFromStart() = 0;                // no-op when nothing is open
  virtual MusicStatus Status() = 0;
  virtual void Stop() = 0;   // safe when nothing is open
  virtual void Close() = 0;  // safe when nothing is open
};

class Waves {
 public:
  virtual ~Waves() = default;
  // Plays a file asynchronously; a new sound cuts off the one still playing.
  // A file that cannot be played gives the system's default beep.
  virtual void Play(const std::string& path) = 0;
};

}  // namespace orvane
