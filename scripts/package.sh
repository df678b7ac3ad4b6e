#!/usr/bin/env bash
# Installs what is needed, builds the game optimised and makes its Debian package,
# build-package/orvane_<version>_<arch>.deb. Install it with: apt install ./build-package/orvane_*.deb
# Arguments go to the configuration, e.g. the maker's addresses:
#   scripts/package.sh -DORVANE_HOMEPAGE=https://... -DORVANE_MAIL=name@host
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ $# -gt 0 ] || [ ! -f build-package/build.ninja ]; then cmake --preset package "$@" >/dev/null; fi
cmake --build build-package -j"$(nproc)" -- --quiet
rm -f build-package/orvane_*.deb
(cd build-package && cpack >cpack.log 2>&1) || { cat build-package/cpack.log; exit 1; }
ls build-package/orvane_*.deb
