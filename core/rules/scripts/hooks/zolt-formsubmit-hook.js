// Form-submit hook: every submission waits for the host's decision (scope
// FormSubmit), asked through the top frame, before it goes on. A decision can
// block it, send the page elsewhere or rewrite the text fields for the
// submission. The page's own submit handlers see only the submission that goes
// on, once, and a submission they cancel stays cancelled.
if (window.__zoltFormSubmitHookInstalled)
  return;
window.__zoltFormSubmitHookInstalled = true;

var PAYLOAD_TYPE = "zolt-formsubmit-rule-payload";
var DECISION_TYPE = "zolt-formsubmit-rule-decision";
var DEBUG_TYPE = "zolt-formsubmit-rule-debug";
var DECISION_TIMEOUT_MS = 500;
var formPrototype = window.HTMLFormElement ? HTMLFormElement.prototype : null;
var nativeSubmit = formPrototype && typeof formPrototype.submit === "function" ? formPrototype.submit : null;
var nativeRequestSubmit = formPrototype && typeof formPrototype.requestSubmit === "function" ? formPrototype.requestSubmit
                                                                                           : null;
var pendingDecisions = Object.create(null);
var requestCounter = 0;

function debug(message, payload) {
  if (zoltTestPage(payload) || zoltText(payload.form_id).indexOf("zolt-formsubmit-") >= 0 ||
      zoltText(payload.element_id).indexOf("zolt-formsubmit-") >= 0)
    zoltRelayedDebug(DEBUG_TYPE, "formSubmitHookDebug", message, payload);
}

function controlsOf(form) {
  var controls = [];
  var elements = form && form.elements ? form.elements : [];
  for (var index = 0; index < elements.length; index += 1) {
    var tag = zoltTag(elements[index]).toUpperCase();
    if (tag === "INPUT" || tag === "SELECT" || tag === "TEXTAREA")
      controls.push(elements[index]);
  }
  return controls;
}

function listField(values) {
  return zoltCut(values.filter(function (value) { return value !== ""; }).join("\n"));
}

function contains(text, words) {
  return words.some(function (word) { return text.indexOf(word) >= 0; });
}

function submitterOf(event, form) {
  if (event && event.submitter)
    return event.submitter;
  var active = document.activeElement;
  if (active && active !== form && typeof form.contains === "function" && form.contains(active))
    return active;
  return form;
}

function formPayload(form, submitter) {
  var controls = controlsOf(form);
  var button = zoltIsButton(submitter);
  var payload = zoltPageFacts();
  payload.is_main_frame = !zoltIsSubframe();
  payload.element_tag = zoltTag(submitter).toUpperCase();
  payload.element_type = zoltElementType(submitter);
  payload.element_text = zoltElementText(submitter);
  payload.element_id = submitter ? zoltText(submitter.id) : "";
  payload.element_name = zoltElementName(submitter);
  payload.element_class = zoltElementClass(submitter);
  payload.selected_element_path = zoltElementPath(submitter, true);
  payload.disabled = zoltIsDisabled(submitter);
  payload.is_button = button;
  payload.is_form_control = zoltIsFormControl(submitter);
  payload.form_action = zoltText(form.action) || zoltText(window.location.href);
  payload.form_method = zoltText(form.method).toUpperCase() || "GET";
  payload.form_target = zoltText(form.target) || zoltAttribute(form, "target");
  payload.form_enctype = zoltText(form.enctype) || zoltAttribute(form, "enctype");
  payload.form_id = zoltText(form.id);
  payload.form_class = zoltElementClass(form);
  payload.form_name = typeof form.name === "string" && form.name ? form.name : zoltAttribute(form, "name");
  var username = controls.filter(function (control) {
    return zoltElementType(control) !== "password" && !zoltIsSecretControl(control) &&
           contains(zoltControlWords(control), ["username", "user", "login", "email"]);
  })[0];
  payload.username_value = username ? zoltCut(zoltText(username.value)) : "";
  payload.password_present = controls.some(function (control) { return zoltElementType(control) === "password"; });
  payload.email_present = controls.some(function (control) {
    return zoltElementType(control) === "email" || zoltControlWords(control).indexOf("email") >= 0;
  });
  payload.otp_present = controls.some(function (control) {
    return contains(zoltControlWords(control), ["otp", "one-time-code", "verification"]);
  });
  payload.file_present = controls.some(function (control) { return zoltElementType(control) === "file"; });
  var checkboxes = controls.filter(function (control) { return zoltElementType(control) === "checkbox"; });
  payload.checkbox_present = checkboxes.length > 0;
  payload.remember_me_present = checkboxes.some(function (control) {
    return zoltControlWords(control).indexOf("remember") >= 0;
  });
  payload.csrf_token_present = controls.some(function (control) {
    return contains(zoltControlWords(control), ["csrf", "xsrf", "token"]);
  });
  payload.submit_button_text = button ? zoltElementText(submitter) : "";
  payload.submit_button_type = button ? zoltElementType(submitter) : "";
  payload.input_name = listField(controls.map(zoltElementName));
  payload.input_type = listField(controls.map(zoltElementType));
  payload.input_placeholder = listField(controls.map(function (control) { return zoltAttribute(control, "placeholder"); }));
  payload.input_autocomplete = listField(controls.map(function (control) {
    return zoltAttribute(control, "autocomplete");
  }));
  // Passwords and one-time codes never enter a payload.
  payload.input_value = listField(controls.map(function (control) {
    return zoltIsSecretControl(control) ? "" : zoltCut(zoltText(control.value));
  }));
  return payload;
}

