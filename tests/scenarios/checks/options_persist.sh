#!/usr/bin/env bash
# The options write the settings record when they close: a first run sets the sound volume
# with a press on its track, mutes the music and switches to full screen, closes the options
# and quits without any other store; a second run on the same user folder reads them back,
# in the settings and in the reopened options.
# Arguments: HOPA WORK
set -uo pipefail
hopa="$1" work="$2"
rm -rf "$work"
mkdir -p "$work"
source "$(dirname "$0")/lib.sh"
run() { play "$1" user "$TO_MENU"'sample-scene\nexpect-log "sample scene ready" 2000\n'"$2"; }  # name, script text
opts=root.dialogs.OptionsDlg

run change "options-dialog\nwait 300\nclick 317 239\nclick-node $opts.chbMuteMusic.hit\nclick-node $opts.chbFullScreen.hit\nexpect-game soundVolume 0.25\nexpect-game musicMuted true\nexpect-game fullscreen true\nclick-node $opts.btnClose.hit\nexpect-log \"Scenario > OptionsDlg closed\" 600\nquit\n"

run again "expect-game soundVolume 0.25\nexpect-game musicVolume 0.7\nexpect-game musicMuted true\nexpect-game soundMuted false\nexpect-game fullscreen true\noptions-dialog\nwait 300\nexpect-node $opts.sliderSound.btnSlider x=100\nexpect-node $opts.chbMuteMusic label=up_checked\nexpect-node $opts.chbMuteSound label=up_unchecked\nexpect-node $opts.chbFullScreen label=up_checked\nquit\n"
echo "options persist: ok"
