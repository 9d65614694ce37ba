// Error hook: reports uncaught script errors and unhandled promise rejections
// of this frame (scope Error); every frame reports its own.
if (window.__zoltErrorHookInstalled)
  return;
window.__zoltErrorHookInstalled = true;

function debug(message, payload) {
  if (zoltText(payload.message).indexOf("zolt_rule_test=Error") < 0)
    return;
  zoltTestBridgeCall("errorHookDebug", message, payload, 1, false);
}

function wholeNumber(value) {
  var number = Number(value);
  return isFinite(number) ? Math.round(number) : 0;
}

function errorPayload(message, source, line, column, error) {
  var text = zoltText(message);
  if (text === "")
    text = error && error.message ? zoltText(error.message) : zoltText(error);
  return {page_title: zoltText(document.title), page_url: zoltText(window.location.href), message: text,
          stack: error && error.stack ? zoltText(error.stack) : "", source: zoltText(source) || zoltText(window.location.href),
          line: wholeNumber(line), column: wholeNumber(column)};
}

function report(payload) {
  debug("event", payload);
  zoltHostObject("zoltRuleBridge").then(function (bridge) {
    if (!bridge || typeof bridge.reportInjectedError !== "function") {
      debug("bridge-missing", payload);
      return;
    }
    debug("bridge-call", payload);
    try {
      bridge.reportInjectedError(payload.message, payload.stack, payload.source, payload.line, payload.column,
                                 payload.page_url, payload.page_title, function () {});
    } catch (error) {
      debug("bridge-call-failed", payload);
    }
  });
}

window.addEventListener("error", function (event) {
  if (event.message === undefined && event.error === undefined)
    return;
  report(errorPayload(event.message, event.filename, event.lineno, event.colno, event.error));
}, true);

window.addEventListener("unhandledrejection", function (event) {
  var reason = event.reason;
  var message = reason && reason.message !== undefined ? reason.message : reason;
  report(errorPayload(message, window.location.href, 0, 0, reason));
}, true);
