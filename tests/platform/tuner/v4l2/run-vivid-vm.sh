#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program against the kernel's vivid driver (an FM receiver at
# /dev/radio0) inside a throwaway qemu VM: Debian's kernel, the vivid module
# and the modules it needs, busybox, and the program with its shared
# libraries in an initramfs. The program's output comes back on the serial
# console; this script passes it on and ends with the program's status.
#
#   run-vivid-vm.sh TEST-PROGRAM WORK-DIR [PROGRAM...]
#
# Further programs are put beside the test program in /test, with Qt's
# offscreen platform and a font, so that the test can start them.
# The kernel package is fetched once with apt-get download into WORK-DIR.
set -euo pipefail
program=$(readlink -f "$1")
work=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
extras=()
for p in "$@"; do extras+=("$(readlink -f "$p")"); done

for tool in qemu-system-x86_64 objcopy; do
  command -v "$tool" >/dev/null || { echo "run-vivid-vm: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
done
busybox=/bin/busybox
[ -x "$busybox" ] ||
  { echo "run-vivid-vm: $busybox is missing (busybox-static)" >&2; exit 1; }

# The kernel: vmlinuz and the media and input modules of Debian's current
# linux-image-amd64, kept between runs.
kernel="$work/kernel"
if ! ls "$kernel"/boot/vmlinuz-* >/dev/null 2>&1; then
  package=$(apt-cache depends linux-image-amd64 2>/dev/null | awk '/Depends: linux-image-/{print $2; exit}')
  [ -n "$package" ] || { echo "run-vivid-vm: apt knows no linux-image-amd64 (run apt-get update)" >&2; exit 1; }
  rm -rf "$kernel.tmp" && mkdir -p "$kernel.tmp"
  (cd "$kernel.tmp" && apt-get download -q "$package" >/dev/null 2>&1) ||
    { echo "run-vivid-vm: could not download $package" >&2; exit 1; }
  dpkg-deb --fsys-tarfile "$kernel.tmp"/*.deb |
    tar -x -C "$kernel.tmp" --wildcards './boot/vmlinuz-*' './lib/modules/*/kernel/drivers/media/*' \
      './lib/modules/*/kernel/drivers/input/*'
  rm -f "$kernel.tmp"/*.deb
  rm -rf "$kernel" && mv "$kernel.tmp" "$kernel"
fi
vmlinuz=$(ls "$kernel"/boot/vmlinuz-* | head -1)

# Modules in load order: each after what it depends on (read from the
# module's own .modinfo, as there is no modules.dep before depmod runs).
declare -A modpath=() loaded=()
while IFS= read -r f; do
  name=$(basename "$f" .ko)
  modpath[$name]=$f
  modpath[${name//-/_}]=$f
done < <(find "$kernel/lib/modules" -name '*.ko')
order=()
add_module() {
  local name=$1 dep
  [ -n "${loaded[$name]:-}" ] && return
  [ -n "${modpath[$name]:-}" ] || { echo "run-vivid-vm: module $name not found" >&2; exit 1; }
  loaded[$name]=1
  for dep in $(objcopy -O binary --only-section=.modinfo "${modpath[$name]}" /dev/stdout | tr '\0' '\n' |
               sed -n 's/^depends=//p' | tr ',' ' '); do
    add_module "$dep"
  done
  order+=("$name")
}
for m in vivid evdev uinput; do add_module "$m"; done

root="$work/root"
rm -rf "$root"
mkdir -p "$root"/{bin,dev,proc,sys,tmp,modules,test}
cp "$busybox" "$root/bin/busybox"
ln -s busybox "$root/bin/sh"
for m in "${order[@]}"; do cp "${modpath[$m]}" "$root/modules/$m.ko"; done
printf '%s\n' "${order[@]}" >"$root/modules/order"

# The programs, stripped, and every shared library they load, at their paths.
copy_libraries() {
  ldd "$1" | awk '/=> \//{print $3} /^\s*\/lib/{print $1}' | while read -r lib; do
    [ -e "$root$lib" ] && continue
    mkdir -p "$root$(dirname "$lib")"
    cp -L "$lib" "$root$lib"
  done
}
strip -o "$root/test/program" "$program" 2>/dev/null || cp "$program" "$root/test/program"
copy_libraries "$program"
interp=$(readelf -l "$program" | sed -n 's/.*Requesting program interpreter: \(.*\)]/\1/p')
mkdir -p "$root$(dirname "$interp")" && cp -L "$interp" "$root$interp"
if [ ${#extras[@]} -gt 0 ]; then
  for p in "${extras[@]}"; do
    strip -o "$root/test/$(basename "$p")" "$p" 2>/dev/null || cp "$p" "$root/test/"
    copy_libraries "$p"
  done
  plugins=$(dirname "$(readlink -f "$(ldd "$program" | awk '/libQt6Core/{print $3}')")")/qt6/plugins
  offscreen="$plugins/platforms/libqoffscreen.so"
  mkdir -p "$root$plugins/platforms" "$root/etc" "$root/usr/share/fonts/truetype"
  cp "$offscreen" "$root$offscreen"
  copy_libraries "$offscreen"
  cp -rL /etc/fonts "$root/etc/"
  cp -rL /usr/share/fonts/truetype/dejavu "$root/usr/share/fonts/truetype/"
fi

cat >"$root/init" <<'INIT'
#!/bin/sh
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev
mount -t tmpfs tmp /tmp
for m in $(cat /modules/order); do
  args=
  [ "$m" = vivid ] && args="n_devs=1 node_types=0x10"
  insmod /modules/$m.ko $args || echo "VIVID-VM: insmod $m failed"
done
mkdir -p /tmp/run /tmp/config /tmp/data && chmod 700 /tmp/run
export HOME=/tmp XDG_RUNTIME_DIR=/tmp/run XDG_CONFIG_HOME=/tmp/config XDG_DATA_HOME=/tmp/data
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8
echo "VIVID-VM: start"
/test/program
echo "VIVID-VM-STATUS: $?"
poweroff -f
INIT
chmod +x "$root/init"
(cd "$root" && find . | "$busybox" cpio -o -H newc 2>/dev/null) >"$work/initramfs.cpio"
rm -rf "$root"

# KVM does not work in these machines' VMs: plain emulation (TCG).
log="$work/console.log"
timeout 300 qemu-system-x86_64 -accel tcg -m 1024 -nodefaults -no-reboot -display none -monitor none \
  -serial stdio -kernel "$vmlinuz" -initrd "$work/initramfs.cpio" \
  -append "console=ttyS0 quiet panic=-1 rdinit=/init" </dev/null | tr -d '\r' | tee "$log"
status=$(sed -n 's/^VIVID-VM-STATUS: \([0-9]*\)$/\1/p' "$log" | tail -1)
if [ -z "$status" ]; then
  echo "run-vivid-vm: the program did not finish in the VM" >&2
  exit 1
fi
exit "$status"
