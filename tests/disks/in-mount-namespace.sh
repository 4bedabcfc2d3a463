#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a mount namespace of its own, so the mounts it makes
# (a tiny tmpfs, read-only bind mounts) are seen by no other process and go
# when it ends. Without the right to make one (not root), the command runs
# as it is and its tests skip themselves.
if unshare -m --propagation private true 2>/dev/null; then
  exec unshare -m --propagation private "$@"
fi
exec "$@"
