# cmake -DTS_FILE=file.ts -P check_finished.cmake
# Fails when the catalogue holds an entry that is not translated and marked
# finished, so no language ships with a text left in English by mistake.
file(READ ${TS_FILE} ts)
string(REGEX MATCHALL "<translation[^>]*type=\"unfinished\"" unfinished "${ts}")
string(REGEX MATCHALL "<translation */>|<translation></translation>" empty "${ts}")
list(LENGTH unfinished unfinished_count)
list(LENGTH empty empty_count)
if(unfinished_count GREATER 0 OR empty_count GREATER 0)
  message(FATAL_ERROR "${TS_FILE}: ${unfinished_count} unfinished and ${empty_count} empty entries")
endif()
