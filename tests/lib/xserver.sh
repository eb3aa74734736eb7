# Sourced by the scripts that need a display: an X server (Xvfb) of their own,
# so that other tests' windows can neither cover theirs nor take its focus.
#   xserver_start WIDTHxHEIGHT   starts it, exports DISPLAY (and XDG_RUNTIME_DIR when
#                                unset); exits 1 if it never comes up
#   xserver_stop                 stops it; xserver_start makes it the EXIT trap, so a
#                                script that sets its own EXIT trap calls it from there
# Needs bash.

xserver_pid= xserver_dir=

xserver_start() {
  local size=$1
  xserver_dir=$(mktemp -d)
  # -displayfd writes the display number once the server accepts clients.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp \
    3>"$xserver_dir/display" >/dev/null 2>"$xserver_dir/log" &
  xserver_pid=$!
  trap xserver_stop EXIT
  # Generous: a loaded machine may take seconds where an idle one takes milliseconds.
  for _ in $(seq 300); do
    grep -q '^[0-9][0-9]*$' "$xserver_dir/display" && break
    if ! kill -0 "$xserver_pid" 2>/dev/null; then
      echo "FAIL: Xvfb ended at start: $(tail -c 500 "$xserver_dir/log")" >&2
      exit 1
    fi
    sleep 0.1
  done
  grep -q '^[0-9][0-9]*$' "$xserver_dir/display" ||
    { echo "FAIL: Xvfb did not start within 30 s" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$xserver_dir/display")"
  # Qt warns on stderr when the session has no runtime directory.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$xserver_dir/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
  fi
}

xserver_stop() {
  if [ -n "$xserver_pid" ]; then
    kill "$xserver_pid" 2>/dev/null || true
    wait "$xserver_pid" 2>/dev/null || true
    xserver_pid=
  fi
  [ -z "$xserver_dir" ] || rm -rf "$xserver_dir"
  xserver_dir=
}
