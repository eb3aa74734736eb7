# Sourced by the test scripts that wait for something to happen.
#   poll SECONDS COMMAND...   runs the command every tenth of a second until
#                             it succeeds (status 0) or SECONDS have passed
#                             on the clock (status 1)
# The bounds callers give are generous, since a loaded machine may take
# seconds where an idle one takes milliseconds; they count on the clock,
# since a single try may take long too. Needs bash.

poll() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
