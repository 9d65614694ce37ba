// What the fetch and XHR hooks share: decisions with a time limit, body and
// header texts, and transforms of outgoing bodies.
var ZoltTextDecoder = window.TextDecoder;
var ZoltTextEncoder = window.TextEncoder;

// Resolves with the host's decision, or the default one when no answer comes
// within the time limit, no host is reachable or the call throws.
function zoltRequestDecision(method, payload, timeoutMs) {
  return new Promise(function (resolve) {
    var finish = zoltDecisionSettler(resolve);
    zoltSetTimeout(function () { finish(null); }, timeoutMs);
    zoltHostObject("zoltRuleBridge").then(function (bridge) {
      if (!bridge || typeof bridge[method] !== "function") {
        finish(null);
        return;
      }
      try {
        bridge[method](payload, finish);
      } catch (error) {
        finish(null);
      }
    });
  });
}

function zoltIsTextLike(contentType) {
  var type = zoltText(contentType).toLowerCase();
  return type.indexOf("text/") === 0 || type.indexOf("json") >= 0 || type.indexOf("xml") >= 0 ||
         type.indexOf("javascript") >= 0 || type.indexOf("application/x-www-form-urlencoded") >= 0;
}

function zoltHeaderLookup(headerText, name) {
  var lines = zoltText(headerText).split(/\r?\n/);
  for (var index = 0; index < lines.length; index += 1) {
    var colon = lines[index].indexOf(":");
    if (colon > 0 && lines[index].slice(0, colon).trim().toLowerCase() === name)
      return lines[index].slice(colon + 1).trim();
  }
  return "";
}

function zoltHeaderLines(pairs) {
  return pairs.map(function (pair) { return zoltText(pair[0]) + ": " + zoltText(pair[1]); }).join("\n");
}

function zoltBodyText(body) {
  if (body === undefined || body === null)
    return "";
  if (typeof body === "string")
    return body;
  try {
    if (window.URLSearchParams && body instanceof URLSearchParams)
      return body.toString();
    if (window.FormData && body instanceof FormData) {
      var entries = [];
      body.forEach(function (value, key) {
        entries.push(zoltText(key) + "=" + (typeof value === "string" ? value : zoltText(value && value.name)));
      });
      return entries.join("&");
    }
    if (window.Blob && body instanceof Blob)
      return "[blob size=" + body.size + " type=" + zoltText(body.type) + "]";
    if (body instanceof ArrayBuffer)
      return "[arraybuffer byteLength=" + body.byteLength + "]";
    if (ArrayBuffer.isView(body))
      return "[arraybuffer-view byteLength=" + body.byteLength + "]";
  } catch (error) {
    return "";
  }
  return zoltText(body);
}

function zoltApplyTransforms(text, transforms) {
  if (typeof window.__zoltApplyBodyTransforms !== "function")
    return {ok: false, text: text, count: 0, error: "ZOLT body transformer is unavailable"};
  return window.__zoltApplyBodyTransforms(text, transforms);
}

// The outgoing body with the transforms applied: a promise of {body, count}.
// label names the interface in the failure texts ("fetch" or "XHR"); textTest
// tells whether a content type is text.
function zoltTransformBody(body, transforms, contentType, label, textTest) {
  function failed(text) {
    return Promise.reject(new TypeError(text));
  }
  function transformed(text, prefix) {
    var result = zoltApplyTransforms(text, transforms);
    if (!result.ok)
      throw new TypeError(prefix + zoltText(result.error));
    return result;
  }
  if (transforms.length === 0)
    return Promise.resolve({body: body, count: 0});
  try {
    if (typeof body === "string") {
      var text = transformed(body, "ZOLT could not transform " + label + " body: ");
      return Promise.resolve({body: text.text, count: text.count});
    }
    if (window.URLSearchParams && body instanceof URLSearchParams) {
      var query = transformed(body.toString(), "ZOLT could not transform " + label + " body: ");
      return Promise.resolve({body: new URLSearchParams(query.text), count: query.count});
    }
    if (window.FormData && body instanceof FormData) {
      var form = new FormData();
      var count = 0;
      var fields = [];
      body.forEach(function (value, key) { fields.push([key, value]); });
      fields.forEach(function (field) {
        if (typeof field[1] === "string") {
          var value = transformed(field[1], "ZOLT could not transform " + label + " form: ");
          count += value.count;
          form.append(field[0], value.text);
        } else {
          form.append(field[0], field[1], field[1] && field[1].name);
        }
      });
      return Promise.resolve({body: form, count: count});
    }
    if (window.Blob && body instanceof Blob) {
      if (!textTest(body.type || contentType))
        return failed("ZOLT refused to transform a non-text " + label + " Blob");
      return body.text().then(function (blobText) {
        var blob = transformed(blobText, "ZOLT could not transform " + label + " Blob: ");
        return {body: new Blob([blob.text], {type: body.type}), count: blob.count};
      });
    }
    if (body instanceof ArrayBuffer || ArrayBuffer.isView(body)) {
      if (!textTest(contentType))
        return failed("ZOLT refused to transform a non-text " + label + " buffer");
      var decoded = new ZoltTextDecoder("utf-8", {fatal: true}).decode(body);
      var buffer = transformed(decoded, "ZOLT could not transform " + label + " buffer: ");
      return Promise.resolve({body: new ZoltTextEncoder().encode(buffer.text), count: buffer.count});
    }
  } catch (error) {
    return Promise.reject(error);
  }
  return failed("ZOLT cannot safely transform this " + label + " body type");
}

function zoltErrorText(error) {
  return error && error.message !== undefined ? zoltText(error.message) : zoltText(error);
}

function zoltRequestFacts() {
  var cookie = "";
  try {
    cookie = zoltText(document.cookie);
  } catch (error) {
    cookie = "";
  }
  return {request_user_agent: zoltText(navigator.userAgent),
          request_referer: zoltText(document.referrer) || zoltText(window.location.href), request_cookie: cookie};
}

// The request-phase payload of fetch and XHR: the phase field, then the rest.
function zoltRequestPayload(phaseField, url, method, headerText, body) {
  var payload = {};
  payload[phaseField] = "request";
  var facts = zoltRequestFacts();
  payload.page_title = zoltText(document.title);
  payload.page_url = zoltText(window.location.href);
  payload.request_url = url;
  payload.request_method = method;
  payload.request_headers = headerText;
  payload.request_body = zoltBodyText(body);
  payload.request_content_type = zoltHeaderLookup(headerText, "content-type");
  payload.request_user_agent = facts.request_user_agent;
  payload.request_referer = facts.request_referer;
  payload.request_cookie = facts.request_cookie;
  payload.remote_ip = "";
  payload.has_body = payload.request_body !== "";
  payload.response_url = "";
  payload.response_status_code = null;
  payload.response_status_text = "";
  payload.response_headers = "";
  payload.response_body = "";
  payload.response_mimetype = "";
  payload.response_content_type = "";
  return payload;
}

// The response-phase payload made from the request payload.
function zoltResponsePayload(phaseField, requestPayload, url, status, statusText, headerText) {
  var payload = {};
  for (var key in requestPayload)
    payload[key] = requestPayload[key];
  payload[phaseField] = "response";
  payload.has_body = true;
  payload.response_url = zoltText(url) || requestPayload.request_url;
  payload.response_status_code = typeof status === "number" ? status : 0;
  payload.response_status_text = zoltText(statusText);
  payload.response_headers = headerText;
  payload.response_content_type = zoltHeaderLookup(headerText, "content-type");
  payload.response_mimetype = payload.response_content_type.split(";")[0].trim();
  return payload;
}
