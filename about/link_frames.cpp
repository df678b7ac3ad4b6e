#include "about/link_frames.h"

namespace orvane {

LinkFrames Apply(LinkFrames f, AboutEvent event) {
  switch (event) {
    case AboutEvent::MoveOverForm:
      f.line1Visible = f.line2Visible = false;
      f.label1Bold = f.label2Bold = false;
      break;
    case AboutEvent::MoveOverLabel1:
      f.line2Visible = true;
      f.line1Visible = false;
      f.label1Bold = true;
      f.label2Bold = false;
      break;
    case AboutEvent::MoveOverLabel2:
      f.line1Visible = true;
      f.line2Visible = false;
      f.label2Bold = true;
      f.label1Bold = false;
      break;
    case AboutEvent::Label1Down: f.line2 = kLine2Sunken; break;
    case AboutEvent::Label1Up: f.line2 = kLine2Raised; break;
    case AboutEvent::Label2Down: f.line1 = kLine1Sunken; break;
    case AboutEvent::Label2Up:
    case AboutEvent::Label2Click: f.line1 = kLine1Raised; break;
  }
  return f;
}

}  // namespace orvane
