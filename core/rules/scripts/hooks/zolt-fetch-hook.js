// Fetch hook: every window.fetch waits for the host's decision (scope Fetch)
// before it is sent, and a text-like response for a second one before the page
// receives it: a decision can block the request or rewrite the outgoing body
// and the response text.
if (window.__zoltFetchHookInstalled)
  return;
window.__zoltFetchHookInstalled = true;

var nativeFetch = typeof window.fetch === "function" ? window.fetch : null;
var NativeRequest = window.Request;
var NativeResponse = window.Response;
var NativeHeaders = window.Headers;
// A text-like response is read whole before the page gets it; one that does
// not end within this time or grows beyond this size is handed on unread.
var RESPONSE_READ_LIMIT_MS = 10000;
var RESPONSE_READ_LIMIT_BYTES = 16777216;

function textTest(contentType, address) {
  return zoltIsTextLike(contentType) || zoltText(address).indexOf("zolt_rule_test=") >= 0;
}

function isRequest(value) {
  return !!NativeRequest && value instanceof NativeRequest;
}

function pairsOf(headers) {
  var pairs = [];
  if (headers === undefined || headers === null)
    return pairs;
  try {
    new NativeHeaders(headers).forEach(function (value, name) { pairs.push([name, value]); });
    return pairs;
  } catch (error) {
  }
  if (Array.isArray(headers)) {
    headers.forEach(function (pair) {
      if (pair && pair.length >= 2)
        pairs.push([zoltText(pair[0]).toLowerCase(), zoltText(pair[1])]);
    });
  } else if (typeof headers === "object") {
    Object.keys(headers).forEach(function (name) { pairs.push([name.toLowerCase(), zoltText(headers[name])]); });
  }
  return pairs;
}

function requestHeaderText(input, init) {
  var merged = pairsOf(isRequest(input) ? input.headers : null);
  pairsOf(init.headers).forEach(function (pair) {
    merged = merged.filter(function (existing) { return existing[0] !== pair[0]; });
    merged.push(pair);
  });
  return zoltHeaderLines(merged);
}

function requestPayload(input, init) {
  var url;
  if (isRequest(input)) {
    url = zoltText(input.url);
  } else {
    try {
      url = new URL(zoltText(input), window.location.href).href;
    } catch (error) {
      url = zoltText(input);
    }
  }
  var method = zoltText(init.method) || (isRequest(input) ? zoltText(input.method) : "") || "GET";
  return zoltRequestPayload("fetch_phase", url, method.toUpperCase(), requestHeaderText(input, init), init.body);
}

// The arguments of the real call, with the outgoing body transformed.
function preparedArguments(input, init, rawInit, transforms, payload) {
  if (transforms.length === 0)
    return Promise.resolve({input: input, init: rawInit, count: 0});
  if (Object.prototype.hasOwnProperty.call(init, "body")) {
    return zoltTransformBody(init.body, transforms, payload.request_content_type, "fetch", function (type) {
      return textTest(type, "");
    }).then(function (result) {
      var copy = {};
      for (var key in init)
        copy[key] = init[key];
      copy.body = result.body;
      return {input: input, init: copy, count: result.count};
    });
  }
  if (isRequest(input) && input.method !== "GET" && input.method !== "HEAD") {
    var type = input.headers.get("content-type") || zoltHeaderLookup(payload.request_headers, "content-type");
    if (!textTest(type, input.url))
      return Promise.reject(new TypeError("ZOLT refused to transform a non-text Request body"));
    return input.clone().text().then(function (text) {
      var result = zoltApplyTransforms(text, transforms);
      if (!result.ok)
        throw new TypeError("ZOLT could not transform Request body: " + zoltText(result.error));
      return {input: new NativeRequest(input, {body: result.text}), init: rawInit, count: result.count};
    });
  }
  return Promise.reject(new TypeError("ZOLT translate rule matched a fetch request without a body"));
}

function responseHeaderPairs(response) {
  var pairs = [];
  response.headers.forEach(function (value, name) { pairs.push([name, value]); });
  return pairs;
}

