# Build helpers shared by every deliverable, the tests and the benchmarks.

# The headers of the sources that declare a class for moc (Q_OBJECT or
# Q_GADGET): those listed and those beside a listed source of their name, whose
# moc output automoc puts in the target's generated collection unit.
#   quorvex_moc_headers(result source ...)
function(quorvex_moc_headers result)
  set(found)
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${path})
    if(header MATCHES "\\.h$" AND EXISTS ${header})
      file(STRINGS ${header} declared REGEX "Q_(OBJECT|GADGET)")
      if(declared)
        list(APPEND found ${header})
      endif()
    endif()
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

set(QUORVEX_PCH_HEADERS
  <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QMap> <QSet>
  <QVariant> <QDateTime> <QDir> <QFile> <QFileInfo> <QJsonDocument> <QJsonObject>
  <QJsonArray> <QDebug> <QLoggingCategory> <QSharedPointer> <QPointer> <QMutex>
  <QThread> <QUrl> <QTimer> <memory> <functional> <vector> <string>)

function(quorvex_precompile target)
  target_precompile_headers(${target} PRIVATE ${QUORVEX_PCH_HEADERS})
endfunction()

# The tests' precompiled header adds the heavier Qt headers that most test
# programs include (directly or through the headers under test): parsing them is
# a large share of a test program's compile. It holds no Qt Test header, whose
# content depends on the Qt modules each test links.
set(QUORVEX_TEST_PCH_HEADERS ${QUORVEX_PCH_HEADERS}
  <QCoreApplication> <QTemporaryDir> <QProcess> <QProcessEnvironment> <QRegularExpression>
  <QElapsedTimer> <QCryptographicHash> <QUuid> <QDirIterator> <QRandomGenerator> <QScopeGuard>
  <QTimeZone> <QLocale> <QFutureWatcher> <QNetworkAccessManager> <QNetworkReply> <QNetworkRequest>
  <QNetworkCookie> <QNetworkProxy> <QTcpServer> <QTcpSocket> <QLocalSocket> <QHostAddress>
  <QSslConfiguration> <QSqlDatabase> <QSqlQuery> <QSqlError> <QGuiApplication> <QImage> <QColor>
  <QWindow> <QScreen> <QPainter> <QFontMetrics> <QAbstractTableModel> <QSortFilterProxyModel>
  <QWidget> <QApplication> <QSizePolicy> <QQmlEngine> <QQmlContext> <QQmlApplicationEngine>
  <QQmlComponent> <QJSValue> <QQuickItem> <QQuickWindow>)
# Where the test programs' own sources compile without optimisation (see
# quorvex_add_test).
set(QUORVEX_TEST_UNOPTIMIZED -O0)

# A precompiled header target of the tests: the headers above, found through
# the include folders of the modules they come from but without those modules'
# definitions, so that it stays valid for test programs that link fewer modules.
function(quorvex_add_test_pch name)
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/tests/support/pch.cpp)
  target_link_libraries(${name} PUBLIC velmo-lib)
  foreach(module Widgets Qml Quick)
    target_include_directories(${name} SYSTEM PRIVATE
                               $<TARGET_PROPERTY:Qt6::${module},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_precompile_headers(${name} PRIVATE ${QUORVEX_TEST_PCH_HEADERS})
endfunction()

# Compiles a library's sources in batches of one translation unit each: the
# shared Qt headers and templates are then compiled once per batch (a cold build
# of the core library takes about a third of the CPU time). Names at file scope,
# also in anonymous namespaces, must therefore be unique within the library.
function(quorvex_unity_build target)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 12)
  # A batch includes the sources, so GCC takes their anonymous types for a header's
  # (clang knows no such warning).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# Translation catalogues: translations/<prefix><language>.ts of the eleven
