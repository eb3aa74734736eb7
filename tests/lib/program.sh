# Sourced by the tests that run a funcgraph binary on their X server: its
# start, its window and its close. The caller defines fail MESSAGE, which must
# not return, and a scratch directory $work.
#   program_start BINARY [ARGUMENTS...]  sets $pid and $window; output goes to $work
#   program_paste FILE                   the file's text pasted into the field
#   program_shows REGEX                  whether what e2e/picture finds in the
#                                        window ($work/shows) matches; needs import
#   program_close                        closes as a window manager does; then
#                                        program_ended "the close"
#   program_ended WHAT                   after WHAT it ends within 30 s, with
#                                        exit code 0, nothing on stdout or stderr
#   program_kill                         for the EXIT trap: kills it if it still runs
# Needs bash.

program_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$program_dir/poll.sh"
pid= window=

program_start() {
  "$@" >"$work/stdout" 2>"$work/stderr" &
  pid=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --all --pid "$pid" \
    --name '^Graph of a function$' | head -n1) || true
  [ -n "$window" ] || fail "no window titled \"Graph of a function\" within 60 s"
}

# The clipboard holds the file once xclip, which serves it from the
# background, has taken the selection over.
clipboard_holds() { xclip -selection clipboard -o 2>/dev/null | cmp -s - "$1"; }
program_paste() {
  xclip -selection clipboard -i "$1" </dev/null >/dev/null 2>&1
  poll 30 clipboard_holds "$1" || fail "xclip never held $1"
  timeout 30 xdotool key ctrl+v
}

program_shows() {
  import -window "$window" -depth 8 "ppm:$work/shot.ppm" 2>/dev/null || return 1
  "$program_dir/../e2e/picture" "$work/shot.ppm" >"$work/shows"
  grep -qE "$1" "$work/shows"
}

program_kill() { [ -z "$pid" ] || kill "$pid" 2>/dev/null || true; }

program_close() {
  "$program_dir/../e2e/close-window" "$window"
  program_ended "the close"
}

program_ended() {
  local status=0
  poll 30 eval '! kill -0 "$pid" 2>/dev/null' || fail "still running 30 s after $1"
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit code $status after $1"
  [ ! -s "$work/stdout" ] || fail "wrote on stdout after $1: $(head -c 500 "$work/stdout")"
  [ ! -s "$work/stderr" ] || fail "wrote on stderr after $1: $(head -c 500 "$work/stderr")"
}
