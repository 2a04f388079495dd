#!/usr/bin/env bash
# The group step against the stand-in Program Manager, Wine set to win95.
GL_VERSION=win95
. "$PIVARA_TESTS/grouplink/group_standin.sh"