# languages, compiled into the target's resources under ":/translations/".
#   quorvex_add_translations(target prefix [UNITS unit ...])
# lupdate reads every C++, QML and QML script source of the target and of the
# project's libraries it links (the shared units), except those of a library
# that has a catalogue of its own; UNITS names further libraries whose texts this
# catalogue carries although the target does not link them. The sources are
# collected once the whole project is configured, so the catalogues follow the
# code; "make translations" runs the lupdate targets. English is the source
# language: its catalogue holds only the messages with plural forms (%n).
# The languages are those of translations/languages.txt.
file(STRINGS ${CMAKE_SOURCE_DIR}/translations/languages.txt QUORVEX_LANGUAGE_LINES REGEX "^[a-z]")
set(QUORVEX_LANGUAGES)
foreach(line IN LISTS QUORVEX_LANGUAGE_LINES)
  string(REGEX MATCH "^[a-z]+" code "${line}")
  list(APPEND QUORVEX_LANGUAGES ${code})
endforeach()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/translations/languages.txt)
set(QUORVEX_SOURCE_LANGUAGE en)
# Without line numbers a change elsewhere in a file leaves the catalogues as they
# are, and translators working in parallel merge without conflicts.
set(QUORVEX_LUPDATE_OPTIONS -no-obsolete -locations none)
set(QUORVEX_SOURCE_LANGUAGE_LUPDATE_OPTIONS ${QUORVEX_LUPDATE_OPTIONS} -pluralonly)
# What the catalogue test reads: every catalogue with its files, sources and options.
set(QUORVEX_CATALOGUE_MANIFEST ${CMAKE_BINARY_DIR}/translations/catalogues.json)
function(quorvex_add_translations target prefix)
  cmake_parse_arguments(C "" "" "UNITS" ${ARGN})
  set(ts_files)
  foreach(language IN LISTS QUORVEX_LANGUAGES)
    list(APPEND ts_files ${CMAKE_SOURCE_DIR}/translations/${prefix}${language}.ts)
  endforeach()
  set_source_files_properties(${ts_files} PROPERTIES
    OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/translations)
  qt_add_lrelease(${target} TS_FILES ${ts_files} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(${target} "${target}_translations" PREFIX "/" BASE "${CMAKE_CURRENT_BINARY_DIR}"
                   FILES ${qm_files})
  set_property(TARGET ${target} PROPERTY QUORVEX_CATALOGUE ${prefix})
  foreach(unit IN LISTS C_UNITS)
    set_property(GLOBAL APPEND PROPERTY QUORVEX_CATALOGUE_UNITS ${unit})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY QUORVEX_CATALOGUES ${target})
  set_property(TARGET ${target} PROPERTY QUORVEX_CATALOGUE_EXTRA_UNITS ${C_UNITS})
  get_property(deferred GLOBAL PROPERTY QUORVEX_CATALOGUES_DEFERRED)
  if(NOT deferred)
    set_property(GLOBAL PROPERTY QUORVEX_CATALOGUES_DEFERRED ON)
    cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL _quorvex_add_catalogue_updates)
  endif()
endfunction()

