# Run with cmake -P: writes OUTPUT from TEMPLATE with the version NUMBER and the commit of SOURCE_DIR (empty
# when that is not a git checkout or git is missing). A tree with changes to tracked files is marked "-dirty",
# so a build from uncommitted work never claims to be the commit it started from.
set(LW_VERSION_NUMBER "${NUMBER}")
set(LW_VERSION_COMMIT "")
find_program(GIT git)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND commit)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changes RESULT_VARIABLE failed ERROR_QUIET)
    if(NOT failed AND changes)
      string(APPEND commit "-dirty")
    endif()
    set(LW_VERSION_COMMIT "${commit}")
  endif()
endif()
configure_file(${TEMPLATE} ${OUTPUT}.new @ONLY)
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
