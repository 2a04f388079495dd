#!/usr/bin/env bash
# The Move item goes on Windows 95 and NT 4 and stays on NT 3.51.
. "$PIVARA_TESTS/wine/lib.sh"
. "$PIVARA_TESTS/app/app_lib.sh"

restore_version() { pv_run reg delete 'HKCU\Software\Wine' /v Version /f >/dev/null 2>&1; }
trap 'restore_version; pv_cleanup' EXIT

app_clear_settings
app_store_general quiet=1

for v in win95:0 nt40:0 nt351:1; do
    version=${v%%:*} want=${v#*:}
    pv_wine_version "$version"
    app_start
    menu=$(app_menu)
    pv_eq "$version: Move item present" "$want" "$(grep -c '^61456	' <<<"$menu")"
    pv_eq "$version: Exit renamed" 1 "$(grep -c '^61536	E&xit Pivara$' <<<"$menu")"
    app_stop; pv_eq "$version: exit 0" 0 "$PV_RC"
done
restore_version
app_start
pv_eq "default version: no Move item" 0 "$(app_menu | grep -c '^61456	')"
app_stop; pv_eq "default version: exit 0" 0 "$PV_RC"

pv_finish