// The whole text of the response copy, or a rejection when it cannot be read
// within the limits.
function boundedText(response) {
  return new Promise(function (resolve, reject) {
    var reader;
    try {
      reader = response.body ? response.body.getReader() : null;
    } catch (error) {
      reject(error);
      return;
    }
    if (!reader) {
      response.text().then(resolve, reject);
      return;
    }
    var decoder = new ZoltTextDecoder("utf-8");
    var parts = [];
    var bytes = 0;
    var timer = zoltSetTimeout(function () {
      reader.cancel().then(null, function () {});
      reject(new TypeError("response did not end in time"));
    }, RESPONSE_READ_LIMIT_MS);
    function next() {
      reader.read().then(function (chunk) {
        if (chunk.done) {
          zoltClearTimeout(timer);
          parts.push(decoder.decode());
          resolve(parts.join(""));
          return;
        }
        bytes += chunk.value.byteLength;
        if (bytes > RESPONSE_READ_LIMIT_BYTES) {
          zoltClearTimeout(timer);
          reader.cancel().then(null, function () {});
          reject(new TypeError("response too large to inspect"));
          return;
        }
        parts.push(decoder.decode(chunk.value, {stream: true}));
        next();
      }, function (error) {
        zoltClearTimeout(timer);
        reject(error);
      });
    }
    next();
  });
}

function refusedResponse(transforms, text) {
  zoltReportTransform(transforms, "inbound", {ok: false, count: 0, error: text});
  throw new TypeError(text);
}

function rebuiltResponse(response, text) {
  var headers = new NativeHeaders();
  responseHeaderPairs(response).forEach(function (pair) {
    if (["content-length", "content-encoding", "etag", "content-md5"].indexOf(pair[0]) < 0)
      headers.append(pair[0], pair[1]);
  });
  var rebuilt = new NativeResponse(text, {status: response.status, statusText: response.statusText, headers: headers});
  ["url", "redirected", "type"].forEach(function (name) {
    try {
      Object.defineProperty(rebuilt, name, {value: response[name]});
    } catch (error) {
    }
  });
  return rebuilt;
}

function responsePhase(response, requestPayload) {
  var payload = zoltResponsePayload("fetch_phase", requestPayload, response.url, response.status,
                                    response.statusText, zoltHeaderLines(responseHeaderPairs(response)));
  if (!textTest(payload.response_content_type, response.url)) {
    return zoltRequestDecision("fetchRuleDecision", payload, 250).then(function (decision) {
      var transforms = zoltTransformsOf(decision.onReceiveTransforms);
      if (transforms.length > 0)
        refusedResponse(transforms, "ZOLT refused to transform a non-text fetch response");
      return response;
    });
  }
  var copy;
  try {
    copy = response.clone();
  } catch (error) {
    copy = null;
  }
  var reading = copy ? boundedText(copy) : Promise.reject(new TypeError("response body already used"));
  return reading.then(function (text) {
    payload.response_body = text;
    payload.has_body = text !== "";
    return zoltRequestDecision("fetchRuleDecision", payload, 800).then(function (decision) {
      var transforms = zoltTransformsOf(decision.onReceiveTransforms);
      if (transforms.length === 0)
        return response;
      var result = zoltApplyTransforms(text, transforms);
      zoltReportTransform(transforms, "inbound", result);
      if (!result.ok)
        throw new TypeError("ZOLT could not transform fetch response: " + zoltText(result.error));
      try {
        return rebuiltResponse(response, result.text);
      } catch (error) {
        throw new TypeError("ZOLT could not transform fetch response: " + zoltErrorText(error));
      }
    });
  }, function () {
    return zoltRequestDecision("fetchRuleDecision", payload, 250).then(function (decision) {
      var transforms = zoltTransformsOf(decision.onReceiveTransforms);
      if (transforms.length > 0)
        refusedResponse(transforms, "ZOLT could not inspect the fetch response before translation");
      return response;
    });
  });
}

if (nativeFetch) {
  window.fetch = function (input, rawInit) {
    var init = rawInit === undefined || rawInit === null ? {} : rawInit;
    var payload;
    try {
      payload = requestPayload(input, init);
    } catch (error) {
      return nativeFetch.apply(window, arguments);
    }
    return zoltRequestDecision("fetchRuleDecision", payload, 500).then(function (decision) {
      if (decision.block === true)
        throw new TypeError("ZOLT blocked fetch request");
      var transforms = zoltTransformsOf(decision.beforeUploadTransforms);
      return preparedArguments(input, init, rawInit, transforms, payload).then(function (prepared) {
        if (transforms.length > 0)
          zoltReportTransform(transforms, "outbound", {ok: true, count: prepared.count});
        return prepared.init === undefined ? nativeFetch.call(window, prepared.input)
                                           : nativeFetch.call(window, prepared.input, prepared.init);
      }, function (error) {
        zoltReportTransform(transforms, "outbound", {ok: false, count: 0, error: zoltErrorText(error)});
        throw error;
      });
    }).then(function (response) { return responsePhase(response, payload); });
  };
}
