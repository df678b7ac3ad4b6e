// Ending the game from outside (logout, kill, Ctrl+C) the way the close box ends it: the game
// window's close runs, so the animation setting is saved and the tune stops.
#pragma once

class QObject;

namespace orvane {

// Closes any open message or input box, then every window. Closing the title quits; closing the
// game window saves as it always does.
void CloseAllWindows();

// From now on SIGTERM, SIGINT and SIGHUP call CloseAllWindows on the event loop; owner keeps the
// handlers alive (the application, in main).
void CloseAllWindowsOnTerminationSignals(QObject* owner);

}  // namespace orvane
