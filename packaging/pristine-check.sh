#!/usr/bin/env bash
# Checks Roundledger on a fresh Debian 12 system, as a new user meets it:
# makes a minbase root with debootstrap from the archive this machine's apt
# uses, copies a clean clone of this repository in, runs the README's
# build-and-run, build-and-test and Install commands there exactly as written
# (as root, without sudo), and then checks the installed package: versions,
# libraries, a first start, the package's fields, and that purging it leaves
# nothing behind. Run as root, on demand (it takes a while):
#
#   packaging/pristine-check.sh
#
# Only committed work is checked (the clone is of HEAD). Settings, all
# optional: PRISTINE_CACHE (where the minbase tarball is kept between runs,
# default /var/cache/roundledger-pristine), PRISTINE_KEEP=1 (keep the root
# for a look afterwards), PRISTINE_WORK (where the root and the log go,
# default /var/tmp).
set -uo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "pristine-check: run as root (debootstrap and chroot need it)" >&2
  exit 2
fi

repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel) || exit 2
cache=${PRISTINE_CACHE:-/var/cache/roundledger-pristine}
work=$(mktemp -d "${PRISTINE_WORK:-/var/tmp}/roundledger-pristine.XXXXXX") || exit 2
root=$work/root
log=$work/check.log
started=$(date +%s)
failures=0
summary=()

say() { printf '%s\n' "$*" | tee -a "$log"; }
elapsed() { printf '%dm%02ds' $((($(date +%s) - $1) / 60)) $((($(date +%s) - $1) % 60)); }
# record NAME STATUS [DETAIL]: one line of the summary.
record() {
  local line
  if [ "$2" -eq 0 ]; then line="PASS  $1"; else line="FAIL  $1"; failures=$((failures + 1)); fi
  [ -n "${3:-}" ] && line+=" ($3)"
  summary+=("$line")
  say "== $line"
}

