# Install step: writes quarvik99.pc for the prefix being installed to. The variables
# QUARVIK_* are set by the install code before this script.
set(QUARVIK_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
foreach(kind LIBDIR INCLUDEDIR)
  if(IS_ABSOLUTE "${QUARVIK_${kind}}")
    set(QUARVIK_PC_${kind} "${QUARVIK_${kind}}")
  else()
    set(QUARVIK_PC_${kind} "\${prefix}/${QUARVIK_${kind}}")
  endif()
endforeach()

# A host linked from a folder outside the loader's search path finds the libraries by its
# run path; the system's own library folders need none.
get_filename_component(libdir "${QUARVIK_LIBDIR}" ABSOLUTE BASE_DIR "${CMAKE_INSTALL_PREFIX}")
set(QUARVIK_PC_RPATH "-Wl,-rpath,\${libdir} ")
foreach(dir IN LISTS QUARVIK_SYSTEM_LIBDIRS)
  get_filename_component(dir "${dir}" ABSOLUTE)
  if(dir STREQUAL libdir)
    set(QUARVIK_PC_RPATH "")
  endif()
endforeach()

configure_file("${QUARVIK_PC_TEMPLATE}" "${QUARVIK_PC_STAGED}" @ONLY)
file(INSTALL "${QUARVIK_PC_STAGED}" DESTINATION "${libdir}/pkgconfig")
