# The information screens, link opening and the system information launcher.
tessavue_add_test(tst_info SOURCES tst_info.cpp LIBS tessavue_app)
tessavue_add_test(tst_sysinfo SOURCES tst_sysinfo.cpp LIBS tessavue_info)
if(NOT WIN32)
    # Runs stand-in tools from a private PATH: the desktops' lookup end to end.
    tessavue_add_test(tst_sysinfo_desktop SOURCES tst_sysinfo_desktop.cpp LIBS tessavue_info)
endif()

# The Windows sources of the platform layer must at least compile there.
if(NOT WIN32 AND NOT TESSAVUE_SANITIZE)
    add_test(NAME windows_sources_compile COMMAND sh ${CMAKE_SOURCE_DIR}/platform/check-windows.sh)
endif()
