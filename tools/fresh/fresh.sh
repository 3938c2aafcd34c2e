#!/bin/bash
# make fresh: the README's two commands on a clean Debian 12, as a newcomer
# runs them. A bookworm root is made once with mmdebstrap from this machine's
# apt sources (build-fresh/base.tar: the stock set of packages, plus git,
# make and ca-certificates); for each run it is unpacked anew, the
# checkout's last commit is cloned into it, and there `make run` (a headless
# start and quit) and `make test` run, first as root, then as a user with
# sudo. Each step prints its time and the disk it added; any failure stops
# the run with a non-zero exit.
#
# Then `make deb` twice must give the same bytes.
#
#   tools/fresh/fresh.sh [root] [user]     both by default
#   JOBS=N                                  parallel jobs inside (default nproc)
#   FRESH_SOURCES=FILE                      apt sources (deb822 .sources or sources.list)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
repo=$(git -C "$here" rev-parse --show-toplevel)
work=$repo/build-fresh
base=$work/base.tar
sources=${FRESH_SOURCES:-/etc/apt/sources.list.d/debian.sources}
[ -f "$sources" ] || sources=/etc/apt/sources.list
jobs=${JOBS:-$(nproc)}
runs=("$@")
[ ${#runs[@]} -gt 0 ] || runs=(root user)

say() { echo "fresh: $*"; }
die() { echo "fresh: FAILED: $*" >&2; exit 1; }

[ "$(id -u)" = 0 ] || die "needs root (it makes a Debian root and mounts /proc, /sys and /dev in it)"
command -v mmdebstrap >/dev/null || die "needs mmdebstrap (apt-get install mmdebstrap)"
mkdir -p "$work"

if [ ! -s "$base" ]; then
  say "making a Debian 12 root from $sources"
  t0=$(date +%s)
  mmdebstrap --variant=debootstrap --include=git,make,ca-certificates bookworm "$work/base-new.tar" "$sources" \
    > "$work/base.log" 2>&1 || { tail -30 "$work/base.log"; die "mmdebstrap failed (log: $work/base.log)"; }
  mv "$work/base-new.tar" "$base"
  say "base root: $(( $(date +%s) - t0 )) s, $(du -h "$base" | cut -f1) as a tar"
fi

mounted=()
unmount_all() {
  local i
  for (( i=${#mounted[@]}-1; i>=0; i-- )); do umount -l "${mounted[$i]}" 2>/dev/null || true; done
  mounted=()
}
trap unmount_all EXIT

mount_in() {  # ROOT: what chromium and the sanitizers need of the kernel
  local r=$1
  mount -t proc proc "$r/proc" && mounted+=("$r/proc")
  mount -t sysfs sysfs "$r/sys" && mounted+=("$r/sys")
  # A slave of the host's /dev: what is mounted below it here (pts, shm)
  # stays out of the host's, even where the host shares its mounts.
  mount --bind /dev "$r/dev" && mount --make-rslave "$r/dev" && mounted+=("$r/dev")
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$r/dev/pts" && mounted+=("$r/dev/pts")
  mount -t tmpfs -o mode=1777,size=2g tmpfs "$r/dev/shm" && mounted+=("$r/dev/shm")
}

# Kilobytes used inside ROOT (its own file system only).
disk_kb() { du -skx "$1" | cut -f1; }
packages() { chroot "$1" dpkg-query -W -f='${Status}\n' | grep -c "install ok installed"; }

# step ROOT NAME USER COMMAND: runs COMMAND in the checkout as USER with a
# login's plain environment and no display; prints its time and disk.
step() {
  local r=$1 name=$2 who=$3 cmd=$4 t0 d0 p0 rc log
  log=$work/$run-$name.log
  t0=$(date +%s); d0=$(disk_kb "$r"); p0=$(packages "$r")
  say "[$run] $name: $cmd (log: $log)"
  set +e
  chroot "$r" /usr/bin/env -i HOME="$(chroot "$r" getent passwd "$who" | cut -d: -f6)" TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/sbin:/usr/sbin:/sbin \
    /usr/sbin/runuser -u "$who" -- /bin/bash -c "cd ~/capeworks && $cmd" > "$log" 2>&1
  rc=$?
  set -e
  local secs=$(( $(date +%s) - t0 )) added=$(( ($(disk_kb "$r") - d0) / 1024 )) p1
  p1=$(packages "$r")
  say "[$run] $name: exit $rc, $secs s, +$added MB on disk, +$(( p1 - p0 )) packages ($p1 installed)"
  grep -E "^(Need to get|After this operation)" "$log" | sed "s/^/fresh: [$run] $name: apt: /" || true
  echo "$run $name $rc $secs $added $(( p1 - p0 )) $p1" >> "$figures"
  if [ "$rc" != 0 ]; then tail -40 "$log"; return 1; fi
}

# expect_stop ROOT NAME USER COMMAND TEXT: COMMAND must fail with TEXT in
# its output.
expect_stop() {
  local r=$1 name=$2 who=$3 cmd=$4 text=$5 out rc
  set +e
  out=$(chroot "$r" /usr/bin/env -i HOME="$(chroot "$r" getent passwd "$who" | cut -d: -f6)" TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/bin:/usr/bin:/bin /usr/sbin/runuser -u "$who" -- /bin/bash -c "cd ~/capeworks && $cmd" 2>&1)
  rc=$?
  set -e
  say "[$run] $name: exit $rc: $(echo "$out" | grep -F -- "$text" | head -1)"
  [ "$rc" != 0 ] && echo "$out" | grep -qF -- "$text" || { echo "$out" | tail -20; die "$name: expected a stop naming '$text'"; }
}

clone_for() {  # ROOT USER: the checkout's last commit in ~USER/capeworks
  local r=$1 who=$2 home
  home=$(chroot "$r" getent passwd "$who" | cut -d: -f6)
  git clone -q --no-hardlinks "$repo" "$r$home/capeworks"
  chroot "$r" chown -R "$who:$who" "$home/capeworks"
}

headless="make run JOBS=$jobs ARGS=\"--headless --script tools/fresh/start.cwscript --data-dir /tmp/fresh-saves\""
# One line per step: run, step, exit code, seconds, MB added, packages added, packages.
figures=$work/figures-$(IFS=-; echo "${runs[*]}").txt
: > "$figures"
say "commit $(git -C "$repo" log -1 --format='%h %s')"

for run in "${runs[@]}"; do
  r=$work/root-$run
  [ -d "$r" ] && { umount -R "$r"/{proc,sys,dev} 2>/dev/null || true; rm -rf --one-file-system "$r"; }
  mkdir -p "$r"
  tar -C "$r" -xf "$base"
  cp -L /etc/resolv.conf "$r/etc/resolv.conf"
  # This machine's own certificate authorities (a network that inspects TLS
  # has one), trusted in the root the Debian way; a plain network has none.
  if compgen -G "/usr/local/share/ca-certificates/*.crt" >/dev/null; then
    cp /usr/local/share/ca-certificates/*.crt "$r/usr/local/share/ca-certificates/"
    chroot "$r" update-ca-certificates >/dev/null 2>&1 || die "update-ca-certificates failed in the root"
  fi
  mount_in "$r"
  say "[$run] a clean root: $(packages "$r") packages, $(( $(disk_kb "$r") / 1024 )) MB"
  case $run in
    root)
      # A user with neither root nor sudo is told what to install.
      chroot "$r" useradd -m guest
      clone_for "$r" guest
      expect_stop "$r" no-sudo guest "make run" "apt-get install"
      clone_for "$r" root
      who=root ;;
    user)
      { chroot "$r" apt-get update -q && chroot "$r" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo; } \
        > "$work/$run-sudo.log" 2>&1 || die "installing sudo failed (log: $work/$run-sudo.log)"
      chroot "$r" useradd -m -s /bin/bash -G sudo player
      echo "player ALL=(ALL) NOPASSWD: ALL" > "$r/etc/sudoers.d/player"
      chmod 440 "$r/etc/sudoers.d/player"
      clone_for "$r" player
      who=player ;;
    *) die "unknown run '$run' (root or user)" ;;
  esac
  step "$r" run "$who" "$headless"
  expect_stop "$r" no-display "$who" "./build/capeworks --data-dir /tmp/fresh-saves" "display"
  step "$r" test "$who" "make test JOBS=$jobs"
  # Two packings of the same build: the same bytes.
  step "$r" deb "$who" "make deb JOBS=$jobs && mv build/capeworks_*.deb /tmp/first.deb && sleep 1 \
    && make deb JOBS=$jobs && cmp /tmp/first.deb build/capeworks_*.deb && echo 'two make deb: identical'"
  say "[$run] passed: $(( $(disk_kb "$r") / 1024 )) MB in the root"
  unmount_all
done
say "all runs passed"
