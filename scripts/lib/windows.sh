# Shared by scripts/windows, windows-qt and windows-viewer (sourced from the tree's root): the
# folders, the toolchain, Wine in a prefix of its own, and quiet logging.
# shellcheck shell=bash disable=SC2034 # the folders and settings are for the scripts that source it

root=$PWD
out=$root/build-windows
deps=$out/deps
toolchain=$root/cmake/mingw-w64-x86_64.cmake
jobs=$(($(nproc) < 2 ? $(nproc) : 2)) # the machine is shared

export WINEPREFIX=$out/wine
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" # no Mono or Gecko installer asking on first start
unset DISPLAY WAYLAND_DISPLAY              # console programs: Wine must not reach for a screen
wine=/usr/lib/wine/wine64
[[ -x "$wine" ]] || wine=$(command -v wine64 || command -v wine)
wineserver=$(dirname "$wine")/wineserver
[[ -x "$wineserver" ]] || wineserver=$(command -v wineserver)

log() { echo "${logName:-windows}: $*" >&2; }

# Runs a command with its output in a log file, shown only when it fails.
quiet() {
  local logFile=$1
  shift
  if ! "$@" >"$logFile" 2>&1; then
    tail -n 40 "$logFile" >&2
    log "failed: $* (whole log: $logFile)"
    return 1
  fi
}

# Wine's first start makes the prefix; later starts reuse it. One wine server and its services
# stay up for the whole run (each test program would otherwise start and stop them, seconds each)
# and are stopped when the script ends. The services are started here, writing to a log: started
# by the first test program instead, they would keep its output pipe open, and ctest's test
# listing would wait on it until its time-out.
startWine() {
  [[ -z "${wineStarted:-}" ]] || return 0
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    log "making the Wine prefix ${WINEPREFIX#"$root"/}"
    quiet "$out/wineboot-init.log" "$wine" wineboot --init
  fi
  # A server still up in this prefix (the one that made it, or an earlier run's on its way out) ends
  # on its own a little later, and a test program talking to it then fails ("recvmsg: Connection
  # reset by peer"): it is stopped, and waited for, before ours starts.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w
  "$wineserver" -p
  trap '"$wineserver" -k 2>/dev/null || true; "$wineserver" -w' EXIT
  quiet "$out/wineboot.log" "$wine" wineboot </dev/null
  wineStarted=1
}


# The Linux programs the Windows build is checked with (or draws with), in the build scripts/test
# and scripts/run-demo use: configured when missing, brought up to date with these sources always.
linuxTools() { # TARGET...
  if [[ ! -f build/CMakeCache.txt ]]; then
    log "configuring the Linux build"
    quiet "$out/linux-configure.log" cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDIVARE_STRICT=ON
  fi
  quiet "$out/linux-build.log" cmake --build build -j"$jobs" --target "$@"
}

# Copies into FOLDER every DLL the binaries import, followed through the copied DLLs' own imports,
# found among FOLDER... of dllFolders (Qt's, FFmpeg's) and the MinGW runtime's; each copy stripped
# (the runtime comes with its symbols: libstdc++ 23 MB). Sets copiedDlls to the names copied and
# unresolvedImports to "BINARY NAME" for each import found in none: Windows' own, or missing.
copyImportedDlls() { # FOLDER BINARY...
  local folder=$1 dll dir binary name found
  shift
  local searched=("${dllFolders[@]}") pending=("$@")
  for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    searched+=("$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")")")")
  done
  copiedDlls=()
  unresolvedImports=()
  while ((${#pending[@]})); do
    binary=${pending[0]}
    pending=("${pending[@]:1}")
    for name in $(x86_64-w64-mingw32-objdump -p "$binary" | awk '/DLL Name:/ { print $3 }'); do
      [[ -f "$folder/$name" ]] && continue
      found=""
      for dir in "${searched[@]}"; do
        if [[ -f "$dir/$name" ]]; then
          found=$dir/$name
          break
        fi
      done
      if [[ -z "$found" ]]; then
        unresolvedImports+=("$(basename "$binary") $name")
        continue
      fi
      cp "$found" "$folder/"
      x86_64-w64-mingw32-strip "$folder/$name"
      copiedDlls+=("$name")
      pending+=("$folder/$name")
    done
  done
}
