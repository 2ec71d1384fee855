find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(Python3 REQUIRED)

pkg_check_modules(SDL REQUIRED sdl2 SDL2_image SDL2_ttf)
# The mixer's header only: the engine loads the library when sound starts.
pkg_check_modules(SDL_MIXER REQUIRED SDL2_mixer)
pkg_check_modules(HTTPLIB REQUIRED cpp-httplib)
# The desktop's keyring. Its headers need GLib's on the path, so the one file that includes them is compiled
# apart from the precompiled header.
pkg_check_modules(SECRET REQUIRED libsecret-1)

# These all live on the default include path. Linking them by name alone keeps the compiler's flags the
# same for every file, so one precompiled header serves the whole build.
set(SDL ${SDL_LIBRARIES})
set(HTTPLIB ${HTTPLIB_LIBRARIES})
add_compile_definitions(FMT_SHARED SPDLOG_SHARED_LIB SPDLOG_COMPILED_LIB SPDLOG_FMT_EXTERNAL)
link_libraries(fmt Threads::Threads)
