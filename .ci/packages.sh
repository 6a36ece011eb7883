# Installs the Debian packages a script needs when any is missing:
#   ensure_packages        what building and running the program needs (./run)
#   ensure_packages test   that, and what the tests need: GoogleTest, and clang
#                          with its runtimes for the fuzz targets (./test)
ensure_packages() {
  # qt6-translations-l10n: Qt's own buttons and dialogs in the program's language
  # (Qt's libraries only recommend it).
  local needed=(cmake g++ make qt6-base-dev qt6-serialport-dev qt6-translations-l10n libgl-dev fonts-liberation)
  if [ "${1:-}" = test ]; then
    needed+=(libgtest-dev clang libclang-rt-dev)
  fi
  local missing=()
  for p in "${needed[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}
