#!/usr/bin/env bash
# The installed program as a desktop menu starts it: installed into a fresh prefix, started under
# Xvfb with an empty home folder as both HOME and the current folder. Its data files must come
# from the installed share/tavena, its settings and memory image must land in the XDG folders,
# and it must write nowhere else.
# Usage: installed_test.sh BUILD_DIR INSTALL_PREFIX VERSION
set -euo pipefail
build=$1 prefix=$2 version=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/tavena-install-XXXXXX")
xvfb="" program=""
cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" >/dev/null
bin="$work/root$prefix/bin" share="$work/root$prefix/share"

for file in bin/tavena bin/tavena-console \
            share/tavena/czech.ebt share/tavena/czech.eky share/tavena/english.eky share/tavena/slovak.eky \
            share/tavena/sounds.dat share/doc/tavena/userguide.md share/doc/tavena/basic.md \
            share/doc/tavena/examples/guess.bas \
            share/man/man6/tavena.6.gz share/man/man6/tavena-console.6.gz \
            share/applications/org.tavena.Tavena.desktop share/metainfo/org.tavena.Tavena.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.tavena.Tavena.svg \
            share/icons/hicolor/48x48/apps/org.tavena.Tavena.png; do
    [ -f "$work/root$prefix/$file" ] || fail "$file is not installed"
done
desktop-file-validate "$share/applications/org.tavena.Tavena.desktop" | grep -v ': hint: ' && fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/org.tavena.Tavena.metainfo.xml" >/dev/null || fail "metainfo"
for program in tavena tavena-console; do
    [ "$("$bin/$program" --version)" = "$program $version" ] || fail "$program --version"
    "$bin/$program" --help | grep -q "^Usage: $program " || fail "$program --help"
done

# What a user can write: their home folder, nothing of the installation.
home="$work/home"
mkdir "$home"
chmod -R a-w "$work/root"
touch "$work/started"

mkfifo "$work/display"
Xvfb -displayfd 5 -nolisten tcp -screen 0 1024x768x24 5>"$work/display" 2>/dev/null &
xvfb=$!
read -r display <"$work/display" || true
[ -n "$display" ] || fail "Xvfb did not start"

# The machine's own speech service stays out of it: the desktop voice finds no daemon to talk to.
cd "$home"
env -i PATH=/usr/bin:/bin HOME="$home" DISPLAY=":$display" QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null \
    SPEECHD_ADDRESS="unix_socket:$work/no-speechd" SPEECHD_CMD=/bin/false \
    ASAN_OPTIONS="detect_leaks=0" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
    strace -ff -qq -e trace=openat,open,creat,mkdir,rename,unlink -o "$work/calls" "$bin/tavena" 2>"$work/stderr" &
program=$!

window=$(DISPLAY=":$display" timeout 60 xdotool search --sync --onlyvisible --name '^tavena - ' | head -1) \
    || fail "no window appeared; $(cat "$work/stderr")"
eval "$(DISPLAY=":$display" xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" -gt 600 ] || fail "the window that appeared is a message, not the screen: $(cat "$work/stderr")"
# Open program, with nothing opened before, lists the installed examples, not the home folder.
DISPLAY=":$display" xdotool windowfocus --sync "$window" key ctrl+o
chooser=$(DISPLAY=":$display" timeout 30 xdotool search --sync --onlyvisible --name '^Otev' | head -1) \
    || fail "Ctrl+O opened no chooser"
DISPLAY=":$display" xdotool windowfocus --sync "$chooser" key Escape
DISPLAY=":$display" xdotool windowfocus --sync "$window" key alt+F4
timeout 60 tail --pid="$program" -f /dev/null || fail "Alt+F4 did not end the program"
wait "$program" || fail "the program failed: $(cat "$work/stderr")"
program=""
# One file per thread: in a shared one, a call another thread interrupts is split over two lines,
# its result on the second.
cat "$work"/calls.* >"$work/calls"

# Data files from the installed share folder.
for data in czech.ebt czech.eky sounds.dat; do
    grep -q "\"$share/tavena/$data\", O_RDONLY" "$work/calls" || fail "$data was not read from $share/tavena"
done
grep -qE "\"$share/doc/tavena/examples/?\", O_RDONLY.*O_DIRECTORY" "$work/calls" \
    || fail "Open program did not start in $share/doc/tavena/examples"
# The user's files in the XDG folders, and no other file written anywhere but the caches and the
# sound server's own folders the libraries keep.
[ -f "$home/.config/tavena/tavena.ini" ] || fail "no settings file in ~/.config/tavena"
[ "$(stat -c %s "$home/.local/share/tavena/ram.dat")" = 65536 ] || fail "no memory image in ~/.local/share/tavena"
written=$(grep -E 'O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir\(|rename\(' "$work/calls" | grep -v ' = -1 ' \
          | grep -oE '"[^"]*"' | tr -d '"' | sort -u \
          | grep -vE "^$home/(\.config/tavena|\.local/share/tavena)(/|$)" \
          | grep -vE "^($home/\.config|$home/\.local|$home/\.local/share)$" \
          | grep -vE "^$home/(\.cache|\.config/pulse)(/|$)" | grep -vE '^/(dev/|proc/|tmp/runtime-|tmp/pulse-)' || true)
[ -z "$written" ] || fail "written outside the XDG folders: $written"
[ -z "$(find "$work/root" -newer "$work/started")" ] || fail "the installation was changed"
echo "installed tavena: data from $share/tavena, settings and memory image in the XDG folders"
