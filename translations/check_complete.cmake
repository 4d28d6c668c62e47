# cmake -DLUPDATE=... -DWORK_DIR=... -DTS_FILES="a.ts;b.ts" -DLUPDATE_ARGS="..." -P check_complete.cmake
# Brings the code's texts into a copy of each catalogue, as update_translations
# would, and fails when that leaves any entry unfinished: a text added to the
# code without its translations, or a catalogue left behind.
file(MAKE_DIRECTORY ${WORK_DIR})
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(COMMAND ${LUPDATE} -silent -no-obsolete -locations none ${LUPDATE_ARGS} -ts ${copy}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${copy} text)
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\"" unfinished "${text}")
  list(LENGTH unfinished count)
  if(count GREATER 0)
    string(REGEX REPLACE "[ \n]*<translation type=\"unfinished\"" "" unfinished "${unfinished}")
    list(APPEND failed "${name}: ${count} texts without a translation: ${unfinished}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "${failed}\nRun the target update_translations and translate the new entries.")
endif()
message(STATUS "Every catalogue holds every text of the code, translated")
