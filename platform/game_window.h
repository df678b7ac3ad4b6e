// What the game tells the game window: captions and label texts.
#pragma once

#include <string>

namespace orvane {

class GameWindow {
 public:
  virtual ~GameWindow() = default;
  virtual void SetCaption(const std::string& text) = 0;
  virtual std::string Caption() const = 0;
  virtual void SetGoalLabel(const std::string& text) = 0;
};

}  // namespace orvane
