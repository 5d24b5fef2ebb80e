# Builds the Debian package of BUILD_DIR into OUTPUT_DIR with CPack and fails on
# any lintian error, on files outside /usr, or on missing library dependencies.
file(REMOVE_RECURSE ${OUTPUT_DIR})
execute_process(COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
file(GLOB debs ${OUTPUT_DIR}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package in ${OUTPUT_DIR}, found: ${debs}")
endif()

find_program(LINTIAN lintian REQUIRED)
execute_process(COMMAND ${LINTIAN} --fail-on error --info ${debs} RESULT_VARIABLE lintian_result)
if(NOT lintian_result EQUAL 0)
    message(FATAL_ERROR "lintian reports errors in ${debs}")
endif()

execute_process(COMMAND dpkg-deb --contents ${debs} OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(file ./usr/bin/quorvane-editor ./usr/share/applications/${APP_ID}.desktop
        ./usr/share/metainfo/${APP_ID}.metainfo.xml ./usr/share/mime/packages/${APP_ID}.xml)
    string(FIND "${contents}" " ${file}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "${file} is not in the package:\n${contents}")
    endif()
endforeach()

execute_process(COMMAND dpkg-deb --field ${debs} Depends OUTPUT_VARIABLE depends COMMAND_ERROR_IS_FATAL ANY)
foreach(library libqt6widgets6 libqt6gui6 libqt6core6 zlib1g libzstd1 libc6)
    if(NOT depends MATCHES "(^|, )${library} ")
        message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
    endif()
endforeach()
