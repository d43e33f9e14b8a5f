# Build-time script (cmake -P): the licence of the page's font as the site gives it, from the
# copyright file of Debian's fonts-dejavu-core: the font's own part only (not that of the
# package's scripts), its list of authors pointed at the site's copy of it.
# Usage: cmake -DCOPYRIGHT=file -DAUTHORS_NAME=font-AUTHORS.txt -DOUTPUT=file -P font_licence.cmake
file(READ ${COPYRIGHT} korval_text)
string(FIND "${korval_text}" "\nFiles: debian/" korval_packaging)
if(korval_packaging GREATER 0)
  string(SUBSTRING "${korval_text}" 0 ${korval_packaging} korval_text)
endif()
string(REPLACE "/usr/share/doc/fonts-dejavu-core/AUTHORS" "${AUTHORS_NAME}" korval_text
               "${korval_text}")
if(korval_text MATCHES "/usr/share/")
  message(FATAL_ERROR "${COPYRIGHT} still names a file of the build machine")
endif()
file(WRITE ${OUTPUT} "${korval_text}\n")
