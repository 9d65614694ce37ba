# The consent scripts of the browser's resources in a real web view.
quorvex_add_test(tst_consent_reactor SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_consent_reactor.cpp
                 LIBS quorvex-browser-core quorvex-webengine-test-support Qt6::Quick Qt6::Qml TIMEOUT 240)
