# The Debian package: `cpack -G DEB` in a build folder. Its dependencies on libraries are
# computed from the binaries by dpkg-shlibdeps; the rest are what the libraries load at run time.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tavena)
set(CPACK_PACKAGE_VENDOR "The Tavena developers")
set(CPACK_PACKAGE_CONTACT "The Tavena developers <maintainers@users.noreply.c-seed-d1d1310d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "talking computer for blind people, with a Braille keyboard")
set(CPACK_PACKAGE_DESCRIPTION "Tavena is a talking computer on the desktop, made to be used by ear alone: a
text screen of 24 lines of 80 columns that speaks everything printed on it, a
six-key Braille chord keyboard on the ordinary keyboard, the machine's own
sounds, and a review window for reading the screen back.
.
It runs one stored BASIC program, a text adventure in Slovak. The menus and
dialogs speak Czech, English or Slovak. The console player tavena-console plays
the adventure or any Tavena BASIC listing in a terminal.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A talking computer first, with its game; Debian's games section is for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# eSpeak NG's voices, and the Qt plug-ins that open the window on X11 or Wayland.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "espeak-ng-data, qt6-qpa-plugins")
# The desktop's speech service, for the "Use the desktop voice" choice.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-speech-speechd-plugin")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