# The sources of `target` and of the project's libraries it links, as absolute
# paths: C++ sources and headers, QML files (as module sources or resources) and
# QML script libraries. Generated files are left out.
function(_quorvex_catalogue_sources out target)
  get_property(claimed GLOBAL PROPERTY QUORVEX_CATALOGUE_UNITS)
  get_target_property(extra ${target} QUORVEX_CATALOGUE_EXTRA_UNITS)
  if(NOT extra)
    set(extra)
  endif()
  set(queue ${target} ${extra})
  set(seen)
  set(files)
  while(queue)
    list(POP_FRONT queue name)
    if(name MATCHES "^\\$<LINK_ONLY:(.+)>$")
      set(name ${CMAKE_MATCH_1})
    endif()
    if(NOT TARGET ${name} OR name MATCHES "\\$<")
      continue()
    endif()
    get_target_property(aliased ${name} ALIASED_TARGET)
    if(aliased)
      set(name ${aliased})
    endif()
    get_target_property(imported ${name} IMPORTED)
    if(name IN_LIST seen OR imported)
      continue()
    endif()
    list(APPEND seen ${name})
    get_target_property(dir ${name} SOURCE_DIR)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${dir}" ours)
    if(NOT ours)
      continue()
    endif()
    get_target_property(own ${name} QUORVEX_CATALOGUE)
    if(NOT name STREQUAL target AND (own OR (name IN_LIST claimed AND NOT name IN_LIST extra)))
      continue()
    endif()
    get_target_property(type ${name} TYPE)
    set(sources)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(sources ${name} SOURCES)
      get_target_property(links ${name} LINK_LIBRARIES)
      if(links)
        list(APPEND queue ${links})
      endif()
    endif()
    get_target_property(interface_links ${name} INTERFACE_LINK_LIBRARIES)
    if(interface_links)
      list(APPEND queue ${interface_links})
    endif()
    # qt_add_resources lists a target's resource files in its "_other_files" target.
    if(TARGET ${name}_other_files)
      get_target_property(resources ${name}_other_files SOURCES)
      list(APPEND sources ${resources})
    endif()
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE)
      cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${source}" generated)
      cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source}" inside)
      if(generated OR NOT inside OR NOT EXISTS "${source}" OR NOT source MATCHES "\\.(cpp|h|qml|js)$")
        continue()
      endif()
      # Scripts count when QML imports them: the page scripts of the web views are not QML's.
      if(source MATCHES "\\.js$")
        file(READ "${source}" script)
        if(NOT script MATCHES "^\\.(pragma|import)" AND NOT script MATCHES "qsTr|qsTranslate|QT_TR_NOOP|QT_TRANSLATE_NOOP")
          continue()
        endif()
      endif()
      list(APPEND files "${source}")
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Runs at the end of the project's configuration: one lupdate target per
# catalogue and language group (the global "update_translations" builds them all)
# and the manifest of the catalogue test.
function(_quorvex_add_catalogue_updates)
  get_property(catalogues GLOBAL PROPERTY QUORVEX_CATALOGUES)
  set(manifest)
  foreach(target IN LISTS catalogues)
    get_target_property(prefix ${target} QUORVEX_CATALOGUE)
    _quorvex_catalogue_sources(sources ${target})
    set(translated)
    foreach(language IN LISTS QUORVEX_LANGUAGES)
      if(NOT language STREQUAL QUORVEX_SOURCE_LANGUAGE)
        list(APPEND translated ${CMAKE_SOURCE_DIR}/translations/${prefix}${language}.ts)
      endif()
    endforeach()
    set(source_language ${CMAKE_SOURCE_DIR}/translations/${prefix}${QUORVEX_SOURCE_LANGUAGE}.ts)
    set(include_paths ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR})
    qt_add_lupdate(${target} TS_FILES ${translated} SOURCES ${sources} INCLUDE_DIRECTORIES ${include_paths}
                   OPTIONS ${QUORVEX_LUPDATE_OPTIONS})
    qt_add_lupdate(${target}_source_language TS_FILES ${source_language} SOURCES ${sources}
                   INCLUDE_DIRECTORIES ${include_paths} OPTIONS ${QUORVEX_SOURCE_LANGUAGE_LUPDATE_OPTIONS})
    # The same lupdate project as the targets', for the catalogue test.
    set(project ${CMAKE_BINARY_DIR}/translations/${prefix}project.json)
    _quorvex_json_array(json_sources ${sources})
    _quorvex_json_array(json_includes ${include_paths})
    _quorvex_json_array(json_translations ${translated} ${source_language})
    file(CONFIGURE OUTPUT ${project} CONTENT
         "{\n  \"projectFile\": \"${CMAKE_SOURCE_DIR}/CMakeLists.txt\",\n  \"includePaths\": ${json_includes},\n  \"sources\": ${json_sources},\n  \"translations\": ${json_translations}\n}\n"
         @ONLY)
    list(LENGTH sources count)
    _quorvex_json_array(json_translated ${translated})
    list(APPEND manifest "    {\"catalogue\": \"${prefix}\", \"project\": \"${project}\", \"sources\": ${count}, \"translated\": ${json_translated}, \"sourceLanguage\": \"${source_language}\"}")
  endforeach()
  _quorvex_json_array(options ${QUORVEX_LUPDATE_OPTIONS})
  _quorvex_json_array(source_options ${QUORVEX_SOURCE_LANGUAGE_LUPDATE_OPTIONS})
  list(JOIN manifest ",\n" manifest)
  file(GENERATE OUTPUT ${QUORVEX_CATALOGUE_MANIFEST} CONTENT
       "{\n  \"lupdate\": \"$<TARGET_FILE:Qt6::lupdate>\",\n  \"options\": ${options},\n  \"sourceLanguageOptions\": ${source_options},\n  \"catalogues\": [\n${manifest}\n  ]\n}\n")
