// Click hook: reports every click on the document (scope Click) to the host,
// relayed frame by frame up to the top frame.
if (window.__zoltClickHookInstalled)
  return;
window.__zoltClickHookInstalled = true;

var PAYLOAD_TYPE = "zolt-click-rule-payload";
var DEBUG_TYPE = "zolt-click-rule-debug";
var SELECTABLE = "a,button,input,select,textarea,label,[role='button'],[role='link']";

function debug(message, payload) {
  if (zoltTestPage(payload) || zoltText(payload.element_id).indexOf("zolt-click-") >= 0)
    zoltRelayedDebug(DEBUG_TYPE, "clickHookDebug", message, payload);
}

function closest(element, selector) {
  try {
    return element && typeof element.closest === "function" ? element.closest(selector) : null;
  } catch (error) {
    return null;
  }
}

function clickPayload(event) {
  var target = event.target;
  if (target && target.nodeType === 3)
    target = target.parentElement;
  var selected = closest(target, SELECTABLE) || target;
  var anchor = closest(selected, "a[href]");
  var form = selected && selected.form ? selected.form : closest(selected, "form");
  var button = zoltIsButton(selected);
  var tag = zoltTag(selected).toUpperCase();
  var payload = zoltPageFacts();
  payload.element_tag = tag;
  payload.element_type = zoltElementType(selected);
  payload.element_text = zoltElementText(selected);
  payload.element_id = selected ? zoltText(selected.id) : "";
  payload.element_name = zoltElementName(selected);
  payload.element_class = zoltElementClass(selected);
  payload.element_href = anchor ? zoltText(anchor.href) : "";
  payload.element_target = zoltAttribute(selected, "target") || zoltAttribute(anchor, "target");
  payload.selected_element_path = zoltElementPath(selected, true);
  payload.disabled = zoltIsDisabled(selected);
  var linkElement = selected || anchor;
  payload.is_link = zoltTag(linkElement).toUpperCase() === "A" || zoltAttribute(linkElement, "role").toLowerCase() === "link";
  payload.is_button = button;
  payload.is_form_control = zoltIsFormControl(selected);
  payload.click_count = typeof event.detail === "number" ? event.detail : 0;
  payload.mouse_button = typeof event.button === "number" ? event.button : 0;
  payload.ctrl_key = event.ctrlKey === true;
  payload.shift_key = event.shiftKey === true;
  payload.alt_key = event.altKey === true;
  payload.meta_key = event.metaKey === true;
  payload.form_action = form ? zoltText(form.action) : "";
  payload.form_method = form ? zoltText(form.method).toUpperCase() : "";
  payload.submit_button_text = button ? zoltElementText(selected) : "";
  payload.submit_button_type = button ? zoltElementType(selected) : "";
  return payload;
}

function report(payload) {
  zoltReport(PAYLOAD_TYPE, "clickRuleDecision", payload, function (step) { debug(step, payload); });
}

zoltAcceptFromChildFrames(PAYLOAD_TYPE, function (payload) {
  debug("parent-received", payload);
  report(payload);
}, DEBUG_TYPE, function (message, payload) { debug(message, payload); });

zoltWhenListenable(function () {
  document.addEventListener("click", function (event) {
    var payload = clickPayload(event);
    debug("event", payload);
    report(payload);
  }, true);
  debug("installed", {page_url: zoltText(window.location.href), element_id: ""});
});
