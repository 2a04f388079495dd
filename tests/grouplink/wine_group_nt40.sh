#!/usr/bin/env bash
# The group step against the stand-in Program Manager, Wine set to nt40.
GL_VERSION=nt40
. "$PIVARA_TESTS/grouplink/group_standin.sh"
