# Runs lupdate over the sources into a copy of the .ts file and fails when
# the copy differs: a source text changed without its translation file.
file(STRINGS ${SOURCES} sources)
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} -silent -locations none -no-obsolete ${sources} -ts ${copy}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${result}")
endif()
file(READ ${TS} before)
file(READ ${copy} after)
if(NOT before STREQUAL after)
    execute_process(COMMAND diff -u ${TS} ${copy})
    message(FATAL_ERROR "${name} is not up to date with the sources: build the update_translations target")
endif()
