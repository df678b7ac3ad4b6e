// What the About box shows and opens: the version text, the mail link, the help page.
#pragma once

#include <string>
#include <string_view>

#include "about/program_version.h"

namespace orvane {

inline constexpr const char* ProgramName = "Orvane";
inline constexpr const char* HelpPageFile = "orvane.html";

// "Version 2.0.45": each part as plain decimal text.
std::string VersionText(const ProgramVersion& v = CurrentVersion);

// mailto:<address>?subject=<subject>. With no address the link names only its subject
// ("mailto:?subject=..."): there is no one to send it to, only a subject to copy.
std::string MailLink(std::string_view address, std::string_view subject);

// The About box's mail subject: the name and the version text run together without a blank.
std::string AboutMailSubject(const std::string& appName, const std::string& versionText);

// The help page in the given working directory, as an absolute path. The page is handed to the
// desktop as a file, never to a command line, so no text reaches a shell.
std::string HelpPageTarget(const std::string& workingDir);

}  // namespace orvane
