/*
 * Applies one About-box mouse event to a copy of the link state and returns it. Moving over a link
 * shows and bolds only that link's frame, moving over the box clears both, and a press or release
 * swaps a frame's edge set.
 */
#include "about/link_frames.h"

namespace orvane {

LinkFrames Apply(LinkFrames f, AboutEvent event) {
  switch (event) {
    case AboutEvent::MoveOverBox:
      f.mailFrameVisible = f.homeFrameVisible = false;
      f.homeBold = f.mailBold = false;
      break;
    case AboutEvent::MoveOverHomeLink:
      f.homeFrameVisible = true;
      f.mailFrameVisible = false;
      f.homeBold = true;
      f.mailBold = false;
      break;
    case AboutEvent::MoveOverMailLink:
      f.mailFrameVisible = true;
      f.homeFrameVisible = false;
      f.mailBold = true;
      f.homeBold = false;
      break;
    case AboutEvent::HomeLinkDown: f.homeFrame = HomeFrameSunken; break;
    case AboutEvent::HomeLinkUp: f.homeFrame = HomeFrameRaised; break;
    case AboutEvent::MailLinkDown: f.mailFrame = MailFrameSunken; break;
    // Opening the mail link raises its frame as a release does, so the frame does not stay sunken.
    case AboutEvent::MailLinkUp:
    case AboutEvent::MailLinkOpened: f.mailFrame = MailFrameRaised; break;
  }
  return f;
}

}  // namespace orvane
