#!/bin/sh
# look.sh NAME [SCALE]: render content/pictures/*/NAME.svg with the game's rasteriser to /tmp/roomart/NAME.png
R=$(cd "$(dirname "$0")/../.." && pwd)
S=${2:-1}
mkdir -p /tmp/roomart
F=$(ls "$R"/content/pictures/rooms/$1.svg "$R"/content/pictures/ui/$1.svg 2>/dev/null | head -1)
W=$(grep -o 'width="[0-9]*"' "$F" | head -1 | tr -dc 0-9)
H=$(grep -o 'height="[0-9]*"' "$F" | head -1 | tr -dc 0-9)
"$R"/build/svgpng "$F" /tmp/roomart/$1.png $(echo "$W*$S/1" | bc) $(echo "$H*$S/1" | bc)
