# Copies the flags that the leaderboard lists from their package to flags/, beside the programs.
find_path(FLAG_FOLDER us.png PATH_SUFFIXES share/iso-flags-png-320x240 REQUIRED)

set(flag_list ${PROJECT_SOURCE_DIR}/assets/tables/flags.json)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${flag_list})
file(READ ${flag_list} flags)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/flags)

string(JSON flag_count LENGTH "${flags}")
math(EXPR last_flag "${flag_count} - 1")
foreach(index RANGE ${last_flag})
  string(JSON country MEMBER "${flags}" ${index})
  string(JSON code GET "${flags}" "${country}")
  file(COPY_FILE ${FLAG_FOLDER}/${code}.png ${PROJECT_BINARY_DIR}/flags/${code}.png ONLY_IF_DIFFERENT)
endforeach()
