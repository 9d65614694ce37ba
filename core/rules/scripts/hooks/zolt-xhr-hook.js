// XHR hook: an asynchronous XMLHttpRequest is sent only after the host's
// decision (scope XHR), which can block it or rewrite its body; a synchronous
// one is sent at once. The end of every request is reported.
if (window.__zoltXhrHookInstalled)
  return;
window.__zoltXhrHookInstalled = true;

var RESPONSE_TEXT_LIMIT = 65536;
var NativeProgressEvent = window.ProgressEvent;

function responseTextTest(contentType, address) {
  var type = zoltText(contentType).toLowerCase();
  return type.indexOf("text/") === 0 || type.indexOf("json") >= 0 || type.indexOf("xml") >= 0 ||
         type.indexOf("javascript") >= 0 || zoltText(address).indexOf("zolt_rule_test=") >= 0;
}

function requestPayload(state, body) {
  return zoltRequestPayload("xhr_phase", state.url, state.method, zoltHeaderLines(state.headers), body);
}

function responsePayload(xhr, request) {
  var headerText = "";
  try {
    headerText = zoltText(xhr.getAllResponseHeaders());
  } catch (error) {
    headerText = "";
  }
  var payload = zoltResponsePayload("xhr_phase", request, xhr.responseURL, xhr.status, xhr.statusText, headerText);
  payload.response_body = "";
  try {
    if (responseTextTest(payload.response_content_type, payload.response_url) &&
        (xhr.responseType === "" || xhr.responseType === "text"))
      payload.response_body = zoltText(xhr.responseText).slice(0, RESPONSE_TEXT_LIMIT);
  } catch (error) {
    payload.response_body = "";
  }
  return payload;
}

function failRequest(xhr) {
  xhr.dispatchEvent(new NativeProgressEvent("error"));
  xhr.dispatchEvent(new NativeProgressEvent("loadend"));
}

function install() {
  if (!window.XMLHttpRequest || !XMLHttpRequest.prototype)
    return;
  var prototype = XMLHttpRequest.prototype;
  var nativeOpen = prototype.open;
  var nativeSetRequestHeader = prototype.setRequestHeader;
  var nativeSend = prototype.send;
  var nativeAbort = prototype.abort;
  var listening = new WeakSet();

  prototype.open = function (method, url) {
    var address;
    try {
      address = new URL(zoltText(url), window.location.href).href;
    } catch (error) {
      address = zoltText(url);
    }
    this.__zoltXhr = {method: (zoltText(method) || "GET").toUpperCase(), url: address,
                      async: arguments.length < 3 || arguments[2] !== false, headers: [], listenerAdded: false};
    return nativeOpen.apply(this, arguments);
  };

  prototype.setRequestHeader = function (name, value) {
    if (this.__zoltXhr)
      this.__zoltXhr.headers.push([zoltText(name), zoltText(value)]);
    return nativeSetRequestHeader.apply(this, arguments);
  };

  // A request still waiting for its decision is not sent once the page aborts it.
  if (typeof nativeAbort === "function")
    prototype.abort = function () {
      if (this.__zoltXhr)
        this.__zoltXhr.aborted = true;
      return nativeAbort.apply(this, arguments);
    };

  prototype.send = function (body) {
    var xhr = this;
    var state = xhr.__zoltXhr;
    if (!state)
      return nativeSend.apply(xhr, arguments);
    var payload = requestPayload(state, body);
    state.payload = payload;
    // One listener per object reports the end of whichever request was sent last.
    if (!listening.has(xhr)) {
      listening.add(xhr);
      xhr.addEventListener("loadend", function () {
        var ended = xhr.__zoltXhr;
        if (!ended || !ended.sent || ended.reported)
          return;
        ended.reported = true;
        zoltRequestDecision("xhrRuleDecision", responsePayload(xhr, ended.payload), 400);
      });
    }
    state.listenerAdded = true;
    if (!state.async) {
      zoltRequestDecision("xhrRuleDecision", payload, 150);
      state.sent = true;
      return nativeSend.apply(xhr, arguments);
    }
    zoltRequestDecision("xhrRuleDecision", payload, 500).then(function (decision) {
      if (xhr.__zoltXhr !== state || state.aborted)
        return;
      if (decision.block === true) {
        failRequest(xhr);
        return;
      }
      var transforms = zoltTransformsOf(decision.beforeUploadTransforms);
      zoltTransformBody(body, transforms, payload.request_content_type, "XHR", zoltIsTextLike).then(function (result) {
        if (xhr.__zoltXhr !== state || state.aborted)
          return;
        if (transforms.length > 0)
          zoltReportTransform(transforms, "outbound", {ok: true, count: result.count});
        state.sent = true;
        try {
          nativeSend.call(xhr, result.body);
        } catch (error) {
          failRequest(xhr);
        }
      }, function (error) {
        zoltReportTransform(transforms, "outbound", {ok: false, count: 0, error: zoltErrorText(error)});
        failRequest(xhr);
      });
    });
  };
}

install();