# The archive apt uses here: the first deb822 stanza or sources.list line for
# bookworm itself (not its updates or security suites).
archive() {
  local found=
  if compgen -G '/etc/apt/sources.list.d/*.sources' >/dev/null; then
    found=$(awk 'BEGIN { RS = "" }
                 { suite = 0; uri = ""
                   for (i = 1; i < NF; i++) {
                     if ($i == "URIs:") uri = $(i + 1)
                     if ($i == "Suites:") for (j = i + 1; j <= NF && $j !~ /:$/; j++)
                       if ($j == "bookworm") suite = 1
                   }
                   if (suite && uri != "") { print uri; exit } }' \
              /etc/apt/sources.list.d/*.sources)
  fi
  if [ -z "$found" ] && [ -f /etc/apt/sources.list ]; then
    found=$(awk '$1 == "deb" { for (i = 2; i < NF; i++)
                   if ($(i + 1) == "bookworm" && $i !~ /^\[/) { print $i; exit } }' \
              /etc/apt/sources.list)
  fi
  printf '%s' "$found"
}

# Runs a command line inside the root as its root user, in a clean
# environment.
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 bash -c "$1"
}

cleanup() {
  for mount in dev/pts dev proc sys; do
    mountpoint -q "$root/$mount" 2>/dev/null && umount -l "$root/$mount"
  done
  if [ "${PRISTINE_KEEP:-0}" = 1 ]; then
    echo "pristine-check: the root is kept in $root"
  else
    rm -rf "$root"
  fi
}
trap cleanup EXIT

# start_program COMMAND FILE...: runs COMMAND in the root (offscreen, in a
# session of its own) until the files named exist under the root, it ends,
# or 90 minutes pass; then ends it. Fails when a file is missing.
start_program() {
  local command=$1
  shift
  (exec setsid chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
     LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen bash -c "$command") >>"$log" 2>&1 &
  local pid=$! deadline=$(($(date +%s) + 90 * 60)) missing
  while :; do
    missing=0
    for f in "$@"; do [ -e "$root/$f" ] || missing=1; done
    [ $missing -eq 0 ] && break
    kill -0 $pid 2>/dev/null || break
    [ "$(date +%s)" -lt $deadline ] || break
    sleep 2
  done
  sleep 3 # start-up finishes writing what it made
  kill -TERM -- -$pid 2>/dev/null
  wait $pid 2>/dev/null
  return $missing
}

commit=$(git -C "$repo" rev-parse --short HEAD)
say "pristine-check of $commit in $work, $(date -u '+%F %T') UTC"

# -- The minbase root ------------------------------------------------------
command -v debootstrap >/dev/null ||
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >>"$log" 2>&1
uri=$(archive)
if [ -z "$uri" ]; then
  say "pristine-check: no bookworm archive found in apt's sources"
  exit 2
fi
mkdir -p "$cache"
tarball=$cache/bookworm-minbase.tgz
step=$(date +%s)
if [ ! -s "$tarball" ]; then
  debootstrap --variant=minbase --make-tarball="$tarball" bookworm "$work/tarball" "$uri" \
    >>"$log" 2>&1
  rm -rf "$work/tarball"
fi
debootstrap --variant=minbase --unpack-tarball="$tarball" bookworm "$root" "$uri" >>"$log" 2>&1
record "minbase root from $uri" $? "$(elapsed "$step")"
[ $failures -eq 0 ] || exit 1

mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t sysfs sysfs "$root/sys"
cp /etc/resolv.conf "$root/etc/resolv.conf"
# apt's question before it installs the package is answered yes, as a user would.
echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90pristine-check"

# Not under /root: tests of read-only files run as the user nobody, who must
# reach the build.
git clone --quiet --no-hardlinks "$repo" "$root/usr/local/src/roundledger" >>"$log" 2>&1
readme=$root/usr/local/src/roundledger/README.md
commands=$(grep '^    bash scripts/setup.sh' "$readme" | sed 's/^    //')
run_command=$(grep 'build/app/roundledger$' <<<"$commands")
test_command=$(grep 'ctest ' <<<"$commands")
install_command=$(grep 'cpack ' <<<"$commands")
for c in run_command test_command install_command; do
  if [ -z "${!c}" ] || [ "$(wc -l <<<"${!c}")" -ne 1 ]; then
    say "pristine-check: the README has no single $c"
    exit 1
  fi
done

# -- The README's commands, as written -------------------------------------
step=$(date +%s)
say "\$ $run_command"
start_program "cd /usr/local/src/roundledger && $run_command" \
  usr/local/src/roundledger/CourseFl.TPS usr/local/src/roundledger/Player1.RLG
record "build and run: the program starts and makes its two files" $? "$(elapsed "$step")"

step=$(date +%s)
say "\$ $test_command"
in_root "cd /usr/local/src/roundledger && $test_command" >"$work/tests.log" 2>&1
status=$?
cat "$work/tests.log" >>"$log"
tally=$(grep -E '^[0-9]+% tests passed' "$work/tests.log" | tail -1)
skipped=$(grep -E '^[0-9 ]+/[0-9]+ Test +#[0-9]+: .*\*\*\*Skipped' "$work/tests.log" |
            sed -E 's/.*: ([^ ]+) .*/\1/')
record "build and test" $status \
  "${tally:-no test tally}; $(grep -c . <<<"$skipped") skipped; $(elapsed "$step")"
grep -E '\*\*\*Failed|\(Failed\)|\(Timeout\)' "$work/tests.log" | sed 's/^/      /' | tee -a "$log"
# Each skipped test with the reason it gives.
for name in $skipped; do
  reason=$(in_root "ctest --test-dir /usr/local/src/roundledger/build -R '^$name\$' -V" 2>&1 |
             grep -A1 ': Skipped$' | tail -1 | sed -E 's/^[0-9]+: //')
  say "      skipped: $name: ${reason:-(no reason given)}"
done

# What the file system holds before the package is installed, to compare
# with what is left after it is purged.
snapshot() {
  in_root 'find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /root -o -path /tmp \
             -o -path /usr/local/src \
             -o -path /var/log -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg \) \
             -prune -o -print | sort'
}
snapshot >"$work/before.txt"

step=$(date +%s)
say "\$ $install_command"
in_root "cd /usr/local/src/roundledger && $install_command" >>"$log" 2>&1
record "install" $? "$(elapsed "$step")"

# -- The installed package -------------------------------------------------
version=$(in_root "dpkg-query -W -f='\${Version}' roundledger" 2>/dev/null)
versions="$(in_root 'roundledger --version; rlg --version' 2>&1 | tr '\n' ' ')"
[ -n "$version" ] && [ "$versions" = "roundledger $version rlg (Roundledger) $version " ]
record "roundledger --version and rlg --version name the package's version $version" $? \
  "$versions"

missing_libraries=$(in_root 'ldd /usr/bin/roundledger /usr/bin/rlg \
    /usr/lib/*/qt6/plugins/platforms/libqxcb.so /usr/lib/*/qt6/plugins/imageformats/libqsvg.so' \
  2>&1 | grep 'not found\|No such file' | tr '\n' ' ')
[ -z "$missing_libraries" ]
record "ldd finds every library of both programs and of the plugins they load" $? \
  "$missing_libraries"

# A user of its own: a home without settings, so nothing is remembered.
in_root 'mkdir -p /tmp/first-start /tmp/first-home'
start_program 'cd /tmp/first-start && HOME=/tmp/first-home exec roundledger' \
  tmp/first-start/CourseFl.TPS tmp/first-start/Player1.RLG &&
  in_root 'cd /tmp/first-start && rlg check CourseFl.TPS && rlg check Player1.RLG' >>"$log" 2>&1
record "an offscreen first start in an empty folder makes both files, and rlg finds them sound" $?

deb=$(ls "$root"/usr/local/src/roundledger/build-release/roundledger_*.deb 2>/dev/null | head -1)
fields=$(dpkg-deb --field "$deb" 2>&1)
depends=$(dpkg-deb --field "$deb" Depends 2>&1)
duplicates=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }' | sort | uniq -d | tr '\n' ' ')
problems=
grep -q 'libqt6charts6' <<<"$depends" || problems+="no libqt6charts6 in Depends; "
[ -z "$duplicates" ] || problems+="named twice in Depends: $duplicates; "
sed -n '/^Description:/,/^[A-Z]/p' <<<"$fields" | grep -q '^  ' &&
  problems+="a description line indented twice; "
grep -q '^Recommends:' <<<"$fields" && problems+="$(grep '^Recommends:' <<<"$fields"); "
[ -z "$problems" ]
record "the package's fields" $? "$problems"

if command -v lintian >/dev/null; then
  tags=$(lintian --pedantic --info "$deb" 2>&1 | grep -v '^running with root privileges')
  [ -z "$tags" ]
  record "lintian --pedantic --info on the package built in the root (lintian of this machine)" \
    $? "$(tr -s '\n' ';' <<<"$tags" | sed 's/;$//')"
fi

in_root 'apt-get purge -y -qq roundledger' >>"$log" 2>&1
status=$?
snapshot >"$work/after.txt"
left=$(diff "$work/before.txt" "$work/after.txt" | grep '^[<>]' | tr '\n' ' ')
[ $status -eq 0 ] && [ -z "$left" ]
record "apt-get purge leaves the system as it was before the install" $? "$left"

say ""
say "pristine-check summary ($commit, $(elapsed "$started") in all; log: $log)"
for line in "${summary[@]}"; do say "  $line"; done
[ $failures -eq 0 ]
