#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo, as built, pass the desktop's own validators.
# Usage: desktop_files_test.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop-file-validate "$1"
# --no-net: the screenshot and homepage addresses are not fetched in a test.
appstreamcli validate --no-net --pedantic --explain "$2"
