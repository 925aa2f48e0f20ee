# Gathers every text of the program that its interface shows into the translation file TS, with
# Qt's lupdate (LUPDATE), run from the source folder SOURCE. Texts gone from the program leave the
# file unless KEEP_GONE is set, which marks them instead.
set(folders app cipher cryptanalysis fields grid i18n look paper player textmode window)
set(gone -no-obsolete)
if(KEEP_GONE)
    set(gone)
endif()
execute_process(
    COMMAND ${LUPDATE} -silent ${gone} -locations none -source-language ru_RU
            -target-language en_US -I . ${folders} -ts ${TS}
    WORKING_DIRECTORY ${SOURCE}
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${TS}")
endif()