endfunction()

function(_quorvex_json_array out)
  set(quoted)
  foreach(item IN LISTS ARGN)
    list(APPEND quoted "\"${item}\"")
  endforeach()
  list(JOIN quoted ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()

# The C library's huge-page tunable that whoever starts the browser, or a program
# hosting its web engine, sets: name and value as core/library/SessionVariables.h
# spells them; and the name of the engine's sandbox switch that the tests set.
file(STRINGS ${CMAKE_SOURCE_DIR}/core/library/SessionVariables.h QUORVEX_TUNABLE_LINES
     REGEX "(MemoryTunables|HugePageTunable|DisableSandbox)\\[\\] = ")
string(REGEX MATCH "MemoryTunables\\[\\] = \"([^\"]+)\"" _ "${QUORVEX_TUNABLE_LINES}")
set(QUORVEX_MEMORY_TUNABLE_NAME ${CMAKE_MATCH_1})
string(REGEX MATCH "HugePageTunable\\[\\] = \"([^\"]+)\"" _ "${QUORVEX_TUNABLE_LINES}")
set(QUORVEX_MEMORY_TUNABLE_VALUE ${CMAKE_MATCH_1})
string(REGEX MATCH "DisableSandbox\\[\\] = \"([^\"]+)\"" _ "${QUORVEX_TUNABLE_LINES}")
set(QUORVEX_DISABLE_SANDBOX_NAME ${CMAKE_MATCH_1})
if(NOT QUORVEX_MEMORY_TUNABLE_NAME OR NOT QUORVEX_MEMORY_TUNABLE_VALUE OR NOT QUORVEX_DISABLE_SANDBOX_NAME)
  message(FATAL_ERROR "core/library/SessionVariables.h names no memory tunable or sandbox switch")
endif()
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/core/library/SessionVariables.h)

# A program's QML folder of controls and theme as a static QML module compiled
# ahead of time: its files lie at the root of the resources (the caller adds them
# with qt_target_qml_sources at PREFIX /, beside the program's views) and its own
# qmldir declares the Style singleton, so the views name the files unqualified.
function(quorvex_add_qml_folder target uri)
  qt_add_library(${target} STATIC)
  set_source_files_properties(Style.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_GENERATE_QMLDIR NO_GENERATE_QMLTYPES NO_PLUGIN)
  quorvex_unity_build(${target})
  target_link_libraries(${target} PUBLIC Qt6::Quick Qt6::QuickControls2)
endfunction()

# The programs that tests start by name are Debian's, as on a fresh machine: a
# user's own folders before them (version managers' shims, wrappers) would have
# them start other programs, and each python3 through a shell shim.
set(QUORVEX_TEST_PATH "/usr/sbin:/usr/bin:/sbin:/bin")

