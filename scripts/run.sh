#!/usr/bin/env bash
# Sets up the machine, builds the client optimised, writes the sample data set into its
# install folder run/ (when the folder has no pack list yet) and runs it from there against the
# local protocol peer (account and game server with a test account), which it starts first on
# free ports of its own choosing and stops when the client ends. Without a
# display the client runs on a virtual one (Xvfb) with Mesa's software renderer and OpenAL's
# null sound output. Ctrl+C, SIGTERM and SIGQUIT end the client in order (settings saved); its
# exit status is 0 after a normal end, 1 when the start failed (the log says why), 2 when its
# display went away and 128 + the signal's number after a quit signal.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCLIENT_TESTS=OFF -DCLIENT_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)" --target client packtool protowriter treewriter protocolpeer shaderasm
mkdir -p run
if [ ! -f run/pack/Index ]; then
  /usr/bin/python3.11 -I tools/sampledata/make_sample_data.py --packtool build/release/tools/packtool/packtool --out run
fi
# The script library goes with the program that verifies it: copied anew at every run.
rm -rf run/lib
cp -r build/release/lib run/lib
cd run
# The local server: it prints the ports it listens on, which the client takes as its deployment
# settings (channel 1 is served on the game port, channels 2 to 4 on ports of their own).
peer_log=$(mktemp)
# It plays on the sample world's map: the start and the warp position come from the map's writer,
# which documents where they lie.
read -r start_x start_y warp_x warp_y < <(/usr/bin/python3.11 -I ../tools/sampledata/map_data.py --positions)
# Its monsters keep out of the map's blocked cells, read from the same attribute files the packs hold.
rm -rf server-map
/usr/bin/python3.11 -I ../tools/sampledata/map_data.py --server-map server-map
../build/release/tools/protocolpeer/protocolpeer --account 0 --game 0 --channel 0 --mark 0 --x "$start_x" --y "$start_y" \
  --warp-x "$warp_x" --warp-y "$warp_y" --map server-map >"$peer_log" 2>&1 &
peer_pid=$!
cleanup_peer() { kill "$peer_pid" 2>/dev/null || true; wait "$peer_pid" 2>/dev/null || true; rm -f "$peer_log"; }
trap cleanup_peer EXIT
for _ in $(seq 200); do
  grep -q '^protocolpeer: account' "$peer_log" && break
  kill -0 "$peer_pid" 2>/dev/null || { cat "$peer_log" >&2; echo "run.sh: the protocol peer did not start" >&2; exit 1; }
  sleep 0.05
done
read -r account_port game_port < <(sed -n 's/^protocolpeer: account \([0-9]*\), game \([0-9]*\),.*/\1 \2/p' "$peer_log")
[ -n "${game_port:-}" ] || { echo "run.sh: the protocol peer gave no ports" >&2; exit 1; }
# Channels 2 to 4 are served on ports of their own.
channel_ports=$(sed -n 's/^protocolpeer: .*; channels 2-4 on \([0-9]*\) \([0-9]*\) \([0-9]*\)$/\1,\2,\3/p' "$peer_log")
[ -n "$channel_ports" ] || { echo "run.sh: the protocol peer gave no channel ports" >&2; exit 1; }
export CLIENT_SERVER_HOST=127.0.0.1 CLIENT_AUTH_PORT="$account_port" CLIENT_GAME_PORT="$game_port,$channel_ports"
echo "run.sh: local server on 127.0.0.1 (account port $account_port, game port $game_port); any account name, password and PIN log in (a new name starts with no character; \"hero\" has Hero)"
if [ -z "${DISPLAY:-}" ]; then
  export LIBGL_ALWAYS_SOFTWARE=1
  # A virtual display has no speakers beside it: OpenAL plays into its null output instead of
  # probing sound cards that are not there.
  export ALSOFT_DRIVERS=${ALSOFT_DRIVERS:-null}
  # The virtual display runs in a session of its own, so that Ctrl+C in this terminal reaches
  # the client alone, which then ends in order on a display that is still there. Xvfb picks a
  # free display number itself and writes it to the file.
  display_file=$(mktemp)
  setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; rm -f "$display_file"; cleanup_peer' EXIT
  for _ in $(seq 200); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || { echo "run.sh: the virtual display did not start" >&2; exit 1; }
    sleep 0.05
  done
  [ -s "$display_file" ] || { echo "run.sh: the virtual display gave no display number" >&2; exit 1; }
  DISPLAY=":$(head -n 1 "$display_file")"
  export DISPLAY
  status=0
  ../build/release/engine/app/client "$@" || status=$?
  exit "$status"
fi
status=0
../build/release/engine/app/client "$@" || status=$?
exit "$status"
