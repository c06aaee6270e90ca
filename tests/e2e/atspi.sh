# AT-SPI on a private session bus, for tests that read the game as a screen reader does. Sourced after
# lib.sh; the buses are ended by pid with everything else the test started.

# Starts a session bus of the test's own and the accessibility bus on it.
start_accessibility_bus() {
    local address
    address=$(mktemp)
    E2E_DIRS+=("$address")
    dbus-daemon --session --nofork --print-address=3 3>"$address" >/dev/null 2>&1 &
    E2E_PIDS+=("$!")
    for _ in $(seq 100); do
        [ -s "$address" ] && break
        sleep 0.05
    done
    [ -s "$address" ] || fail "no session bus"
    export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address")
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    ATSPI_LAUNCHER=$!
    # The launcher's own bus is its child: ended first, by its pid, then the launcher.
    trap 'stop_accessibility_bus; cleanup' EXIT
}

stop_accessibility_bus() {
    local children
    children=$(pgrep -P "$ATSPI_LAUNCHER" 2>/dev/null || true)
    for pid in $children; do
        kill "$pid" 2>/dev/null || true
    done
    kill "$ATSPI_LAUNCHER" 2>/dev/null || true
}

# A call to an application that no longer answers waits for D-Bus's time-out at every object; the whole
# call is bounded instead, and says so.
atspi() {
    local code=0
    timeout 60 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi.py" "$@" || code=$?
    [ "$code" != 124 ] || echo "atspi $1: no answer within 60 s" >&2
    return "$code"
}

# Waits until the game shows on the accessibility bus, for 30 s at most.
wait_accessible() {
    local deadline=$((SECONDS + 30))
    while [ "$SECONDS" -lt "$deadline" ]; do
        atspi tree >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    fail "the game never showed on the accessibility bus"
}
