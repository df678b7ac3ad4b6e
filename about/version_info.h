// What the About box shows and opens: the version text, the mail link, the help page.
#pragma once

#include <string>

namespace orvane {

struct ProgramVersion {
  int major, minor, revision;
};

inline constexpr ProgramVersion kProgramVersion{2, 0, 45};
inline constexpr const char* kProgramName = "Orvane";
inline constexpr const char* kHelpPageFile = "orvane.html";

// "Version 2.0.45": each part as plain decimal text.
std::string VersionText(const ProgramVersion& v = kProgramVersion);

// mailto:<maker>?subject=<name><version>, the name and version run together without a blank.
std::string MailLink(const std::string& appName, const std::string& versionText);

// The help page in the given working directory, as an absolute path. The page is handed to the
// desktop as a file, never to a command line, so no text reaches a shell.
std::string HelpPageTarget(const std::string& workingDir);

}  // namespace orvane
