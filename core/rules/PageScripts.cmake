# The page scripts of the rule engine, resources at the root of the library's
# resource tree (":/zolt-click-hook.js", ...). Each hook is delivered as one
# self-contained script: the parts it shares with the other hooks are put in
# front of its own code, in one function, when the build is configured.
set(zolt_script_sources ${CMAKE_CURRENT_LIST_DIR}/scripts)
set(zolt_script_output ${CMAKE_CURRENT_BINARY_DIR}/page-scripts)
set(zolt_page_scripts)

function(zolt_page_script name)
  set(text "(function () {\n\"use strict\";\n")
  foreach(part IN LISTS ARGN)
    file(READ ${zolt_script_sources}/parts/${part} content)
    string(APPEND text "${content}\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zolt_script_sources}/parts/${part})
  endforeach()
  file(READ ${zolt_script_sources}/hooks/${name} content)
  string(APPEND text "${content}})();\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zolt_script_sources}/hooks/${name})
  file(WRITE ${zolt_script_output}/${name}.part "${text}")
  configure_file(${zolt_script_output}/${name}.part ${zolt_script_output}/${name} COPYONLY)
  list(APPEND zolt_page_scripts ${zolt_script_output}/${name})
  set(zolt_page_scripts ${zolt_page_scripts} PARENT_SCOPE)
endfunction()

foreach(name zolt-webchannel-bridge.js zolt-body-transform.js)
  configure_file(${zolt_script_sources}/${name} ${zolt_script_output}/${name} COPYONLY)
  list(APPEND zolt_page_scripts ${zolt_script_output}/${name})
endforeach()
zolt_page_script(zolt-click-hook.js hook-base.js)
zolt_page_script(zolt-fileupload-hook.js hook-base.js)
zolt_page_script(zolt-cookieaccess-hook.js hook-base.js)
zolt_page_script(zolt-storageaccess-hook.js hook-base.js)
zolt_page_script(zolt-dommutation-hook.js hook-base.js)
zolt_page_script(zolt-error-hook.js hook-base.js)
zolt_page_script(zolt-formsubmit-hook.js hook-base.js)
zolt_page_script(zolt-fetch-hook.js hook-base.js request-base.js)
zolt_page_script(zolt-xhr-hook.js hook-base.js request-base.js)

qt_add_resources(velmo-lib "rule_page_scripts" PREFIX "/" BASE ${zolt_script_output} FILES ${zolt_page_scripts})
