/*
 * Builds the About box's strings: the version text from the three numbers, a mailto link with the
 * address and subject appended as given, and the help page's absolute path.
 */
#include "about/version_info.h"

#include <filesystem>

namespace orvane {

std::string VersionText(const ProgramVersion& v) {
  return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

std::string MailLink(std::string_view address, std::string_view subject) {
  return std::string("mailto:").append(address).append("?subject=").append(subject);
}

std::string AboutMailSubject(const std::string& appName, const std::string& versionText) {
  return appName + versionText;
}

std::string HelpPageTarget(const std::string& workingDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // An empty working directory means the current one. For example, "/games/x/bin/.." gives
  // "/games/x/orvane.html" after normalising. These filesystem calls report failure through ec
  // rather than throwing.
  const fs::path dir = workingDir.empty() ? fs::current_path(ec) : fs::path(workingDir);
  return fs::absolute(dir / HelpPageFile, ec).lexically_normal().string();
}

}  // namespace orvane
