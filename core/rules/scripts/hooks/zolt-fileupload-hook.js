// File-upload hook: reports files chosen in file inputs and forms submitted
// with files (scope FileUpload), relayed up to the top frame.
if (window.__zoltFileUploadHookInstalled)
  return;
window.__zoltFileUploadHookInstalled = true;

var PAYLOAD_TYPE = "zolt-fileupload-rule-payload";
var DEBUG_STEPS = ["installed", "change", "submit", "bridge-call"];

function debug(message, payload) {
  if (DEBUG_STEPS.indexOf(message) < 0)
    return;
  var marks = [payload.page_url, payload.file_field_name, payload.file_name, payload.request_url].map(zoltText).join(" ");
  if (marks.indexOf("zolt-rule-scope-capability-audit") < 0 && marks.indexOf("zolt-fileupload-") < 0 &&
      marks.indexOf("zolt_rule_test=FileUpload") < 0)
    return;
  zoltTestBridgeCall("fileUploadHookDebug", message, zoltWithoutRelayFields(payload), 20, true);
}

function isFileInput(element) {
  return zoltTag(element).toUpperCase() === "INPUT" && zoltElementType(element) === "file";
}

function formOf(input) {
  if (input.form)
    return input.form;
  try {
    return input.closest ? input.closest("form") : null;
  } catch (error) {
    return null;
  }
}

function hostOf(address) {
  try {
    return new URL(address, window.location.href).hostname;
  } catch (error) {
    return "";
  }
}

function uploadPayload(input, phase) {
  var form = formOf(input);
  var action = form && form.action ? zoltText(form.action) : zoltText(window.location.href);
  var method = form && form.method ? zoltText(form.method).toUpperCase() : "GET";
  var enctype = form ? zoltText(form.enctype) || zoltAttribute(form, "enctype") : "";
  var files = input.files || [];
  var first = files.length > 0 ? files[0] : null;
  var name = first ? zoltText(first.name) : "";
  var dot = name.lastIndexOf(".");
  var payload = zoltPageFacts();
  payload.file_upload_phase = phase;
  payload.form_action = action;
  payload.form_method = method;
  payload.form_enctype = enctype || "application/x-www-form-urlencoded";
  payload.file_present = files.length > 0;
  payload.request_url = action;
  payload.request_method = method;
  payload.request_headers = "";
  payload.request_body = "";
  payload.request_content_type = payload.form_enctype;
  payload.remote_hostname = hostOf(action);
  payload.remote_ip = "";
  payload.file_name = name;
  payload.file_size = first && typeof first.size === "number" ? first.size : 0;
  payload.file_type = first ? zoltText(first.type) : "";
  payload.file_extension = dot >= 0 && dot < name.length - 1 ? name.slice(dot + 1).toLowerCase() : "";
  payload.file_count = files.length;
  payload.file_field_name = zoltElementName(input);
  payload.selected_element_path = zoltElementPath(input, false);
  return payload;
}

function report(payload) {
  zoltReport(PAYLOAD_TYPE, "fileUploadRuleDecision", payload, function (step) { debug(step, payload); });
}

zoltAcceptFromChildFrames(PAYLOAD_TYPE, report, null, null);

zoltWhenListenable(function () {
  document.addEventListener("change", function (event) {
    if (!isFileInput(event.target))
      return;
    var payload = uploadPayload(event.target, "change");
    debug("change", payload);
    report(payload);
  }, true);
  document.addEventListener("submit", function (event) {
    var form = event.target;
    // A submission that the form hook replays after its decision was reported
    // when it was first made.
    if (zoltTag(form).toUpperCase() !== "FORM" || form.__zoltFormSubmitAllowNext)
      return;
    var inputs;
    try {
      inputs = form.querySelectorAll("input[type='file']");
    } catch (error) {
      return;
    }
    for (var index = 0; index < inputs.length; index += 1) {
      if (!inputs[index].files || inputs[index].files.length === 0)
        continue;
      var payload = uploadPayload(inputs[index], "submit");
      debug("submit", payload);
      report(payload);
    }
  }, true);
  debug("installed", {page_url: zoltText(window.location.href), file_field_name: "", file_name: ""});
});
