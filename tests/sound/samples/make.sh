#!/usr/bin/env bash
# Remakes the reference samples of the decoder's encoding table with SoX (Debian's sox 14.4.2). Run by
# hand, not by the build: the files are kept in the tree, and the test reads them as they are.
#
# Each encoded file has a reference beside it, `NAME.ref.wav`: SoX's own decoding of that file to 16-bit
# PCM, at the same rate and in the same channels. The lossless encodings have the source itself as their
# reference. Dither is off (-D) so that the 16-bit source goes through unchanged.
set -euo pipefail
cd "$(dirname "$0")"
rm -f ./*.wav
# 20 ms: a rising tone, and in stereo a steady one in the second channel.
sox -D -n -r 48000 -c 1 -b 16 -e signed source-mono.wav synth 0.02 sine 300-5000 gain -2
sox -D -n -r 48000 -c 2 -b 16 -e signed source-stereo.wav synth 0.02 sine 300-5000 sine 700 gain -2

lossless() { # name, SoX's output options
    local name="$1"
    shift
    sox -D source-mono.wav "$@" "$name.wav"
}
lossy() { # name, source, SoX's output options
    local name="$1" source="$2"
    shift 2
    sox -D "$source" "$@" "$name.wav"
    sox -D "$name.wav" -b 16 -e signed "$name.ref.wav"
}
lossless pcm24 -b 24 -e signed # SoX writes more than 16 bits as WAVE_FORMAT_EXTENSIBLE
lossless pcm32 -b 32 -e signed
lossless float32 -b 32 -e floating-point
lossy pcm8 source-mono.wav -b 8 -e unsigned
lossy alaw source-mono.wav -e a-law
lossy ulaw source-mono.wav -e u-law
lossy ima source-mono.wav -e ima-adpcm
lossy ima-stereo-22050 source-stereo.wav -r 22050 -e ima-adpcm
lossy ms source-mono.wav -e ms-adpcm
lossy ms-stereo source-stereo.wav -e ms-adpcm
