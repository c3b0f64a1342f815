find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 egl bullet-float64 freetype2 openal sqlite3 libcurl spdlog stb)
find_library(BOX2D_LIBRARY box2d REQUIRED)

# What every layer may use.
add_library(recess_public_libraries INTERFACE)
target_link_libraries(recess_public_libraries INTERFACE fmt::fmt glm::glm)

# What stays inside the engine.
add_library(recess_engine_libraries INTERFACE)
target_link_libraries(recess_engine_libraries INTERFACE
                      PkgConfig::ENGINE_LIBRARIES ${BOX2D_LIBRARY} nlohmann_json::nlohmann_json Threads::Threads)
