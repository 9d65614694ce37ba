// What every page hook carries: value texts, element descriptions, the host
// objects, relaying to the parent frame and debug reports. Page functions are
// taken when the hook is installed, before the page's own scripts run.
var zoltSetTimeout = window.setTimeout.bind(window);
var zoltClearTimeout = window.clearTimeout.bind(window);
var zoltCssEscape = window.CSS && typeof window.CSS.escape === "function" ? window.CSS.escape.bind(window.CSS) : null;
var ZOLT_TEXT_LIMIT = 4096;
var ZOLT_MAX_PARENT_HOPS = 8;

function zoltText(value) {
  if (value === undefined || value === null)
    return "";
  try {
    return String(value);
  } catch (error) {
    return "";
  }
}

function zoltCut(text) {
  return text.length > ZOLT_TEXT_LIMIT ? text.slice(0, ZOLT_TEXT_LIMIT) : text;
}

function zoltEscapeIdentifier(text) {
  if (zoltCssEscape)
    return zoltCssEscape(text);
  return text.replace(/[^A-Za-z0-9_-]/g, function (character) { return "\\" + character; });
}

function zoltTag(element) {
  return element && element.tagName ? zoltText(element.tagName) : "";
}

function zoltElementPath(element, withClasses) {
  if (!element || element.nodeType !== 1)
    return "";
  if (element.id)
    return zoltTag(element).toLowerCase() + "#" + zoltEscapeIdentifier(zoltText(element.id));
  var steps = [];
  for (var current = element; current && current.nodeType === 1 && steps.length < 8; current = current.parentElement) {
    var tag = zoltTag(current).toLowerCase();
    var step = tag;
    if (withClasses && typeof current.className === "string" && current.className.trim() !== "")
      step += "." + zoltEscapeIdentifier(current.className.trim().split(/\s+/)[0]);
    var position = 1;
    for (var sibling = current.previousElementSibling; sibling; sibling = sibling.previousElementSibling) {
      if (zoltTag(sibling).toLowerCase() === tag)
        position += 1;
    }
    steps.unshift(step + ":nth-of-type(" + position + ")");
  }
  return steps.join(" > ");
}

function zoltAttribute(element, name) {
  try {
    return element && element.getAttribute ? zoltText(element.getAttribute(name)) : "";
  } catch (error) {
    return "";
  }
}

function zoltElementType(element) {
  if (!element)
    return "";
  var type = typeof element.type === "string" && element.type ? element.type : zoltAttribute(element, "type");
  return type.toLowerCase();
}

function zoltElementClass(element) {
  if (!element)
    return "";
  return typeof element.className === "string" ? element.className : zoltAttribute(element, "class");
}

function zoltControlWords(element) {
  return ["type", "name", "id", "autocomplete", "placeholder", "aria-label"]
    .map(function (name) { return zoltAttribute(element, name); })
    .join(" ")
    .toLowerCase();
}

// A control whose value is a secret: a password or a one-time code. Its value
// enters no payload.
function zoltIsSecretControl(element) {
  if (!element || zoltTag(element).toUpperCase() !== "INPUT")
    return false;
  if (zoltElementType(element) === "password")
    return true;
  var autocomplete = zoltAttribute(element, "autocomplete").toLowerCase();
  if (/\b(one-time-code|current-password|new-password)\b/.test(autocomplete))
    return true;
  var words = zoltControlWords(element);
  return words.indexOf("one-time-code") >= 0 || words.indexOf("otp") >= 0;
}

function zoltElementText(element) {
  if (!element || zoltIsSecretControl(element))
    return "";
  var tag = zoltTag(element).toUpperCase();
  var text = tag === "INPUT" || tag === "BUTTON" ? zoltText(element.value) : "";
  if (text === "")
    text = zoltText(element.innerText) || zoltText(element.textContent);
  return zoltCut(text.replace(/\s+/g, " ").trim());
}

function zoltIsButton(element) {
  if (!element)
    return false;
  var tag = zoltTag(element).toUpperCase();
  if (tag === "BUTTON" || zoltAttribute(element, "role").toLowerCase() === "button")
    return true;
  return tag === "INPUT" && ["button", "submit", "reset", "image"].indexOf(zoltElementType(element)) >= 0;
}

