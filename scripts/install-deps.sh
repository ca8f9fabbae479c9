#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the client need.
# Does nothing when all of them are present already.
set -euo pipefail

packages=(
  # toolchain and test tools
  cmake ninja-build g++ pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev pyflakes3
  # the Python layout check (setup.cfg)
  pycodestyle
  clang libclang-rt-14-dev
  # instruction counts of the benchmark figures (tools/instructions)
  valgrind
  # the source layout and the static analysis step (scripts/format.sh, scripts/tidy.sh)
  clang-format clang-tidy
  python3.11 libpython3.11-dev
  # base services and packs
  liblzo2-dev libcrypto++-dev libboost-dev libboost-stacktrace-dev zlib1g-dev
  libfmt-dev rapidjson-dev
  # window, input, renderer, images and fonts
  libsdl2-dev libepoxy-dev libglm-dev libdevil-dev
  libfreetype-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation fonts-noto-cjk
  xvfb xauth libgl1-mesa-dri
  # window toolkit and models
  libtweeny-dev libtinygltf-dev
  # sound and movies
  libopenal-dev libsndfile1-dev libmpg123-dev
  libavformat-dev libavcodec-dev libswscale-dev
  libswresample-dev
  # the sample set's music, encoded as MPEG layer III by tools/sampledata/music_data.py
  libmp3lame0
  # the display's window tree (window lookup by title, screenshots in tests)
  libx11-dev
  # the authority cookie of the end-to-end runs' own displays
  libxau-dev
  # a test window's own picture kept off-screen, whatever other tests' windows cover it
  libxcomposite-dev
  # key presses sent to the client in the end-to-end login test (loaded at run time)
  libxtst6
  # the English word lists the locale text test checks the sample texts against
  wamerican wbritish
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=
if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
