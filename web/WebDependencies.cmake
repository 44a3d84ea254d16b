# The libraries of the web build: Bullet, Recast/Detour, SDL2, SDL2_mixer (with libvorbis and
# libogg), SQLite and FreeType built by
# scripts/web-libs into CITYSIEGE_WEB_LIBS; the header-only ones (GLM, nlohmann/json,
# tinygltf, stb) read from Debian's packages in place. GL is Emscripten's WebGL 2.
set(CITYSIEGE_WEB_LIBS "" CACHE PATH "Prefix of the libraries scripts/web-libs built")
if(NOT EXISTS "${CITYSIEGE_WEB_LIBS}/lib/libBulletWeb.a" OR NOT EXISTS "${CITYSIEGE_WEB_LIBS}/lib/libSDL2_mixer.a")
  message(FATAL_ERROR "CITYSIEGE_WEB_LIBS (${CITYSIEGE_WEB_LIBS}) holds no web libraries: run scripts/web")
endif()
set(BUILD_TESTING OFF)
set(BUILD_BENCHMARKS OFF)
set(ENGINE_AUDIO_DEVICE ON)
set(web_lib "${CITYSIEGE_WEB_LIBS}/lib")
set(web_include "${CITYSIEGE_WEB_LIBS}/include")

# Debian's header-only libraries, seen through a folder of links: all of /usr/include would
# put the desktop's C library in front of Emscripten's.
set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(header nlohmann glm tiny_gltf.h)
  if(NOT EXISTS "/usr/include/${header}")
    message(FATAL_ERROR "/usr/include/${header} is missing: run scripts/setup")
  endif()
  file(CREATE_LINK "/usr/include/${header}" "${host_headers}/${header}" SYMBOLIC)
endforeach()
add_library(web_host_headers INTERFACE)
target_include_directories(web_host_headers SYSTEM INTERFACE "${host_headers}")
add_library(glm::glm ALIAS web_host_headers)
add_library(nlohmann_json::nlohmann_json ALIAS web_host_headers)

set(BULLET_INCLUDE_DIRS "${web_include}/bullet")
set(BULLET_LIBRARIES "${web_lib}/libBulletWeb.a")
set(RECAST_LIBRARY "${web_lib}/libRecast.a")
set(DETOUR_LIBRARY "${web_lib}/libDetour.a")
set(DETOUR_CROWD_LIBRARY "${web_lib}/libDetourCrowd.a")

add_library(SDL2::SDL2 STATIC IMPORTED)
set_target_properties(SDL2::SDL2 PROPERTIES IMPORTED_LOCATION "${web_lib}/libSDL2.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_include};${web_include}/SDL2")
# SDL2_mixer decodes Ogg Vorbis through libvorbisfile, as on the desktop.
add_library(SDL2_mixer::SDL2_mixer STATIC IMPORTED)
set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES IMPORTED_LOCATION "${web_lib}/libSDL2_mixer.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_include}"
  INTERFACE_LINK_LIBRARIES "${web_lib}/libvorbisfile.a;${web_lib}/libvorbis.a;${web_lib}/libogg.a;SDL2::SDL2")
add_library(Freetype::Freetype STATIC IMPORTED)
set_target_properties(Freetype::Freetype PROPERTIES IMPORTED_LOCATION "${web_lib}/libfreetype.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_include}/freetype2")
add_library(SQLite::SQLite3 STATIC IMPORTED)
set_target_properties(SQLite::SQLite3 PROPERTIES IMPORTED_LOCATION "${web_lib}/libsqlite3.a"
  INTERFACE_INCLUDE_DIRECTORIES "${web_include}")
# GL comes with Emscripten; no threads on the page (work meant for a thread runs in place).
add_library(PkgConfig::EPOXY INTERFACE IMPORTED)
add_library(Threads::Threads INTERFACE IMPORTED)

# C++ exceptions as WebAssembly exceptions (bad data is reported through them); tail calls
# for the routines' symmetric transfer from one coroutine to the next. The standard
# library's coroutines are the Coroutines TS (engine/core/Coroutine.h).
add_compile_options(-fwasm-exceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions -mtail-call)
