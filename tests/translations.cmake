# Fails when a text of the program has no English translation or the translation keeps a text the
# program no longer has: the texts are gathered afresh into a copy of i18n/tarvelin_en.ts, in
# which either shows up marked.
file(MAKE_DIRECTORY ${WORK})
set(TS ${WORK}/tarvelin_en.ts)
file(COPY_FILE ${SOURCE}/i18n/tarvelin_en.ts ${TS})
set(KEEP_GONE ON)
include(${SOURCE}/i18n/gather.cmake)
file(READ ${TS} gathered)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\""
       marked "${gathered}")
if(marked)
    list(JOIN marked "\n" lines)
    message(FATAL_ERROR "Untranslated or gone texts; run scripts/update-translations and "
                        "translate:\n${lines}")
endif()
