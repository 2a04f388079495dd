#!/usr/bin/env bash
# The group step against the stand-in Program Manager, Wine set to nt351.
GL_VERSION=nt351
. "$PIVARA_TESTS/grouplink/group_standin.sh"
