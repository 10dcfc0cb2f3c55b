# Where `cmake --install` puts the program's parts (GNUInstallDirs), and the same places relative
# to the executable's folder, which the program uses to find them (platform/core/InstallLayout.h).
include(GNUInstallDirs)

if(WIN32)
  # One folder: the program, its helper and the data folders side by side.
  set(ROVO_INSTALL_DATADIR ${CMAKE_INSTALL_BINDIR})
  set(ROVO_INSTALL_HELPERDIR ${CMAKE_INSTALL_BINDIR})
else()
  set(ROVO_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/rovo-velora)
  set(ROVO_INSTALL_HELPERDIR ${CMAKE_INSTALL_LIBEXECDIR}/rovo-velora)
endif()

# Relative paths from the installed executable's folder (made absolute against the prefix first,
# so that absolute install dirs given at configure time work too).
function(rovo_path_from_bindir out dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} NORMALIZE OUTPUT_VARIABLE to)
  set(bin ${CMAKE_INSTALL_BINDIR})
  cmake_path(ABSOLUTE_PATH bin BASE_DIRECTORY ${CMAKE_INSTALL_PREFIX} NORMALIZE)
  file(RELATIVE_PATH rel ${bin} ${to})
  if(rel STREQUAL "")
    set(rel ".")
  endif()
  set(${out} ${rel} PARENT_SCOPE)
endfunction()
rovo_path_from_bindir(ROVO_DATA_FROM_BIN ${ROVO_INSTALL_DATADIR})
rovo_path_from_bindir(ROVO_HELPERS_FROM_BIN ${ROVO_INSTALL_HELPERDIR})
