// Cookie hook: reports every read and write of document.cookie (scope
// CookieAccess), relayed up to the top frame; the page's access is unchanged.
if (window.__zoltCookieAccessHookInstalled)
  return;
window.__zoltCookieAccessHookInstalled = true;

var PAYLOAD_TYPE = "zolt-cookieaccess-rule-payload";

function debug(message, payload) {
  if (["installed", "install-failed", "bridge-call"].indexOf(message) < 0)
    return;
  var marks = [payload.page_url, payload.request_cookie, payload.response_set_cookie, payload.cookie_name]
                .map(zoltText).join(" ");
  if (marks.indexOf("zolt-rule-scope-capability-audit") < 0 && marks.indexOf("zolt-cookieaccess-") < 0 &&
      marks.indexOf("zolt_rule_test=CookieAccess") < 0)
    return;
  var copy = zoltWithoutRelayFields(payload);
  copy.__zolt_frame = zoltIsSubframe() ? "subframe" : "main";
  zoltTestBridgeCall("cookieAccessHookDebug", message, copy, 20, true);
}

// The name and value of "name=value" (all name without "=").
function nameAndValue(piece) {
  var equals = piece.indexOf("=");
  return equals < 0 ? {name: piece.trim(), value: ""} : {name: piece.slice(0, equals).trim(), value: piece.slice(equals + 1)};
}

function firstCookie(text) {
  return nameAndValue(zoltText(text).split(";")[0]);
}

function parseAssignment(text) {
  var pieces = zoltText(text).split(";");
  var cookie = nameAndValue(pieces[0]);
  cookie.domain = "";
  cookie.path = "";
  cookie.secure = false;
  cookie.httpOnly = false;
  cookie.sameSite = "";
  for (var index = 1; index < pieces.length; index += 1) {
    var attribute = nameAndValue(pieces[index].trim());
    var name = attribute.name.toLowerCase();
    if (name === "domain")
      cookie.domain = attribute.value.trim();
    else if (name === "path")
      cookie.path = attribute.value.trim();
    else if (name === "secure")
      cookie.secure = true;
    else if (name === "httponly")
      cookie.httpOnly = true;
    else if (name === "samesite")
      cookie.sameSite = attribute.value.trim();
  }
  return cookie;
}

function cookiePayload(operation, cookieText, assigned, currentText) {
  var cookie = operation === "Write" ? parseAssignment(assigned) : firstCookie(cookieText);
  var fallback = firstCookie(operation === "Write" ? assigned : currentText);
  var payload = zoltPageFacts();
  payload.request_cookie = operation === "Write" ? zoltText(assigned) : zoltText(cookieText);
  payload.response_set_cookie = operation === "Write" ? zoltText(assigned) : "";
  payload.cookie_name = cookie.name || fallback.name;
  payload.cookie_value = cookie.value || fallback.value;
  payload.cookie_domain = operation === "Write" ? cookie.domain : "";
  payload.cookie_path = operation === "Write" ? cookie.path : "";
  payload.cookie_secure = operation === "Write" && cookie.secure;
  payload.cookie_http_only = operation === "Write" && cookie.httpOnly;
  payload.cookie_same_site = operation === "Write" ? cookie.sameSite : "";
  payload.cookie_operation = operation;
  return payload;
}

function report(payload) {
  zoltReport(PAYLOAD_TYPE, "cookieAccessRuleDecision", payload, function (step) { debug(step, payload); });
}

function install() {
  var owners = [window.Document && Document.prototype, window.HTMLDocument && HTMLDocument.prototype, document];
  var owner = null;
  var former = null;
  for (var index = 0; index < owners.length && !former; index += 1) {
    if (!owners[index])
      continue;
    var description = Object.getOwnPropertyDescriptor(owners[index], "cookie");
    if (description) {
      owner = owners[index];
      former = description;
    }
  }
  if (!former || typeof former.get !== "function" || typeof former.set !== "function")
    return;
  var installedPayload = {page_url: zoltText(window.location.href), cookie_name: "", request_cookie: ""};
  try {
    Object.defineProperty(owner, "cookie", {
      configurable: true,
      enumerable: former.enumerable,
      get: function () {
        var text = former.get.call(this);
        var current = former.get.call(this);
        report(cookiePayload("Read", current, "", current));
        return text;
      },
      set: function (value) {
        report(cookiePayload("Write", "", value, former.get.call(this)));
        former.set.call(this, value);
      }
    });
  } catch (error) {
    debug("install-failed", installedPayload);
    return;
  }
  zoltAcceptFromChildFrames(PAYLOAD_TYPE, report, null, null);
  debug("installed", installedPayload);
}

install();
