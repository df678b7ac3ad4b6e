#include "about/version_info.h"

#include <filesystem>

#include "about/maker.h"

namespace orvane {

std::string VersionText(const ProgramVersion& v) {
  return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

std::string MailLink(const std::string& appName, const std::string& versionText) {
  return std::string("mailto:") + MakerMail + "?subject=" + appName + versionText;
}

std::string HelpPageTarget(const std::string& workingDir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path dir = workingDir.empty() ? fs::current_path(ec) : fs::path(workingDir);
  return fs::absolute(dir / HelpPageFile, ec).lexically_normal().string();
}

}  // namespace orvane
