# The system libraries the platform layer is built on, found once for the game's build
# and for the fuzz build. Links against them through AVALORN_PLATFORM_LIBRARIES.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(OpenGL REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Freetype REQUIRED)
find_package(Threads REQUIRED)

set(AVALORN_PLATFORM_LIBRARIES
  PkgConfig::SDL2 PkgConfig::OPENAL PkgConfig::VORBISFILE PkgConfig::LIBZIP OpenGL::GL
  PNG::PNG JPEG::JPEG ZLIB::ZLIB Freetype::Freetype Threads::Threads)
