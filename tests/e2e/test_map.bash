# Sourced by tests/e2e/lib.bash and tools/screen_atlas.sh. Not run.
#
# test_map_assets SRC DST MODE: DST becomes the asset tree SRC (linked, not copied) with level 0 of
# MODE replaced by the five-sticker test garden (test_garden.json beside this file), whose spots
# all show at the start, so a script can win or lose a level without panning.
test_map_assets() {
    local src="$1" dst="$2" mode="$3" entry
    local garden
    garden="$(dirname "${BASH_SOURCE[0]}")/test_garden.json"
    mkdir -p "$dst/MAP/$mode"
    for entry in "$src"/*; do [ "$(basename "$entry")" = MAP ] || ln -s "$entry" "$dst/"; done
    for entry in "$src"/MAP/*; do [ "$(basename "$entry")" = "$mode" ] || ln -s "$entry" "$dst/MAP/"; done
    for entry in "$src/MAP/$mode"/*; do
        [ "$(basename "$entry")" = Map_0.json ] || ln -s "$entry" "$dst/MAP/$mode/"
    done
    cp "$garden" "$dst/MAP/$mode/Map_0.json"
}
