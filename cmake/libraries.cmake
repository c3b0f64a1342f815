find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 egl bullet-float64 freetype2 openal sqlite3 libcurl spdlog stb)
find_library(BOX2D_LIBRARY box2d REQUIRED)
# Navigation and noise come without package files: their headers sit in folders of their own.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
find_path(NOISE_INCLUDE_DIR noise.h PATH_SUFFIXES libnoise REQUIRED)
find_library(NOISE_LIBRARY noise REQUIRED)

# What every layer may use.
add_library(recess_public_libraries INTERFACE)
target_link_libraries(recess_public_libraries INTERFACE fmt::fmt glm::glm)

# What stays inside the engine.
add_library(recess_engine_libraries INTERFACE)
target_link_libraries(recess_engine_libraries INTERFACE
                      PkgConfig::ENGINE_LIBRARIES ${BOX2D_LIBRARY} nlohmann_json::nlohmann_json Threads::Threads
                      ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY} ${NOISE_LIBRARY})
target_include_directories(recess_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR} ${NOISE_INCLUDE_DIR})
