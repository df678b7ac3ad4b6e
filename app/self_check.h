// An unattended start for the install checks: the tower's first floor without the title, looked at
// and closed as a player's session would be. It prints the folders in use and one line per check.
#pragma once

#include "app/start.h"

namespace orvane {

// Returns the exit code: 0 when every check passed, 1 otherwise.
int RunSelfCheck(Program& program, const ProgramFolders& folders);

}  // namespace orvane
