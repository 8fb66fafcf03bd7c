#!/usr/bin/env bash
# Runs a command beside a CUPS scheduler and an IPP Everywhere printer of its
# own, so that the CUPS tests print as a user of the system's printers would.
#
#   scripts/cups-test-env.sh COMMAND [ARGS...]
#
# In a temporary folder it starts a private D-Bus bus (ippeveprinter wants
# one even without DNS-SD), ippeveprinter on a loopback port, keeping every
# document it receives together with the job's attributes, and a cupsd
# listening on a socket in the folder; once the printer answers it adds the
# queue "Zelkova-IPP" with `lpadmin -m everywhere` and waits for its PPD.
# COMMAND then runs with
#   ZELKOVA_TEST_CUPSD         the scheduler's folder (socket: cups.sock)
#   ZELKOVA_TEST_PRINTER_URI   the printer's URI, for queues of the tests' own
#   ZELKOVA_TEST_PRINTER_JOBS  where the printer keeps "<id>-<name>.pdf" and
#                              "<id>-<name>.pdf.attrs" (its IPP_* job variables)
# or, when any step fails (no packages, no permission), with
#   ZELKOVA_TEST_CUPS_SKIP     the reason, which the CUPS tests skip with.
# Everything started here is stopped by its process id on every way out, and
# the folder removed; the exit status is COMMAND's.
set -uo pipefail

if (($# == 0)); then
  echo "usage: $0 COMMAND [ARGS...]" >&2
  exit 2
fi

root=$(mktemp -d /tmp/zelkova-cups.XXXXXX) || exit 1
pids=()
command_pid=

stop_all() {
  local pid
  if [ -n "$command_pid" ]; then
    kill "$command_pid" 2>/dev/null
    wait "$command_pid" 2>/dev/null
  fi
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  rm -rf "$root"
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Waits up to Tenths tenths of a second for Command to succeed.
wait_for() {
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

start_environment() {
  local program
  for program in /usr/sbin/cupsd /usr/sbin/lpadmin /usr/sbin/ippeveprinter /usr/bin/ipptool \
    /usr/bin/dbus-daemon /usr/lib/cups/filter/pdftopdf; do
    [ -x "$program" ] || {
      reason="$program is not installed"
      return 1
    }
  done

  mkdir -p "$root"/{etc,spool,cache,state,tmp,log,jobs} || return 1
  chmod 755 "$root"

  cat >"$root/dbus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$root/dbus.sock</listen>
  <auth>EXTERNAL</auth>
  <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
</busconfig>
EOF
  dbus-daemon --config-file="$root/dbus.conf" --nofork --nopidfile >"$root/log/dbus" 2>&1 &
  pids+=($!)
  wait_for 50 test -S "$root/dbus.sock" || {
    reason="the private dbus-daemon did not start"
    return 1
  }

  # The printer's command keeps each document's job attributes beside it.
  cat >"$root/record-job" <<'EOF'
#!/bin/sh
env | grep '^IPP_' | sort >"$1.attrs.part" && mv "$1.attrs.part" "$1.attrs"
EOF
  chmod 755 "$root/record-job"
  local port uri
  for _ in 1 2 3 4 5 6 7 8; do
    port=$((20000 + RANDOM % 20000))
    DBUS_SYSTEM_BUS_ADDRESS="unix:path=$root/dbus.sock" \
      ippeveprinter -r off -n localhost -p "$port" -2 -s 10,10 -f application/pdf \
      -d "$root/jobs" -k -c "$root/record-job" "Zelkova Test Printer" >"$root/log/ippeveprinter" 2>&1 &
    local printer=$!
    uri="ipp://localhost:$port/ipp/print"
    if wait_for 50 ipptool -q -T 2 "$uri" get-printer-attributes.test; then
      pids+=("$printer")
      break
    fi
    kill "$printer" 2>/dev/null
    wait "$printer" 2>/dev/null
    uri=
  done
  [ -n "$uri" ] || {
    reason="ippeveprinter did not answer: $(tail -n 1 "$root/log/ippeveprinter")"
    return 1
  }

  cat >"$root/etc/cupsd.conf" <<EOF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
JobRetryLimit 0
<Location />
Order allow,deny
Allow all
</Location>
EOF
  cat >"$root/etc/cups-files.conf" <<EOF
ServerRoot $root/etc
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
Printcap $root/printcap
Sandboxing Relaxed
EOF
  cupsd -f -c "$root/etc/cupsd.conf" -s "$root/etc/cups-files.conf" >"$root/log/cupsd" 2>&1 &
  pids+=($!)
  wait_for 100 test -S "$root/cups.sock" || {
    reason="cupsd did not start: $(tail -n 1 "$root/log/cupsd")"
    return 1
  }

  lpadmin -h "$root/cups.sock" -p Zelkova-IPP -E -v "$uri" -m everywhere >"$root/log/lpadmin" 2>&1 || {
    reason="lpadmin could not add the queue: $(tail -n 1 "$root/log/lpadmin")"
    return 1
  }
  wait_for 150 test -s "$root/etc/ppd/Zelkova-IPP.ppd" || {
    reason="the scheduler made no PPD for the IPP Everywhere printer"
    return 1
  }
  printer_uri=$uri
}

reason=
printer_uri=
if start_environment; then
  export ZELKOVA_TEST_CUPSD="$root" ZELKOVA_TEST_PRINTER_URI="$printer_uri"
  export ZELKOVA_TEST_PRINTER_JOBS="$root/jobs"
  unset ZELKOVA_TEST_CUPS_SKIP
else
  export ZELKOVA_TEST_CUPS_SKIP="no private CUPS scheduler: $reason"
  echo "cups-test-env: $ZELKOVA_TEST_CUPS_SKIP" >&2
fi

# The command runs in the background so that a signal to this script is
# handled at once (wait returns) rather than after the command ends.
"$@" &
command_pid=$!
wait "$command_pid"
status=$?
command_pid=
exit "$status"