function newRequestId() {
  requestCounter += 1;
  return "zolt-formsubmit-" + Date.now().toString(36) + "-" + requestCounter.toString(36);
}

// Resolves with the decision for the payload: from the host in the top frame,
// else through the parent frame; the default decision after 500 ms.
function requestDecision(payload) {
  return new Promise(function (resolve) {
    var finish = zoltDecisionSettler(resolve);
    if (zoltIsSubframe()) {
      var id = payload.__zolt_request_id ? zoltText(payload.__zolt_request_id) : newRequestId();
      payload.__zolt_request_id = id;
      var pending = function (decision) {
        if (pendingDecisions[id] === pending)
          delete pendingDecisions[id];
        finish(decision);
      };
      pendingDecisions[id] = pending;
      zoltSetTimeout(function () { pending(null); }, DECISION_TIMEOUT_MS);
      var posted = false;
      if (zoltParentHops(payload) < ZOLT_MAX_PARENT_HOPS) {
        try {
          zoltPostToParent(PAYLOAD_TYPE, payload, {__zolt_request_id: id});
          posted = true;
          debug("forward-parent", payload);
        } catch (error) {
          debug("forward-parent-failed", payload);
        }
      }
      if (!posted)
        pending(null);
      return;
    }
    zoltSetTimeout(function () { finish(null); }, DECISION_TIMEOUT_MS);
    zoltHostObject("zoltRuleBridge").then(function (bridge) {
      if (!bridge || typeof bridge.formSubmitRuleDecision !== "function") {
        debug("bridge-missing", payload);
        finish(null);
        return;
      }
      debug("bridge-call", payload);
      try {
        bridge.formSubmitRuleDecision(zoltWithoutRelayFields(payload), finish);
      } catch (error) {
        finish(null);
      }
    });
  });
}

function isSubmitButton(element, form) {
  if (!element || element === form || element.form !== form)
    return false;
  var tag = zoltTag(element).toUpperCase();
  var type = zoltElementType(element);
  return (tag === "BUTTON" && type === "submit") || (tag === "INPUT" && (type === "submit" || type === "image"));
}

// Transforms the text fields; returns {ok, count, error, changed: [[field, former value]]}.
function transformFields(form, transforms) {
  var outcome = {ok: true, count: 0, error: "", changed: []};
  if (!form || transforms.length === 0)
    return outcome;
  if (typeof window.__zoltApplyBodyTransforms !== "function")
    return {ok: false, count: 0, error: "ZOLT body transformer is unavailable", changed: []};
  var skipped = ["file", "checkbox", "radio", "submit", "button", "image", "reset"];
  var controls = controlsOf(form);
  for (var index = 0; index < controls.length; index += 1) {
    var control = controls[index];
    var tag = zoltTag(control).toUpperCase();
    if (tag === "SELECT" || (tag === "INPUT" && skipped.indexOf(zoltElementType(control)) >= 0))
      continue;
    var former = zoltText(control.value);
    var result = window.__zoltApplyBodyTransforms(former, transforms);
    if (!result || result.ok !== true) {
      outcome.ok = false;
      outcome.error = result && result.error ? zoltText(result.error) : "Form body transform failed";
      return outcome;
    }
    outcome.count += typeof result.count === "number" ? result.count : 0;
    if (zoltText(result.text) !== former) {
      control.value = zoltText(result.text);
      outcome.changed.push([control, former]);
    }
  }
  return outcome;
}