# A Qt Test executable registered with CTest.
#   quorvex_add_test(name SOURCES ... [LIBS ...] [OPTIMIZED] [XVFB [XVFB_SCREEN WxHxD]] [TIMEOUT s] [ENVIRONMENT ...])
# A test's own sources compile without optimisation: about a third of the cold
# build is the test programs, and they mostly wait on the code under test, which
# keeps its optimisation in the libraries. OPTIMIZED keeps it for a test whose own
# code does measurable work (loops over the pixels of pictures).
# Tests run offscreen with the web engine sandbox off and the browser's memory
# tunable (they host the web engine as the browser does), each with a home
# folder of its own under the build tree. XVFB runs the test under a virtual X
# server of its own (QUORVEX_OWN_DISPLAY, which also runs the variants that a
# folder registers itself), of the screen size XVFB_SCREEN when given. The
# sound server named for every test is a socket that does not exist, so that
# nothing reaches or starts the machine's (a test that wants sound starts its
# own daemon and names it). A test, and each variant, fails when its output
# holds a binding or polish loop warning or a script error of a view
# (QUORVEX_VIEW_WARNINGS).
set(QUORVEX_OWN_DISPLAY ${CMAKE_SOURCE_DIR}/tests/support/own-display.sh)
function(quorvex_add_test name)
  cmake_parse_arguments(T "XVFB;OPTIMIZED" "TIMEOUT;XVFB_SCREEN" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE quorvex-test-support ${T_LIBS})
  # Traffic and workspace databases are copies of the seed.
  add_dependencies(${name} quorvex-traffic-seed)
  # A test program of several sources compiles as one unit.
  set(units ${T_SOURCES})
  list(FILTER units INCLUDE REGEX "\\.cpp$")
  list(LENGTH units units)
  if(units GREATER 1)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
  if(T_OPTIMIZED)
    target_precompile_headers(${name} REUSE_FROM quorvex-test-pch)
  else()
    target_compile_options(${name} PRIVATE ${QUORVEX_TEST_UNOPTIMIZED})
    target_precompile_headers(${name} REUSE_FROM quorvex-test-pch-unoptimized)
  endif()
  # The tests include their moc output in their own source: the generated
  # collection unit is empty, and loading the precompiled header for it would
  # cost more than the rest of the unit. A header of the test with a class for
  # moc fills that unit: it then takes the header like the test's own source.
  quorvex_moc_headers(moc_headers ${T_SOURCES})
  if(NOT moc_headers)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  set_target_properties(${name} PROPERTIES QUORVEX_TEST_XVFB "${T_XVFB}")
  if(T_XVFB)
    set(screen)
    if(T_XVFB_SCREEN)
      set(screen --screen ${T_XVFB_SCREEN})
    endif()
    add_test(NAME ${name} COMMAND ${QUORVEX_OWN_DISPLAY} ${screen} $<TARGET_FILE:${name}>)
    set(platform "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set(platform "QT_QPA_PLATFORM=offscreen")
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  if(name IN_LIST QUORVEX_BUSY_TESTS)
    set_tests_properties(${name} PROPERTIES PROCESSORS 2)
  endif()
  if(name IN_LIST QUORVEX_LONG_TESTS)
    set_tests_properties(${name} PROPERTIES COST 1000)
  endif()
  quorvex_test_environment(environment ${name} "${platform}")
  set_tests_properties(${name} PROPERTIES TIMEOUT ${T_TIMEOUT} ENVIRONMENT "${environment};${T_ENVIRONMENT}"
                                          FAIL_REGULAR_EXPRESSION "${QUORVEX_VIEW_WARNINGS}")
endfunction()

# The environment of the CTest entry `name` (see quorvex_add_test), whose
# platform plugin `platform` names ("QT_QPA_PLATFORM=..."); makes its home folder.
function(quorvex_test_environment out name platform)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home})
  set(${out} "${platform};HOME=${home};PATH=${QUORVEX_TEST_PATH};${QUORVEX_DISABLE_SANDBOX_NAME}=1;QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu;QUORVEX_BIN_DIR=${CMAKE_BINARY_DIR}/bin;QUORVEX_SOURCE_DIR=${CMAKE_SOURCE_DIR};QUORVEX_STANDIN=${CMAKE_SOURCE_DIR}/tools/standin/quorvex-standin.py;PULSE_SERVER=unix:${home}/no-sound-server;${QUORVEX_MEMORY_TUNABLE_NAME}=${QUORVEX_MEMORY_TUNABLE_VALUE}"
      PARENT_SCOPE)
