// Storage hook: reports every call of the Storage methods (scope
// StorageAccess), relayed up to the top frame; the calls themselves are
// unchanged.
if (window.__zoltStorageAccessHookInstalled)
  return;
window.__zoltStorageAccessHookInstalled = true;

var PAYLOAD_TYPE = "zolt-storageaccess-rule-payload";

function debug(message, payload) {
  if (["installed", "bridge-call"].indexOf(message) < 0)
    return;
  var marks = [payload.page_url, payload.storage_key, payload.storage_value].map(zoltText).join(" ");
  if (marks.indexOf("zolt-rule-scope-capability-audit") < 0 && marks.indexOf("zolt-storageaccess-") < 0 &&
      marks.indexOf("zolt_rule_test=StorageAccess") < 0)
    return;
  zoltTestBridgeCall("storageAccessHookDebug", message, payload, 20, true);
}

function storageType(storage) {
  try {
    if (storage === window.localStorage)
      return "localStorage";
  } catch (error) {
  }
  try {
    if (storage === window.sessionStorage)
      return "sessionStorage";
  } catch (error) {
  }
  return "Storage";
}

function report(storage, operation, key, value) {
  var facts = zoltPageFacts();
  var payload = {page_title: facts.page_title, page_url: facts.page_url, page_referrer: facts.page_referrer,
                 storage_type: storageType(storage), storage_key: zoltText(key), storage_value: zoltText(value),
                 storage_operation: operation};
  relay(payload);
}

function relay(payload) {
  zoltReport(PAYLOAD_TYPE, "storageAccessRuleDecision", payload, function (step) { debug(step, payload); });
}

function install() {
  if (!window.Storage || !Storage.prototype)
    return;
  var prototype = Storage.prototype;
  var former = {};
  ["setItem", "getItem", "removeItem", "clear", "key"].forEach(function (name) {
    if (typeof prototype[name] === "function")
      former[name] = prototype[name];
  });
  if (former.setItem)
    prototype.setItem = function (key, value) {
      report(this, "setItem", key, value);
      return former.setItem.apply(this, arguments);
    };
  if (former.getItem)
    prototype.getItem = function (key) {
      var value = former.getItem.apply(this, arguments);
      report(this, "getItem", key, value);
      return value;
    };
  if (former.removeItem)
    prototype.removeItem = function (key) {
      var value = "";
      try {
        value = former.getItem ? former.getItem.call(this, key) : "";
      } catch (error) {
        value = "";
      }
      report(this, "removeItem", key, value);
      return former.removeItem.apply(this, arguments);
    };
  if (former.clear)
    prototype.clear = function () {
      report(this, "clear", "", "");
      return former.clear.apply(this, arguments);
    };
  if (former.key)
    prototype.key = function (index) {
      var name = former.key.apply(this, arguments);
      report(this, "key", zoltText(index), name);
      return name;
    };
  zoltAcceptFromChildFrames(PAYLOAD_TYPE, relay, null, null);
  debug("installed", {page_url: zoltText(window.location.href), storage_key: "", storage_value: ""});
}

install();
