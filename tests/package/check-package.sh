#!/usr/bin/env bash
# Checks of the Debian package made from a build folder; each step is one test.
#   check-package.sh <build> <work> build                         make the .deb into <work>/deb
#   check-package.sh <build> <work> contents <runtime-packages>    its files and its Depends line
#   check-package.sh <build> <work> run <probe.so>                 extracted, it starts and opens photos
#   check-package.sh <build> <work> run-without-data <probe.so>    with its pic/ gone, it says so
set -euo pipefail
build=$1 work=$2 step=$3
shift 3

fail() { echo "FAILED: $*" >&2; exit 1; }
the_deb() {
    local found=("$work"/deb/rovo-velora_*.deb)
    [ -f "${found[0]}" ] || fail "no package in $work/deb (the package.build test makes it)"
    echo "${found[0]}"
}

# The package extracted into a fresh root, as dpkg would lay it out under /.
extract() {
    rm -rf "${work:?}/root"
    mkdir -p "$work/root"
    dpkg-deb -x "$(the_deb)" "$work/root"
}

# Starts the extracted program offscreen with the probe loaded; its output goes to $work/run.log.
run_probe() {
    local probe=$1
    rm -rf "${work:?}/home" "$work/pictures"
    mkdir -p "$work/home" "$work/pictures"
    set +e
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
        ROVO_PROBE_DIR="$work/pictures" LD_PRELOAD="$probe" \
        timeout 90 "$work/root/usr/bin/rovo-velora" >"$work/run.log" 2>&1
    local status=$?
    set -e
    cat "$work/run.log"
    return $status
}

case "$step" in
build)
    rm -rf "${work:?}/deb"
    mkdir -p "$work/deb"
    (cd "$build" && "${CPACK:-cpack}" -G DEB -B "$work/deb" --config CPackConfig.cmake)
    rm -rf "${work:?}/deb/_CPack_Packages"
    deb=$(the_deb)
    echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
    echo "Depends: $(dpkg-deb -f "$deb" Depends)"
    ;;
contents)
    runtime_list=$1
    deb=$(the_deb)
    files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|')
    source_dir=$(cd "$(dirname "$runtime_list")/.." && pwd)
    expected=(
        /usr/bin/rovo-velora
        /usr/libexec/rovo-velora/rovo-metafile
        /usr/share/applications/rovo-velora.desktop
        /usr/share/metainfo/com.veloralab.rovovelora.metainfo.xml
        /usr/share/icons/hicolor/scalable/apps/rovo-velora.svg
        /usr/share/icons/hicolor/48x48/apps/rovo-velora.png
        /usr/share/icons/hicolor/128x128/apps/rovo-velora.png
        /usr/share/man/man1/rovo-velora.1.gz
    )
    # Every data file of the source tree, under the shared data folder.
    while IFS= read -r -d '' file; do
        expected+=("/usr/share/rovo-velora/${file#"$source_dir/data/"}")
    done < <(find "$source_dir/data/pic" "$source_dir/data/lng" "$source_dir/data/help" -type f -print0)
    missing=0
    for file in "${expected[@]}"; do
        grep -qxF "$file" <<<"$files" || { echo "missing: $file"; missing=1; }
    done
    # Nothing else lands on the system's PATH or outside /usr (no tests, tools or benchmarks).
    stray=$(grep -v '/$' <<<"$files" | grep -vE '^/usr/(bin/rovo-velora|libexec/rovo-velora/|share/)' || true)
    [ -z "$stray" ] || { echo "unexpected files:"; echo "$stray"; missing=1; }
    [ "$missing" = 0 ] || fail "the package's file list is wrong"
    echo "all ${#expected[@]} expected files are in the package"

    # The binaries are stripped and executable.
    extract
    for bin in usr/bin/rovo-velora usr/libexec/rovo-velora/rovo-metafile; do
        [ -x "$work/root/$bin" ] || fail "$bin is not executable"
        if readelf -S "$work/root/$bin" | grep -q '\.debug_info'; then fail "$bin is not stripped"; fi
    done

    # The installed desktop entry, metadata and icons agree with each other.
    tree=$(appstreamcli validate-tree --no-net "$work/root" 2>&1) || fail "appstreamcli validate-tree: $tree"
    ! grep -qE '^[EWI]: ' <<<"$tree" || fail "appstreamcli validate-tree: $tree"
    echo "validate-tree: $tree"

    # Depends: the shared-library scan plus every run-time package of the one list.
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depends"
    names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
    for scanned in libc6 libqt6core6 libqt6widgets6 libjpeg62-turbo; do
        grep -qxF "$scanned" <<<"$names" || fail "Depends lacks $scanned (shared-library scan)"
    done
    while read -r package _; do
        case "$package" in ''|'#'*) continue ;; esac
        grep -qxF "$package" <<<"$names" || fail "Depends lacks $package (scripts/runtime-packages.txt)"
    done <"$runtime_list"
    echo "Depends holds the scanned libraries and every run-time package"
    ;;
run)
    extract
    run_probe "$1" || fail "the installed program did not open the photos (exit status $?)"
    grep -qx 'probe: ok' "$work/run.log" || fail "the probe did not finish"
    ;;
run-without-data)
    # The same program with its pictures gone: the probe must see the failure, so a pass of the
    # run step means the data was really found, not merely not looked for.
    extract
    rm -rf "${work:?}/root/usr/share/rovo-velora/pic"
    if run_probe "$1"; then fail "the program ran as if its data were there"; fi
    grep -q '^probe: FAILED: message box.*cross\.bmp' "$work/run.log" ||
        fail "the program did not report the missing picture"
    grep -q '/usr/share/rovo-velora/pic' "$work/run.log" ||
        fail "the message does not name the installed data folder"
    ;;
*)
    fail "unknown step $step"
    ;;
esac
