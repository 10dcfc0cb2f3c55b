find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets Svg Test)
find_package(JPEG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBWMF REQUIRED IMPORTED_TARGET libwmf)

find_path(EMF2SVG_INCLUDE_DIR emf2svg.h REQUIRED)
find_library(EMF2SVG_LIBRARY emf2svg REQUIRED)
add_library(emf2svg::emf2svg UNKNOWN IMPORTED)
set_target_properties(emf2svg::emf2svg PROPERTIES
  IMPORTED_LOCATION ${EMF2SVG_LIBRARY}
  INTERFACE_INCLUDE_DIRECTORIES ${EMF2SVG_INCLUDE_DIR})

if(ROVO_BUILD_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(ROVO_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
