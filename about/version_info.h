// What the About box shows and opens: the version text, the mail link, the help page.
#pragma once

#include <string>

#include "about/program_version.h"

namespace orvane {

inline constexpr const char* ProgramName = "Orvane";
inline constexpr const char* HelpPageFile = "orvane.html";

// "Version 2.0.45": each part as plain decimal text.
std::string VersionText(const ProgramVersion& v = CurrentVersion);

// mailto:<maker>?subject=<name><version>, the name and version run together without a blank.
std::string MailLink(const std::string& appName, const std::string& versionText);

// The help page in the given working directory, as an absolute path. The page is handed to the
// desktop as a file, never to a command line, so no text reaches a shell.
std::string HelpPageTarget(const std::string& workingDir);

}  // namespace orvane
