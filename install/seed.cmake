# Puts the program's side files into PROGRAM_DIR. The agreement text follows the
# source; the state files are written only when they do not exist yet.
foreach(state agree.dat exercises.dat)
    if(NOT EXISTS "${PROGRAM_DIR}/${state}")
        file(COPY "${SOURCE_DIR}/${state}" DESTINATION "${PROGRAM_DIR}")
    endif()
endforeach()
file(COPY_FILE "${SOURCE_DIR}/license.txt" "${PROGRAM_DIR}/license.txt" ONLY_IF_DIFFERENT)
