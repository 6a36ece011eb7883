# Installs the Debian packages the build needs when any is missing.
ensure_packages() {
  # clang and its runtimes build and run the fuzz targets of ./test.
  local needed=(cmake g++ make qt6-base-dev qt6-serialport-dev libgl-dev libgtest-dev fonts-liberation clang libclang-rt-dev)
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
