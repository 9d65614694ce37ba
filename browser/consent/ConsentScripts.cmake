# The scripts the browser runs in pages for cookie consent, as resources under
# ":/consent/" (the reactor) and ":/consent/upstream/" (rule engine, licence).
qt_add_resources(quorvex-browser-core "consent_scripts"
  PREFIX "/consent"
  BASE ${CMAKE_CURRENT_LIST_DIR}
  FILES ${CMAKE_CURRENT_LIST_DIR}/Reactor.js
        ${CMAKE_CURRENT_LIST_DIR}/upstream/Tools.js
        ${CMAKE_CURRENT_LIST_DIR}/upstream/Matcher.js
        ${CMAKE_CURRENT_LIST_DIR}/upstream/Detector.js
        ${CMAKE_CURRENT_LIST_DIR}/upstream/LICENSE)
