find_package(PkgConfig REQUIRED)
find_package(Bullet MODULE REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(Fontconfig REQUIRED)
find_package(Freetype REQUIRED)
find_package(glm REQUIRED)
find_package(GTest REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(SDL2 REQUIRED)
pkg_check_modules(Packaged REQUIRED IMPORTED_TARGET glesv2 libidn2 stb)

# Recast ships neither a CMake package nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)

# What the engine's sources use and its headers keep to themselves.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS} ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
  ${BULLET_COLLISION_LIBRARY} ${BULLET_MATH_LIBRARY}
  ${RECAST_LIBRARY} ${DETOUR_LIBRARY} ${DETOUR_CROWD_LIBRARY}
  Fontconfig::Fontconfig Freetype::Freetype nlohmann_json::nlohmann_json OpenSSL::Crypto
  PkgConfig::Packaged SDL2::SDL2)