function zoltIsFormControl(element) {
  return ["INPUT", "SELECT", "TEXTAREA", "BUTTON"].indexOf(zoltTag(element).toUpperCase()) >= 0;
}

function zoltIsDisabled(element) {
  return !!element && (element.disabled === true || zoltAttribute(element, "aria-disabled").toLowerCase() === "true");
}

function zoltElementName(element) {
  if (!element)
    return "";
  return typeof element.name === "string" && element.name ? element.name : zoltAttribute(element, "name");
}

function zoltWithoutRelayFields(payload) {
  var copy = {};
  for (var key in payload) {
    if (Object.prototype.hasOwnProperty.call(payload, key) && key.indexOf("__zolt_") !== 0)
      copy[key] = payload[key];
  }
  return copy;
}

function zoltParentHops(payload) {
  var hops = payload ? payload.__zolt_parent_hops : 0;
  return typeof hops === "number" && isFinite(hops) ? hops : 0;
}

function zoltIsSubframe() {
  try {
    return window.parent !== window;
  } catch (error) {
    return false;
  }
}

// Whether the message came from the window of one of this window's frames.
function zoltFromChildFrame(source) {
  if (!source)
    return false;
  for (var index = 0; index < window.frames.length; index += 1) {
    if (window.frames[index] === source)
      return true;
  }
  return false;
}

function zoltParentIsSameOrigin() {
  try {
    var origin = window.location.origin;
    return origin !== "null" && window.parent.location.origin === origin;
  } catch (error) {
    return false;
  }
}

// What a payload holds of cookies, storage and form fields: values that a
// parent of another origin is not given.
var ZOLT_VALUE_FIELDS = ["request_cookie", "response_set_cookie", "cookie_value", "storage_value", "username_value",
                         "input_value"];

// The copy of a payload posted to the parent frame, one hop higher with the
// extra members, and the origin it may be delivered to: a parent of another
// origin gets no values of cookies, storage or form fields.
function zoltParentCopy(payload, extra) {
  var copy = zoltWithoutRelayFields(payload);
  copy.__zolt_parent_hops = zoltParentHops(payload) + 1;
  for (var key in extra)
    copy[key] = extra[key];
  var sameOrigin = zoltParentIsSameOrigin();
  if (!sameOrigin) {
    ZOLT_VALUE_FIELDS.forEach(function (field) {
      if (field in copy)
        copy[field] = "";
    });
    if (copy.is_form_control === true && copy.is_button !== true && "element_text" in copy)
      copy.element_text = "";
  }
  return {payload: copy, targetOrigin: sameOrigin ? window.location.origin : "*"};
}

// Posts {type, payload, ...members} to the parent; throws when posting fails.
function zoltPostToParent(type, payload, extra, members) {
  var relay = zoltParentCopy(payload, extra || {});
  var message = {type: type, payload: relay.payload};
  for (var key in members)
    message[key] = members[key];
  window.parent.postMessage(message, relay.targetOrigin);
}

// The debug report of the click and form hooks: a subframe posts it to its
// parent, which reports it as its own; the top frame calls the test bridge
// with a copy naming the frame.
function zoltRelayedDebug(debugType, method, message, payload) {
  if (zoltIsSubframe()) {
    try {
      zoltPostToParent(debugType, payload, {}, {message: message});
    } catch (error) {
    }
    return;
  }
  var copy = zoltWithoutRelayFields(payload);
  copy.__zolt_frame = "main";
  if (!copy.page_url)
    copy.page_url = zoltText(window.location.href);
  zoltTestBridgeCall(method, message, copy, 20, true);
}

// The test pages of the click and form hooks.
function zoltTestPage(payload) {
  var pageUrl = zoltText(payload.page_url) || zoltText(window.location.href);
  return pageUrl.indexOf("zolt-rule-test-runner") >= 0 || pageUrl.indexOf("zolt-rule-scope-capability-audit") >= 0;
}

// Resolves a decision request once: with the answer when it is an object,
// else with the default decision; later calls are ignored.
function zoltDecisionSettler(resolve) {
  var settled = false;
  return function (decision) {
    if (settled)
      return;
    settled = true;
    resolve(decision && typeof decision === "object" ? decision : zoltDefaultDecision());
  };
}

