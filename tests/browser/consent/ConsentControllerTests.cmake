# The cookie consent controller in a web acquisition of the browser controller,
# and the package content it is built from.
quorvex_add_test(tst_cookie_consent_controller_session
                 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cookie_consent_controller_session.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/ConsentFixture.h
                 LIBS quorvex-browser-core Quorvex::WebEngineTestSupport TIMEOUT 300)
add_dependencies(tst_cookie_consent_controller_session tst_cookie_consent_controller_reactor)
quorvex_add_test(tst_cookie_consent_controller_package
                 SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_cookie_consent_controller_package.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/ConsentFixture.h LIBS quorvex-rulepackages)
# The same session as a batch run of the dialog's page.
quorvex_add_test_variant(tst_cookie_consent_controller_batch OF tst_cookie_consent_controller_session
                         ARGS batchCaptureWaitsForConsent ENVIRONMENT CONSENT_TEST_BATCH=1)
