# Build-time script (cmake -P): the site's service worker, korval-sw.js, from its template,
# with the list of the site's files to keep and a cache name made from their content: the
# SHA-256 of each file's name and SHA-256, so that any change to any file, or to the list,
# names a new cache.
# Usage: cmake -DSITE=dir -DTEMPLATE=korval-sw.js.in -DFILES=a,b,c -P service_worker.cmake
set(korval_digests "")
set(korval_list "'./'")
string(REPLACE "," ";" korval_files "${FILES}")
foreach(file IN LISTS korval_files)
  file(SHA256 ${SITE}/${file} digest)
  string(APPEND korval_digests "${file} ${digest}\n")
  string(APPEND korval_list ", '${file}'")
endforeach()
string(SHA256 korval_content "${korval_digests}")
string(SUBSTRING ${korval_content} 0 16 korval_content)
set(KORVAL_CACHE "korval-${korval_content}")
set(KORVAL_CACHED_FILES "${korval_list}")
configure_file(${TEMPLATE} ${SITE}/korval-sw.js @ONLY)
