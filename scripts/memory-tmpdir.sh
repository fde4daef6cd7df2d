# Sourced by the scripts that run the tests. The tests write their databases and sync them
# again and again, and on a disk those syncs take most of the run: where the machine has a
# memory file system, their temporary files go there (TMPDIR), removed at the end. The folder
# is open to all as /tmp is: the print server's filters and the tests' other users reach it.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR=$(mktemp -d /dev/shm/tillora-tests.XXXXXX)
  chmod 1777 "$TMPDIR"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