// A promise of the host object, or null without the bridge script.
function zoltHostObject(name) {
  var reach = name === "zoltTestBridge" ? window.__zoltTestBridge : window.__zoltRuleBridge;
  if (typeof reach !== "function")
    return Promise.resolve(null);
  try {
    return Promise.resolve(reach()).then(null, function () { return null; });
  } catch (error) {
    return Promise.resolve(null);
  }
}

// Calls the debug method of zoltTestBridge, retrying while it is missing.
function zoltTestBridgeCall(method, message, payload, attempts, withCallback) {
  zoltHostObject("zoltTestBridge").then(function (bridge) {
    if (bridge && typeof bridge[method] === "function") {
      try {
        if (withCallback)
          bridge[method](message, payload, function () {});
        else
          bridge[method](message, payload);
      } catch (error) {
      }
      return;
    }
    if (attempts > 1)
      zoltSetTimeout(function () { zoltTestBridgeCall(method, message, payload, attempts - 1, withCallback); }, 50);
  });
}

// Hands the payload (without relay fields) to a method of zoltRuleBridge,
// retrying while it is missing; onMissing runs after the first failed attempt.
function zoltDeliverToHost(method, payload, onCall, onMissing, attempt) {
  attempt = attempt || 0;
  zoltHostObject("zoltRuleBridge").then(function (bridge) {
    if (bridge && typeof bridge[method] === "function") {
      if (onCall)
        onCall();
      try {
        bridge[method](zoltWithoutRelayFields(payload), function () {});
      } catch (error) {
      }
      return;
    }
    if (attempt === 0 && onMissing)
      onMissing();
    if (attempt < 60)
      zoltSetTimeout(function () { zoltDeliverToHost(method, payload, onCall, null, attempt + 1); }, 50);
  });
}

// Runs install once the document can take listeners.
function zoltWhenListenable(install) {
  try {
    if (document && typeof document.addEventListener === "function") {
      install();
      return;
    }
  } catch (error) {
  }
  zoltSetTimeout(function () { zoltWhenListenable(install); }, 25);
}

// Reports a payload: a subframe posts it to its parent, which reports it in
// turn; the top frame, or a frame whose payload has climbed eight frames or
// cannot be posted, hands it to the host. step(message) hears the steps.
function zoltReport(payloadType, method, payload, step) {
  if (zoltIsSubframe() && zoltParentHops(payload) < ZOLT_MAX_PARENT_HOPS) {
    try {
      zoltPostToParent(payloadType, payload);
      step("forward-parent");
      return;
    } catch (error) {
      step("forward-parent-failed");
    }
  }
  zoltDeliverToHost(method, payload, function () { step("bridge-call"); }, function () { step("bridge-missing"); });
}

// Takes the payload messages (and debug messages) of a hook from this
// window's own frames only.
function zoltAcceptFromChildFrames(payloadType, onPayload, debugType, onDebug) {
  window.addEventListener("message", function (event) {
    var data = event.data;
    if (!data || typeof data !== "object" || (data.type !== payloadType && (!debugType || data.type !== debugType)))
      return;
    if (!zoltFromChildFrame(event.source))
      return;
    var carried = data.payload && typeof data.payload === "object" ? data.payload : {};
    if (data.type === payloadType)
      onPayload(carried);
    else
      onDebug(zoltText(data.message) || "parent-debug", carried);
  }, true);
}

// The answer of the form, fetch and XHR hooks when no host decides in time.
function zoltDefaultDecision() {
  return {block: false, matched: false};
}

function zoltTransformsOf(value) {
  return Array.isArray(value) ? value : [];
}

// Reports a transform outcome through the body transform script.
function zoltReportTransform(transforms, direction, result) {
  if (typeof window.__zoltReportBodyTransform === "function")
    window.__zoltReportBodyTransform(transforms, direction, result);
}

function zoltPageFacts() {
  return {page_title: zoltText(document.title), page_url: zoltText(window.location.href),
          page_referrer: zoltText(document.referrer)};
}
