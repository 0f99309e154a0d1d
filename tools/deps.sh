# Sourced by ./play and ./test: installs the Debian packages the game needs,
# saying nothing when all of them are already there.
ZHULU_PACKAGES="build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
libpugixml-dev libexpat1-dev nlohmann-json3-dev libcurl4-openssl-dev libssl-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev \
libcairo2-dev fonts-wqy-microhei"

zhulu_install_deps() {
  local missing=""
  for p in $ZHULU_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  [ -z "$missing" ] && return 0
  echo "Installing:$missing"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install:$missing" >&2; return 1; }
    sudo="sudo"
  fi
  $sudo apt-get update -qq || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing >/dev/null || return 1
}

zhulu_build() {  # zhulu_build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null || return 1
  cmake --build "$dir" -j"$(nproc)" || return 1
}