endfunction()

# Another CTest entry that runs the executable of an earlier quorvex_add_test
# (the test functions named by ARGS, or all) with a home folder of its own and
# the same environment plus ENVIRONMENT: a variant without a second build.
#   quorvex_add_test_variant(name OF test [ARGS ...] [TIMEOUT s] [ENVIRONMENT ...])
function(quorvex_add_test_variant name)
  cmake_parse_arguments(V "" "OF;TIMEOUT" "ARGS;ENVIRONMENT" ${ARGN})
  get_target_property(xvfb ${V_OF} QUORVEX_TEST_XVFB)
  if(xvfb)
    add_test(NAME ${name} COMMAND ${QUORVEX_OWN_DISPLAY} $<TARGET_FILE:${V_OF}> ${V_ARGS})
  else()
    add_test(NAME ${name} COMMAND ${V_OF} ${V_ARGS})
  endif()
  get_test_property(${V_OF} ENVIRONMENT environment)
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  file(MAKE_DIRECTORY ${home})
  list(TRANSFORM environment REPLACE "^HOME=.*" "HOME=${home}")
  if(NOT V_TIMEOUT)
    get_test_property(${V_OF} TIMEOUT V_TIMEOUT)
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT ${V_TIMEOUT} ENVIRONMENT "${environment};${V_ENVIRONMENT}"
                                          FAIL_REGULAR_EXPRESSION "${QUORVEX_VIEW_WARNINGS}")
  if(name IN_LIST QUORVEX_LONG_TESTS)
    set_tests_properties(${name} PROPERTIES COST 1000)
  endif()
endfunction()

# Two variants of a test that measures laid-out text, one per set of monospaced
# fonts (the fontconfig files of tests/support/fonts): <name>_dejavu_mono, where
# "monospace" is DejaVu Sans Mono with Arabic and Hebrew glyphs of its own, and
# <name>_noto_mono, where it is Noto Sans Mono (fonts-noto-mono) and those
# scripts come from fallback fonts of other widths.
#   quorvex_add_font_variants(name [ARGS test functions ...])
function(quorvex_add_font_variants name)
  cmake_parse_arguments(F "" "" "ARGS" ${ARGN})
  foreach(fonts dejavu-mono noto-mono)
    string(REPLACE "-" "_" suffix ${fonts})
    quorvex_add_test_variant(${name}_${suffix} OF ${name} ARGS ${F_ARGS}
                             ENVIRONMENT FONTCONFIG_FILE=${CMAKE_SOURCE_DIR}/tests/support/fonts/${fonts}.conf)
  endforeach()
endfunction()

# A benchmark program bench-<name>, built and run by "make bench".
function(quorvex_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(bench-${name} ${B_SOURCES})
  target_link_libraries(bench-${name} PRIVATE ${B_LIBS})
  set_target_properties(bench-${name} PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench EXCLUDE_FROM_ALL ON)
  add_dependencies(quorvex-benchmarks bench-${name})
endfunction()

# Compiles every header of the given libraries on its own, in a translation unit
# that includes nothing else, so that a header that lacks an include fails here
# instead of hiding behind a precompiled header. Not part of "all"; CI builds it.
function(quorvex_add_header_check name)
  set(units)
  foreach(library IN LISTS ARGN)
    get_target_property(sources ${library} SOURCES)
    foreach(source IN LISTS sources)
      if(NOT source MATCHES "\\.h$" OR source MATCHES "^${CMAKE_BINARY_DIR}")
        continue()
      endif()
      file(RELATIVE_PATH header ${CMAKE_SOURCE_DIR} ${source})
      string(REGEX REPLACE "\\.h$" ".cpp" unit ${CMAKE_BINARY_DIR}/${name}/${header})
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
      list(APPEND units ${unit})
    endforeach()
  endforeach()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${units})
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  target_compile_options(${name} PRIVATE -O0 -g0)
endfunction()
