# Script: copies the files of FROM that changed to TO, and removes the copies of files that are gone.
# EXCEPT is a pattern of folders to leave out; RECORD remembers what the last run copied.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files RELATIVE ${FROM} ${FROM}/*)
list(FILTER files EXCLUDE REGEX "\\.md$")
if(EXCEPT)
    list(FILTER files EXCLUDE REGEX "^(${EXCEPT})/")
endif()

if(EXISTS ${RECORD})
    file(READ ${RECORD} gone)
    list(REMOVE_ITEM gone "" ${files})
    foreach(file IN LISTS gone)
        file(REMOVE ${TO}/${file})
    endforeach()
endif()

file(MAKE_DIRECTORY ${TO})
foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    file(MAKE_DIRECTORY ${TO}/${folder})
    file(COPY_FILE ${FROM}/${file} ${TO}/${file} ONLY_IF_DIFFERENT)
endforeach()
file(WRITE ${RECORD} "${files}")
