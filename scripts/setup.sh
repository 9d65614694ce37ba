#!/usr/bin/env bash
# Installs every Debian package that the build, the programs and the tests need;
# with the argument "fuzz" also what "make fuzz" needs (clang and its sanitizer
# and libFuzzer runtimes). Idempotent: when everything is present it only checks
# and returns.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache mold pkg-config git clang-format
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev qt6-base-private-dev qt6-webengine-private-dev
  qt6-multimedia-dev qt6-pdf-dev qt6-httpserver-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-5compat-dev libqt6opengl6-dev libqt6sql6-sqlite libqt6sql6-ibase
  libgl-dev libxkbcommon-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-dialogs qml6-module-qtwebengine qml6-module-qtwebengine-controlsdelegates
  qml6-module-qtwebchannel
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtquick-shapes
  qt6-declarative-private-dev qml6-module-qt5compat-graphicaleffects qml6-module-qttest libqt6svg6
  # libraries
  libssl-dev libsqlite3-dev libarchive-dev zlib1g-dev libpsl-dev publicsuffix
  firebird-dev firebird3.0-server-core firebird3.0-utils
  liblucene++-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev liblz4-dev
  libx11-dev libxext-dev libxcomposite-dev libxi-dev libxfixes-dev libxcb1-dev libxcb-randr0-dev
  libboost1.81-dev libboost-json1.81-dev libboost-system1.81-dev
  libspdlog-dev libfmt-dev nlohmann-json3-dev libwebsocketpp-dev libasio-dev rapidjson-dev
  # outside programs and test peers
  openssl ca-certificates sqlite3 jq poppler-utils shared-mime-info 7zip p7zip-full libarchive-tools unzip zip tar binutils tinyproxy-bin
  fonts-crosextra-carlito
  fonts-liberation2
  # the rule manager's monospaced JSON text; Noto Sans Mono as well, which
  # ImageMagick's fonts bring on many desktops and which then is "monospace":
  # the tests of laid-out text run under both (tests/support/fonts)
  fonts-dejavu-core fonts-noto-mono
  # the glyphs of the interface languages: Arabic and Devanagari (Noto), Chinese
  fonts-noto-core fonts-wqy-microhei
  # Qt's own texts (message box buttons, file dialogs) in the interface languages
  qt6-translations-l10n
  qpdf
  tzdata xxd
  xvfb xauth python3 ffmpeg
  python3-snowballstemmer
  # the stand-in report service's PDF documents
  python3-reportlab
  openbox tor i2pd microsocks strace xdotool x11-utils xclip imagemagick
  tshark
  wmctrl
  x11-xserver-utils
  dovecot-imapd dovecot-pop3d
  # mail headers and bodies of the mail acquisition, the charsets of header words
  libgmime-3.0-dev libicu-dev
  yt-dlp curl procps
  # the tools of a session's system information ("systeminfo.txt")
  lsb-release pciutils usbutils iproute2 util-linux
  xterm
  # DNS peers of the text security tests: a name server and its query tool;
  # the folder model of Qt Quick's own file dialog (the security CSV export)
  dnsmasq-base bind9-dnsutils qml6-module-qt-labs-folderlistmodel
  # the review window: its video player (Qt Multimedia over GStreamer) and the
  # file-system watch of its tests
  qml6-module-qtmultimedia gstreamer1.0-plugins-good gstreamer1.0-plugins-bad gstreamer1.0-libav
  inotify-tools
  # the recorder's sound: the sound server's recorders and queries (pactl,
  # parec, pw-dump, wpctl, pw-record); for its tests and the mirrored device's
  # sound a private PulseAudio daemon and sox; the mirrored screen's OpenGL
  # under Xvfb
  pulseaudio-utils pipewire-bin wireplumber pulseaudio sox libgl1-mesa-dri
  # the browser's own table (its per-column delegates)
  qml6-module-qt-labs-qmlmodels
  # metadata extraction; the access log's remote sink and password bridge test peers
  libimage-exiftool-perl python3-socketio python3-aiohttp python3-pykeepass
)
if [ "${1:-}" = "fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${#missing[@]} package(s): ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Boost headers that Lucene++ was built with, for the full-text plug-in.
bash "$(dirname "$0")/lucene-boost.sh" install
