# Sourced by the scripts that run the tests. The tests write their databases and sync them
# again and again, and on a disk those syncs take most of the run: where the machine has a
# memory file system, their temporary files go there (TMPDIR), removed at the end.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/tillora-tests.XXXXXX)
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