function restoreFields(changed) {
  changed.forEach(function (entry) { entry[0].value = entry[1]; });
}

// Sends the form on after a decision. By requestSubmit the page's handlers
// see the submission once and may still cancel it; the native submit (direct
// calls of form.submit()) fires no event.
function resubmit(form, submitter, byRequestSubmit) {
  form.__zoltFormSubmitAllowNext = true;
  if (byRequestSubmit && nativeRequestSubmit) {
    try {
      if (isSubmitButton(submitter, form))
        nativeRequestSubmit.call(form, submitter);
      else
        nativeRequestSubmit.call(form);
      zoltSetTimeout(function () { form.__zoltFormSubmitAllowNext = false; }, 0);
      return;
    } catch (error) {
    }
  }
  form.__zoltFormSubmitAllowNext = false;
  try {
    if (nativeSubmit)
      nativeSubmit.call(form);
  } catch (error) {
  }
}

function continueAfter(form, decision, submitter, payload, byRequestSubmit) {
  if (decision.block) {
    debug("blocked", payload);
    return;
  }
  var redirect = zoltText(decision.redirectUrl);
  if (redirect !== "") {
    debug("redirect", payload);
    window.location.assign(redirect);
    return;
  }
  var transforms = zoltTransformsOf(decision.beforeUploadTransforms);
  var outcome = transformFields(form, transforms);
  if (!outcome.ok) {
    zoltReportTransform(transforms, "outbound", {ok: false, count: 0, error: outcome.error});
    var failed = zoltWithoutRelayFields(payload);
    failed.transform_error = outcome.error;
    debug("transform-failed", failed);
    restoreFields(outcome.changed);
    return;
  }
  if (transforms.length > 0)
    zoltReportTransform(transforms, "outbound", {ok: true, count: outcome.count});
  resubmit(form, submitter, byRequestSubmit);
  zoltSetTimeout(function () { restoreFields(outcome.changed); }, 0);
}

function onSubmit(event) {
  var form = event.target;
  if (zoltTag(form).toUpperCase() !== "FORM")
    return;
  if (form.__zoltFormSubmitAllowNext) {
    form.__zoltFormSubmitAllowNext = false;
    return;
  }
  var payload = formPayload(form, submitterOf(event, form));
  debug("event", payload);
  event.preventDefault();
  // The page's handlers run for the submission that goes on, not for this one.
  event.stopImmediatePropagation();
  requestDecision(payload).then(function (decision) {
    continueAfter(form, decision, submitterOf(event, form), payload, true);
  });
}

function onMessage(event) {
  var data = event.data;
  if (!data || typeof data !== "object")
    return;
  if (data.type === PAYLOAD_TYPE || data.type === DEBUG_TYPE) {
    if (!zoltFromChildFrame(event.source))
      return;
    var carried = data.payload && typeof data.payload === "object" ? data.payload : {};
    if (data.type === DEBUG_TYPE) {
      debug(zoltText(data.message) || "parent-debug", carried);
      return;
    }
    debug("parent-received", carried);
    var source = event.source;
    var origin = event.origin && event.origin !== "null" ? event.origin : "*";
    requestDecision(carried).then(function (decision) {
      try {
        source.postMessage({type: DECISION_TYPE, requestId: zoltText(carried.__zolt_request_id), decision: decision},
                           origin);
      } catch (error) {
      }
    });
  } else if (data.type === DECISION_TYPE) {
    if (!zoltIsSubframe() || event.source !== window.parent)
      return;
    var pending = pendingDecisions[zoltText(data.requestId)];
    if (pending)
      pending(data.decision && typeof data.decision === "object" ? data.decision : null);
  }
}

window.addEventListener("message", onMessage, true);
zoltWhenListenable(function () {
  document.addEventListener("submit", onSubmit, true);
  debug("installed", {page_url: zoltText(window.location.href), form_id: ""});
  if (nativeSubmit)
    formPrototype.submit = function () {
      var form = this;
      if (form.__zoltFormSubmitAllowNext) {
        form.__zoltFormSubmitAllowNext = false;
        nativeSubmit.call(form);
        return;
      }
      var payload = formPayload(form, submitterOf(null, form));
      debug("direct-submit", payload);
      requestDecision(payload).then(function (decision) { continueAfter(form, decision, null, payload, false); });
    };
});
