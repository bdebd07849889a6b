cmake_minimum_required(VERSION 3.20)
# Unpacks the zip ZIP into the folder FOLDER, made anew, as a user unpacks a download.
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${FOLDER}")
