# Replaces DEST with a copy of the listed files of SOURCE_DIR, so that a file removed from the
# source does not linger in the copy.
#
# cmake -DSOURCE_DIR=dir -DFILES=a,b/c,... -DDEST=dir -DSTAMP=file -P CopyDirFiles.cmake

string(REPLACE "," ";" files "${FILES}")
file(REMOVE_RECURSE "${DEST}")
foreach(file IN LISTS files)
  get_filename_component(parent "${DEST}/${file}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  file(COPY_FILE "${SOURCE_DIR}/${file}" "${DEST}/${file}")
endforeach()
file(TOUCH "${STAMP}")
