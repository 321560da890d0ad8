# Shared by ./run, ./test and ./bench, which source it from the repository's root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# missing_packages [PACKAGE...]: those of packages.txt and the arguments that are not installed.
missing_packages() {
  local package
  for package in $(grep -v '^#' tools/setup/packages.txt) "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || echo "$package"
  done
  command -v node >/dev/null || echo nodejs
  command -v npm >/dev/null || echo npm
}

# install_dependencies [PACKAGE...]
install_dependencies() {
  local missing as_root=
  missing=$(missing_packages "$@")
  if [ -n "$missing" ]; then
    [ "$(id -u)" = 0 ] || as_root=sudo
    say "Installing" $missing
    $as_root apt-get update -qq
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
  fi
  if ! [ node_modules/.package-lock.json -nt package-lock.json ]; then
    say "Installing the content build's npm packages"
    npm ci --no-audit --no-fund
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  say "Building ($preset)"
  ninja -C "build/$preset" "$@" >&2
}
