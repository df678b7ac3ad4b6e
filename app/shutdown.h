// Ending the game from outside (logout, kill, Ctrl+C) the way the close box ends it.
#pragma once

namespace orvane {

// Closes any open message or input box, then every window. Closing the title quits; closing the
// game window saves as it always does.
void CloseAllWindows();

}  // namespace orvane
