# Sourced by the scripts that build libraries from Debian's source packages (web-libs,
# bullet-threads). The caller defines say() and sets $fallback: a folder of verbatim copies
# of source packages, for when the archive does not serve one.

# The Debian source version behind the desktop build's -dev package.
source_version() {
  dpkg-query -W -f='${source:Version}' "$1" 2>/dev/null || {
    say "$1 is not installed (scripts/setup installs it)"; exit 1; }
}

# Unpacks Debian's source package $1 at version $2 into $3 (patches applied).
fetch_source() {
  local package="$1" version="$2" into="$3" work
  work="$(mktemp -d)"
  local dsc="${package}_${version#*:}.dsc"
  if ! (cd "$work" && apt-get source -qq --download-only "$package=$version" >/dev/null 2>&1 &&
        dpkg-source -x "$dsc" src >/dev/null 2>&1); then
    say "the archive did not serve $package $version; using $fallback"
    rm -rf "$work/src"
    if [ ! -f "$fallback/$dsc" ] || ! dpkg-source -x "$fallback/$dsc" "$work/src" >/dev/null; then
      say "no source of $package $version to be had (apt-get source needs a deb-src entry: scripts/web-setup adds one)"
      rm -rf "$work"
      exit 1
    fi
  fi
  rm -rf "$into"
  mv "$work/src" "$into"
  rm -rf "$work"
}
