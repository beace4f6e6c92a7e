#!/usr/bin/env bash
# Installs what is needed, builds the standalone program if needed, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/build.sh --target Humpenflug_Standalone
exec build/Humpenflug_artefacts/Release/Standalone/Humpenflug "$@"
